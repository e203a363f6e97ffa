"""The fleet dispatch's figures."""
from drawing import objects
from drawing.iso import ORANGE
from drawing.picture import centred, fitted


def pictures():
    yield centred("march_energy.png", fitted(objects.tilted(objects.battery(ORANGE), 20), 40), 44)

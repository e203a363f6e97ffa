"""The picture of the notice that a feature is not open yet."""
from drawing import objects
from drawing.picture import centred, fitted


def pictures():
    yield centred("notice_under_construction.png", fitted(objects.badged(objects.drone(), objects.wrench()), 190), 230)

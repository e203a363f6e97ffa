"""The fleet dispatch's figures, and the stage on which an item page shows its item."""
from drawing import objects
from drawing.iso import CYAN, ORANGE, Scene
from drawing.picture import centred, fitted


def stage():
    """A holographic pedestal: a soft column of light over two glowing rings seen from a little above."""
    s = Scene()
    s.glow((0, -10), 150, "#3a4fd0", 0.45)
    s.glow((0, 0), 100, CYAN, 0.22)
    s.polygon([(-70, 96), (70, 96), (44, -40), (-44, -40)], s.gradient(["#4fe3ff00", "#4fe3ff30"]))
    for radius, width, opacity in ((118, 5, 0.35), (96, 3, 0.8), (74, 2, 0.55)):
        s.add(f'<ellipse cx="0" cy="100" rx="{radius}" ry="{radius * 0.26:.1f}" fill="none" stroke="{CYAN}" '
              f'stroke-width="{width}" stroke-opacity="{opacity}"/>')
    s.add('<ellipse cx="0" cy="100" rx="92" ry="22" fill="#4fe3ff" fill-opacity="0.16"/>')
    return s


def pictures():
    yield centred("march_energy.png", fitted(objects.tilted(objects.battery(ORANGE), 20), 40), 44)
    yield centred("item_stage.png", stage(), 320, 280, density=1)

"""The daily missions: the point boxes closed, ready and opened, the points on their bar, and the badges of the kinds."""
from drawing import objects as o
from drawing.currencies import CURRENCIES
from drawing.iso import BLUE, GOLD, GREEN, HULL, IRON, ORANGE, RED, STEEL, TEAL, VIOLET, Scene
from drawing.picture import centred, fitted
from drawing.ships import emblem

BOX = 96
BADGE = 40
POINT = 28


def _badge(mark, rim):
    """A kind's mark on a round plate, to sit on the corner of a mission's picture."""
    return o.stack((o.coin(rim, None, 32), 0, 0, 1), (fitted(mark, 52), 0, 0, 1))


def _point(material):
    s = Scene()
    o.orb(s, 0, 0, 12, material)
    return s


def pictures():
    yield centred("dailytask_box_closed.png", fitted(o.chest(BLUE, IRON), BOX - 10), BOX)
    yield centred("dailytask_box_ready.png", fitted(o.chest(GOLD), BOX - 6), BOX)
    opened = o.open_crate(GOLD, CURRENCIES["credits"]())
    yield centred("dailytask_box_open.png", fitted(opened, BOX - 10), BOX)
    yield centred("dailytask_point_on.png", fitted(_point(GOLD), POINT - 2), POINT)
    yield centred("dailytask_point_off.png", fitted(_point(STEEL), POINT - 2), POINT)
    badges = {
        "produce": (o.chevrons(GREEN, GREEN), GREEN),
        "train": (emblem("interceptor", HULL), BLUE),
        "upgrade": (o.arrow(GREEN), TEAL),
        "repair": (o.wrench(), ORANGE),
        "gather": (o.drill(), GOLD),
        "research": (o.flask(TEAL), VIOLET),
        "merchant": (CURRENCIES["credits"](), GOLD),
        "trap": (o.shield(BLUE), STEEL),
        "salute": (o.bright_star(), RED),
    }
    for name, (mark, rim) in badges.items():
        yield centred(f"dailytask_badge_{name}.png", fitted(_badge(mark, rim), BADGE - 2), BADGE)

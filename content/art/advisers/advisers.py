"""The advisers of the buildings. Each holds up the sign of their trade, and is a skeleton of three pictures."""
from drawing import objects as o
from drawing.commanders import SLATE, WAIST, Look, body, head
from drawing.currencies import credits_icon
from drawing.iso import BLUE, GLASS, GOLD, GREEN, HULL, ORANGE, RED, TEAL, VIOLET, Scene, mirrored
from drawing.picture import Document, Picture, centred, fitted
from drawing.ships import emblem

SCALE = 1.2
NECK, HAND = 30, (106, 50)  # in a figure's own units


def cocktail():
    s = o.vessel(VIOLET, mirrored([(36, -34), (3, 6), (3, 34), (20, 40)]), -24)
    o.tube(s, [(0, -8), (24, -50)], GOLD, 3)
    o.orb(s, 13, -31, 7, GREEN)
    return s


def key():
    s = o.plate([(-5, -14), (5, -14), (5, 18), (20, 18), (20, 27), (5, 27), (5, 34), (24, 34), (24, 44), (-5, 44)], GOLD, 2)
    o.tube(s, o.arc(16, 0, 360, 0, -28), GOLD, 9)
    return o.tilted(s, 35)


ADVISERS = (
    (Look("round", "band", "dish", HULL, BLUE, GREEN), o.radar_screen),
    (Look("box", "goggles", "lamp", HULL, TEAL, GLASS), o.wrench),
    (Look("box", "band", "ridge", SLATE, ORANGE, GOLD), o.chest),
    (Look("sleek", "wide", "wings", HULL, RED, GOLD), lambda: emblem("interceptor")),
    (Look("round", "band", "cap", HULL, BLUE, GLASS, 2), lambda: emblem("cruiser")),
    (Look("bubble", "goggles", "crown", GOLD, TEAL, GREEN, 2), credits_icon),
    (Look("sleek", "cross", "cap", HULL, BLUE, GOLD, 3), o.crest),
    (Look("angular", "wide", "aerial", HULL, GREEN, GREEN), lambda: emblem("frigate")),
    (Look("angular", "slit", "fin", SLATE, VIOLET, VIOLET, 2), lambda: emblem("destroyer")),
    (Look("angular", "cross", "horns", HULL, RED, RED, 3), o.swords),
    (Look("bubble", "wide", "aerial", HULL, GREEN, GOLD), lambda: o.cargo(GOLD)),
    (Look("bubble", "full", "halo", HULL, VIOLET, VIOLET, 2), lambda: o.flask(TEAL)),
    (Look("box", "slit", "horns", SLATE, ORANGE, ORANGE), o.anvil),
    (Look("round", "lens", "lamp", HULL, TEAL, GOLD), o.gear),
    (Look("sleek", "band", "ridge", SLATE, VIOLET, GLASS), cocktail),
    (Look("sleek", "eyes", "halo", HULL, BLUE, GLASS, 3), o.world),
    (Look("round", "goggles", "wings", HULL, ORANGE, GLASS), o.parachute),
    (Look("angular", "eyes", "hood", SLATE, RED, GOLD, 2), key),
    (Look("box", "lens", "aerial", HULL, RED, RED), lambda: o.tilted(o.rocket(), 30)),
    (Look("bubble", "cross", "fin", HULL, GLASS, BLUE, 2), lambda: o.shield(GLASS, HULL)),
)

SKELETON = """\
movement stand 240 loop
  bone body {name}_body.png pivot 0.5 0
    scale 0: 1 1  120: 1.006 1.014 sineInOut  240: 1 1 sineInOut
    bone neck at 0 {neck:g}
      sway 1.5 240
      bone head {name}_head.png at 0 {head:g}
    bone sign {name}_sign.png at {x:g} {y:g}
      bob 4 120
"""


def pictures():
    for number, (look, sign) in enumerate(ADVISERS, 1):
        name = f"npc{number}"
        yield Picture(f"{name}_body.png", Scene().place(body(look, offering=True), scale=SCALE).svg(-156, 12, 312, WAIST * SCALE - 12), sheet=name)
        yield centred(f"{name}_head.png", Scene().place(head(look), scale=SCALE), 152, 164, sheet=name)
        lit = Scene()
        lit.glow((0, 0), 52, look.glass[3], 0.6)
        yield centred(f"{name}_sign.png", lit.place(fitted(sign(), 72)), 104, sheet=name)
        yield Document(f"bones/{name}/{name}.skeleton", SKELETON.format(name=name, neck=(WAIST - NECK) * SCALE, head=NECK * SCALE,
                                                                       x=HAND[0] * SCALE, y=(WAIST - HAND[1]) * SCALE))

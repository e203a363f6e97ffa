"""The game's name and its crest."""
from drawing.iso import AMBER, BLUE, CYAN, GOLD, HULL, INK, STEEL, Scene, flipped, mirrored, star
from drawing.landscape import planet
from drawing.picture import centred

BEVEL = ('<feGaussianBlur in="SourceAlpha" stdDeviation="1.6"/>'
         '<feSpecularLighting surfaceScale="5" specularConstant="1.1" specularExponent="16" lighting-color="#fff">'
         '<feDistantLight azimuth="235" elevation="24"/></feSpecularLighting>'
         '<feComposite in2="SourceAlpha" operator="in"/>'
         '<feComposite in2="SourceGraphic" operator="arithmetic" k2="1" k3="1"/>')


def wordmark():
    """Polished armour in a gold rim, on a deep block."""
    s = Scene()

    def letters(drop, paint):
        s.add(f'<text y="{30 + drop}" font-family="Play" font-weight="bold" font-size="92" letter-spacing="1" text-anchor="middle" '
              f'stroke-linejoin="round" {paint}><tspan font-size="116">B</tspan>RIMWOLD</text>')

    def rim(drop, colour, width):
        letters(drop, f'fill="{colour}" stroke="{colour}" stroke-width="{width}"')

    s.glow((0, 6), 300, "#1a0f50", 0.9, 0.3)
    for drop in range(10, -1, -2):
        rim(drop, INK, 19)
    for drop in range(8, 0, -1):
        rim(drop, GOLD[1] if drop < 6 else GOLD[0], 13)
    span = 'gradientUnits="userSpaceOnUse" x2="0" y1="-50" y2="36"'
    rim(0, s.gradient([GOLD[4], GOLD[3], GOLD[2], GOLD[3]], span), 13)
    rim(0, STEEL[0], 7)
    steel = s.gradient(["#ffffff", "#ffffff", "#eaf6ff", "#cfe6fb", "#a9cdf0", "#4f7fc8", "#63b4ee", "#9beaff", "#e4fbff"], span)
    bevel = s.define("filter", 'color-interpolation-filters="sRGB"', BEVEL)
    letters(0, f'fill="{steel}" stroke="{steel}" stroke-width="2" filter="{bevel}"')
    return s


def crest():
    """The ringed planet in a winged shield, under a star. About 400 x 220."""
    s = Scene()
    s.glow((0, 0), 130, CYAN, 0.45)
    for side in (-1, 1):
        for rank in (3, 2, 1, 0):
            top, reach = -46 + 23 * rank, 196 - 27 * rank
            feather = [(50, top + 8), (reach, top - 20), (reach - 20, top + 8), (50, top + 32)]
            s.relief(flipped(feather, side), GOLD if rank == 0 else HULL, 3.5, -0.05 * rank)
    shield = mirrored([(4, -86), (72, -52), (72, 38), (4, 98)])
    s.relief(shield, GOLD, 7)
    field = [(x * 0.82, y * 0.83 + 1) for x, y in shield]
    s.polygon(field, s.gradient(["#050820", BLUE[1], "#6a3590", "#f0928a"]), f'stroke="{GOLD[0]}" stroke-width="2.5" stroke-linejoin="round"')
    for point in ((-40, -34), (34, -44), (48, -22), (-14, -54), (-46, 26)):
        s.lamp(point, CYAN, 0.8)
    s.place(planet(120), 0, 2, 0.33, "rotate(-20)")
    s.glow((0, -84), 40, AMBER, 0.8)
    s.relief(star(0, -84, 25, 4, 0.36), GOLD, 3.5, 0.15)
    return s


def motto_plate():
    s = Scene()
    s.polygon([(-220, -17), (220, -17), (220, 17), (-220, 17)], s.gradient([INK + a for a in ("00", "c0", "d8", "c0", "00")], 'x2="1"'))
    for y in (-17, 16):
        s.polygon([(-220, y), (220, y), (220, y + 1.5), (-220, y + 1.5)], s.gradient([AMBER + "00", AMBER, AMBER + "00"], 'x2="1"'))
    return s


def pictures():
    yield centred("login_wordmark.png", wordmark(), 600, 180, alone=True)
    yield centred("logo_crest.png", crest(), 420, 260, alone=True)
    yield centred("login_motto.png", motto_plate(), 440, 40, alone=True)

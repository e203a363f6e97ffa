"""People in armour, the face always behind a visor. The origin is between the eyes; a head is about 100 high."""
from dataclasses import dataclass

from drawing.iso import (BLUE, GLASS, GOLD, GREEN, HULL, INK, ORANGE, RED, STEEL, TEAL, VIOLET, Scene, flipped, mirrored, ngon, rect, star,
                         turned)

SLATE = STEEL[:1] + ("#222c4e", "#3d4f7c", "#6d82b0", "#c3d3f0")
WAIST = 190     # where a figure fades out

HELMETS = {
    "round": "M0-49C22-49 32-34 31-12Q31 10 23 21L10 34H-10L-23 21Q-31 10-31-12C-32-34-22-49 0-49Z",
    "angular": "M-14-50H14L31-35 34-4 24 22 8 38H-8L-24 22-34-4-31-35Z",
    "bubble": "M0-50C24-50 38-32 38-10C38 14 24 33 0 33C-24 33-38 14-38-10C-38-32-24-50 0-50Z",
    "box": "M-26-44H26Q34-44 34-36V20Q34 32 22 32H-22Q-34 32-34 20V-36Q-34-44-26-44Z",
    "sleek": "M0-54C18-52 29-36 29-14Q28 10 15 26L0 38-15 26Q-28 10-29-14C-29-36-18-52 0-54Z",
}
VISORS = {
    "wide": "M-24-17Q0-25 24-17Q28 4 14 15Q0 21-14 15Q-28 4-24-17Z",
    "slit": "M-26-16L0-9 26-16 23-2 6 4 0 9-6 4-23-2Z",
    "cross": "M-25-15Q0-20 25-15L23-3 8 1 5 22H-5L-8 1-23-3Z",
    "band": "M-28-15Q0-21 28-15V0Q0 6-28 0Z",
    "goggles": "M-25-7a11 11 0 1 0 22 0a11 11 0 1 0-22 0ZM3-7a11 11 0 1 0 22 0a11 11 0 1 0-22 0Z",
    "lens": "M-16-7a16 16 0 1 0 32 0a16 16 0 1 0-32 0Z",
    "eyes": "M-25-16L-5-7-7 2-22-2ZM25-16L5-7 7 2 22-2Z",
    "full": "M0-34C18-34 27-22 27-8C27 10 14 22 0 22C-14 22-27 10-27-8C-27-22-18-34 0-34Z",
}


@dataclass(frozen=True)
class Look:
    helmet: str
    visor: str
    crest: str      # ridge, aerial, fin, horns, wings, cap, hood, lamp, dish, crown or halo
    armour: tuple
    paint: tuple
    glass: tuple
    rank: int = 1   # from 2 on a cape, from 3 on gold


COMMANDERS = (
    Look("round", "wide", "aerial", HULL, BLUE, GOLD), Look("sleek", "band", "wings", HULL, RED, GLASS),
    Look("angular", "slit", "horns", SLATE, RED, RED, 2), Look("round", "cross", "fin", HULL, VIOLET, GLASS, 3),
    Look("bubble", "full", "lamp", HULL, ORANGE, TEAL), Look("box", "lens", "dish", SLATE, GREEN, GREEN),
    Look("sleek", "eyes", "hood", SLATE, VIOLET, VIOLET, 2), Look("round", "goggles", "cap", HULL, TEAL, ORANGE, 2),
    Look("angular", "cross", "crown", GOLD, BLUE, GLASS, 3), Look("sleek", "full", "halo", HULL, GOLD, BLUE, 3),
)


def both(s, outline, material, bevel):
    for side in (-1, 1):
        s.relief(flipped(outline, side), material, bevel, -0.07 * side)


def behind_helmet(s, look):
    paint, light = look.paint, look.glass[3]
    if look.crest == "aerial":
        s.line([(35, -12), (39, -52)], HULL[2], 2)
        s.lamp((39, -52), light, 1.8)
    elif look.crest == "horns":
        both(s, [(22, -36), (38, -42), (42, -62), (52, -38), (32, -14)], GOLD if look.rank > 2 else HULL, 2.2)
    elif look.crest == "wings":
        for reach, y in ((46, -14), (52, -32), (50, -54)):
            both(s, [(26, -20), (reach, y), (reach - 6, y + 17), (28, 4)], paint if y == -32 else look.armour, 1.6)
    elif look.crest == "hood":
        s.relief(mirrored([(3, -63), (27, -51), (42, -20), (45, 16), (30, 42)]), paint, 4, -0.1)
        s.polygon(mirrored([(2, -55), (22, -45), (34, -18), (36, 14), (22, 36)]), INK)
    elif look.crest == "dish":
        s.line([(-30, -30), (-42, -46)], HULL[2], 3)
        s.relief(turned([(x, y * 0.5) for x, y in ngon(0, 0, 16, 16)], -38, -43, -48), HULL, 2)
        s.lamp((-48, -55), light, 1.8)
    elif look.crest == "halo":
        s.strip([turned([(0, -48)], turn, 0, -12)[0] for turn in range(-110, 111, 10)], GOLD[3], 2.4)


def over_helmet(s, look):
    paint = look.paint
    if look.crest == "fin":
        s.relief(mirrored([(2, -64), (8, -50), (9, -36), (3, -22)]), paint, 2.4)
        both(s, [(24, -36), (35, -32), (44, -16), (42, 8), (32, 14), (31, -14)], GOLD, 1.6)
    elif look.crest == "cap":
        s.relief(mirrored([(10, -60), (42, -48), (33, -32)]), paint, 3)
        s.relief(rect(0, -30, 66, 8), GOLD, 1.4)
        s.relief(mirrored([(34, -26), (24, -20), (8, -18)]), SLATE, 1.4)
        s.relief(star(0, -44, 9), GOLD, 1.4)
    elif look.crest == "lamp":
        s.relief(mirrored([(8, -52), (9, -38)]), paint, 1.8)
        s.relief(ngon(0, -43, 9, 12), SLATE, 1.8)
        s.lamp((0, -43), GOLD[3], 4)
    elif look.crest == "crown":
        s.relief([(-33, -56), (-17, -44), (0, -64), (17, -44), (33, -56), (30, -28), (0, -33), (-30, -28)], paint, 2)
        s.relief(ngon(0, -43, 7, 4, 0), look.glass, 1.4)
    elif look.visor != "full":
        s.relief(mirrored([(7, -51), (9, -36), (5, -25)]), paint, 1.8)


def head(look):
    s, glass, shape = Scene(), look.glass, VISORS[look.visor]
    behind_helmet(s, look)
    ear = 37 if look.helmet == "bubble" else 32
    for side in (-1, 1) if look.crest != "hood" else ():
        s.relief(rect(side * ear, -3, 13, 28, 4), STEEL, 2)
        s.strip(flipped([(ear + 4, -9), (ear + 4, 3)], side), glass[3], 1.2)
    s.add(f'<path d="{HELMETS[look.helmet]}" fill="{s.ball_fill(look.armour)}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>')
    for side in (-1, 1):
        s.line([(side * 15, -43), (side * 18, -30), (side * 27, -24)], INK, 0.8, 0.45)
    if look.helmet == "box":
        s.relief(rect(0, 21, 40, 13, 3), STEEL, 1.4)
        for x in range(-14, 15, 7):
            s.strip([(x, 18), (x, 24)], glass[3], 1.2)
    elif look.helmet == "sleek":
        both(s, [(27, 0), (16, 25), (3, 36), (12, 16)], look.paint, 1.2)
    else:
        both(s, [(29, 3), (24, 21), (11, 33), (11, 19)], look.paint, 1.5)
        s.relief(mirrored([(7, 19), (10, 27), (7, 36)]), STEEL, 1.4)
        for x in (-3.5, 0, 3.5):
            s.line([(x, 24), (x, 32)], INK, 1.3)
    s.add(f'<path d="{shape}" fill="{s.gradient(glass[:4] if look.visor in ("wide", "full") else glass[1:])}" stroke="{INK}" '
          f'stroke-width="5" stroke-linejoin="round" paint-order="stroke"/>')
    s.add('<g clip-path="%s">' % s.define("clipPath", "", f'<path d="{shape}"/>'))
    s.add('<path d="M-30-36H12Q-16-18-17 12H-30Z" fill="#fff" fill-opacity=".3"/>')
    s.line([(-19, -7), (-17, -13), (-7, -16)], "#ffffff", 2, 0.9)
    s.add("</g>")
    s.glow((0, -4), 36, glass[3], 0.35, 0.6)
    over_helmet(s, look)
    return s


def arm(s, look, side, raised):
    def limb(outline, material, bevel):
        s.relief(flipped(outline, side), material, bevel, -0.08 * side)

    limb([(50, 66), (72, 64), (79, 124), (55, 128)], STEEL, 2.5)
    limb([(51, 80), (75, 76), (79, 108), (54, 112)], look.armour, 3)
    if not raised:
        limb([(54, 128), (82, 122), (84, 150), (78, WAIST), (58, WAIST)], look.armour, 3.5)
        limb([(55, 140), (83, 135), (84, 146), (56, 151)], look.paint, 1.4)
        return
    limb([(54, 122), (88, 96), (102, 110), (76, 142), (60, 140)], look.armour, 3.5)
    limb([(76, 105), (83, 99), (98, 115), (92, 122)], look.paint, 1.4)
    limb([(88, 96), (86, 84), (92, 82), (97, 91), (122, 86), (124, 93), (112, 104), (101, 109)], SLATE, 2)


def body(look, offering=False):
    """Down to the waist. One who is offering holds out a hand at (106, 86)."""
    s, trim = Scene(), GOLD if look.rank > 2 else look.armour
    if look.rank > 1:
        s.relief(mirrored([(30, 26), (68, 44), (94, WAIST)]), look.paint, 2, -0.28)
    s.relief(mirrored([(18, 24), (46, 38), (54, 76), (42, 140), (48, WAIST)]), STEEL, 3)
    for y, half in ((132, 30), (117, 33), (102, 36)):
        s.relief(mirrored([(3, y), (half, y - 6), (half - 2, y + 11), (3, y + 18)]), look.armour, 2.2, -0.12)
    both(s, [(6, 166), (44, 160), (50, WAIST), (12, WAIST)], look.armour, 3)
    s.relief(rect(0, 156, 90, 13, 2), SLATE, 2)
    s.relief(rect(0, 156, 22, 18, 4), GOLD, 2.2)
    both(s, [(2, 52), (28, 42), (46, 60), (44, 90), (22, 106), (2, 100)], look.armour, 3.5)
    both(s, [(18, 92), (40, 76), (40, 87), (21, 101)], look.paint, 1)
    s.relief(ngon(0, 84, 13, 6), trim, 2)
    s.polygon(ngon(0, 84, 8, 6), look.glass[1])
    s.lamp((0, 84), look.glass[3], 4)
    s.relief(mirrored([(22, 14), (27, 34), (10, 47)]), STEEL, 2.5)
    for side in (-1, 1):
        arm(s, look, side, offering and side > 0)
    pauldron = {"box": [(32, 34), (72, 34), (78, 42), (78, 72), (38, 72)], "angular": [(30, 40), (42, 28), (80, 24), (76, 56), (72, 76), (38, 68)],
                "sleek": [(32, 42), (44, 36), (62, 42), (74, 62), (72, 74), (46, 64)]}
    both(s, pauldron.get(look.helmet, [(30, 40), (42, 30), (60, 34), (75, 52), (75, 74), (38, 68)]), trim, 3.5)
    both(s, [(43, 46), (48, 41), (59, 45), (66, 58), (48, 56)], look.paint, 1.2)
    for n in range(look.rank):
        s.line([(-7, 53 + n * 4), (0, 56 + n * 4), (7, 53 + n * 4)], GOLD[2], 2.4)
    faded = Scene()
    fade = faded.gradient(["#fff"] * 6 + ["#000"])
    faded.defs.update(s.defs)
    mask = faded.define("mask", "", f'<rect x="-140" y="0" width="280" height="{WAIST - 2}" fill="{fade}"/>')
    faded.add(f'<g mask="{mask}">{s.markup()}</g>')
    return faded


def figure(look):
    return Scene().place(body(look)).place(head(look))


def portrait(look):
    """Head and shoulders on their own background, 128 x 128."""
    s = Scene()
    s.polygon(rect(0, 0, 128, 128), s.gradient([look.paint[0], look.paint[1], look.paint[0]]))
    s.glow((0, -8), 84, look.paint[3], 0.9)
    s.clip(rect(0, 0, 128, 128))
    s.place(figure(look), 0, 2, 0.96)
    s.add("</g>")
    return s

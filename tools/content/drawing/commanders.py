"""Commanders' portraits, 128 x 128 around the origin, the face always behind a visor."""

from drawing.iso import BLUE, GOLD, HULL, INK, STEEL, Scene, flipped, mirrored, rect


VISORS = {
    "wide": "M-24-17Q0-25 24-17Q28 4 14 15Q0 21-14 15Q-28 4-24-17Z",
    "slit": "M-26-16L0-9 26-16 23-2 6 4 0 9-6 4-23-2Z",
    "cross": "M-25-15Q0-20 25-15L23-3 8 1 5 22H-5L-8 1-23-3Z",
}


def portrait(visor="wide", armour=HULL, paint=BLUE, glass=GOLD, rank=1):
    s, frame = Scene(), Scene()
    s.polygon(rect(0, 0, 128, 128), s.gradient([paint[0], paint[1], paint[0]]))
    s.glow((0, -8), 84, paint[3], 0.9)
    s.relief(mirrored([(18, 24), (46, 38), (54, 70)]), STEEL, 3)
    s.relief(mirrored([(16, 46), (28, 42), (30, 72)]), armour, 3)
    s.relief(mirrored([(22, 14), (27, 34), (10, 47)]), STEEL, 2.5)
    for side in (-1, 1):
        s.relief(flipped([(30, 40), (42, 30), (60, 36), (72, 54), (70, 72), (36, 68)], side), armour, 3.5, -0.08 * side)
        s.relief(flipped([(37, 44), (45, 38), (57, 42), (64, 54), (40, 53)], side), paint, 1.2)
        if rank >= 3:
            s.relief(flipped([(24, -36), (35, -32), (44, -16), (42, 8), (30, 16)], side), GOLD, 1.8)
        if rank >= 2 and side > 0:
            s.line([(35, -12), (38, -48)], HULL[2], 2)
            s.lamp((38, -48), glass[3], 1.8)
        s.relief(rect(side * 31, -3, 13, 28, 4), STEEL, 2)
        s.strip(flipped([(35, -9), (35, 3)], side), glass[3], 1.2)
    s.add(f'<path d="M0-49C22-49 32-34 31-12Q31 10 23 21L10 34H-10L-23 21Q-31 10-31-12C-32-34-22-49 0-49Z" '
          f'fill="{s.ball_fill(armour)}" stroke="{INK}" stroke-width="1.2"/>')
    s.relief(mirrored([(7, -51), (9, -36), (5, -24)]), paint, 1.8)
    for side in (-1, 1):
        s.relief(flipped([(29, 3), (24, 21), (11, 33), (11, 19)], side), paint, 1.5, -0.1 * side)
        s.line([(side * 15, -45), (side * 18, -30), (side * 28, -24)], INK, 0.8, 0.45)
    s.relief(mirrored([(7, 19), (10, 27), (7, 36)]), STEEL, 1.4)
    for x in (-3.5, 0, 3.5):
        s.line([(x, 24), (x, 32)], INK, 1.3)
    shape = VISORS[visor]
    s.add(f'<path d="{shape}" fill="{s.gradient(glass[1:] if visor != "wide" else glass[:4])}" stroke="{INK}" '
          f'stroke-width="5" stroke-linejoin="round" paint-order="stroke"/>')
    s.add('<g clip-path="%s">' % s.define("clipPath", "", f'<path d="{shape}"/>'))
    s.add('<path d="M-30-26H8Q-16-14-17 12H-30Z" fill="#fff" opacity=".3"/>')
    s.line([(-19, -7), (-17, -13), (-7, -16)], "#ffffff", 2, 0.9)
    s.add("</g>")
    s.glow((0, 0), 36, glass[3], 0.35, 0.6)
    s.add(f'<path d="M16-46Q32-37 31-14" fill="none" stroke="{paint[4]}" stroke-width="1.5" opacity=".8"/>')
    for i in range(rank):
        s.line([(-7, 50 + i * 4), (0, 53 + i * 4), (7, 50 + i * 4)], GOLD[2], 2.4)
    frame.clip(rect(0, 0, 128, 128))
    frame.place(s)
    frame.add("</g>")
    return frame

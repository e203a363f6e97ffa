"""The aliens of a fight: dark chitin round one lit eye, and the hive boss with its claws."""
import math
import random

from drawing.iso import INK, LIME, PINK, VIOLET, Scene, ngon

# The aliens' own family: dark chitin plates, pale bone, membranes, and lime or pink light.
CHITIN = ("#07030f", "#1d0a2c", "#3d1651", "#7a3490", "#e6a8ea")
SHELL = ("#120722", "#361558", "#6a2f9c", "#b06ad8", "#f6dcff")
BONE = ("#1b1628", "#4a4060", "#8c82a6", "#d6d0e8", "#ffffff")


def curve(*points, steps=8):
    """A smooth run through control points (quadratic pieces between midpoints)."""
    out = [points[0]]
    for i in range(1, len(points) - 1):
        a = points[0] if i == 1 else ((points[i - 1][0] + points[i][0]) / 2, (points[i - 1][1] + points[i][1]) / 2)
        c = points[-1] if i == len(points) - 2 else ((points[i][0] + points[i + 1][0]) / 2, (points[i][1] + points[i + 1][1]) / 2)
        b = points[i]
        for k in range(1, steps + 1):
            t = k / steps
            out.append(((1 - t) ** 2 * a[0] + 2 * t * (1 - t) * b[0] + t * t * c[0],
                        (1 - t) ** 2 * a[1] + 2 * t * (1 - t) * b[1] + t * t * c[1]))
    return out


def clean(points):
    """Drops points that sit on the one before, which would leave an edge without a direction."""
    kept = []
    for p in points:
        if not kept or math.dist(p, kept[-1]) > 0.3:
            kept.append(p)
    while len(kept) > 2 and math.dist(kept[0], kept[-1]) <= 0.3:
        kept.pop()
    return kept


def mirror(half):
    return list(half) + [(-x, y) for x, y in half[::-1] if abs(x) > 0.01]


def flip(points):
    return [(-x, y) for x, y in points]


class Facing:
    """Draws a design made nose up either nose up or nose down, keeping the light on the upper left."""

    def __init__(self, scene, down):
        self.s, self.k = scene, -1 if down else 1

    def p(self, points):
        return [(x, self.k * y) for x, y in points]

    def relief(self, outline, material, bevel=2, shift=0):
        self.s.relief(clean(self.p(outline)), material, bevel, shift)

    def pair(self, outline, material, bevel=2, shift=0):
        self.relief(flip(outline), material, bevel, 0.04 + shift)
        self.relief(list(outline), material, bevel, -0.08 + shift)

    def line(self, points, colour, width=1, opacity=1):
        self.s.line(self.p(points), colour, width, opacity)

    def strip(self, points, colour, width=1.5):
        self.s.strip(self.p(points), colour, width)

    def glow(self, point, radius, colour, strength=0.8, squash=1):
        self.s.glow(self.p([point])[0], radius, colour, strength, squash)

    def lamp(self, point, colour, size=1.5):
        self.s.lamp(self.p([point])[0], colour, size)

    def polygon(self, points, fill, extra=""):
        self.s.polygon(self.p(points), fill, extra)

    def clip(self, points):
        self.s.clip(self.p(points))


def cracks(f, rng, box, count, m=lambda points: points):
    """Glowing fissures in a hurt part: a jagged main line with a branch or two."""
    x0, y0, x1, y1 = box
    for _ in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        angle = rng.uniform(0.9, 2.2)
        main = [(x, y)]
        for _ in range(5):
            angle += rng.uniform(-0.7, 0.7)
            x, y = x + math.cos(angle) * rng.uniform(9, 15), y + math.sin(angle) * rng.uniform(9, 15)
            main.append((x, y))
        lines = [main]
        for start in main[1:4:2]:
            branch, a = [start], angle + rng.choice((-1, 1)) * rng.uniform(0.8, 1.4)
            for _ in range(2):
                branch.append((branch[-1][0] + math.cos(a) * rng.uniform(5, 8), branch[-1][1] + math.sin(a) * rng.uniform(5, 8)))
            lines.append(branch)
        for points in lines:
            f.line(m(points), "#ff7a30", 7, 0.18)
            f.line(m(points), INK, 3, 0.9)
            f.line(m(points), "#ffc070", 1.2, 1)


def volume(f, outline, light=0.3, dark=0.55):
    """Rounds a plate: a highlight towards the sun and shade towards its far edge."""
    shade = f.s.define("radialGradient", 'cx=".42" cy=".4" r=".66" fx=".3" fy=".24"', "".join(
        f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in
        ((0, "#ffffff", light), (0.42, "#ffffff", 0), (0.7, INK, 0), (1, INK, dark))))
    f.polygon(clean(outline), shade)


def eye(f, x, y, radius, light):
    f.relief(ngon(x, y, radius * 1.5, 28), CHITIN, radius * 0.35)
    f.glow((x, y), radius * 3.4, light, 0.9)
    f.polygon(ngon(x, y, radius, 28), f.s.gradient(["#ffffff", light, "#1a6a26", "#072a10"], 'cx=".4" cy=".35" r=".75"', "radial"))
    f.polygon(ngon(x, y, radius * 0.34, 12), INK)
    f.line([(x - radius * 0.4, y - radius * 0.5), (x - radius * 0.1, y - radius * 0.7)], "#ffffff", radius * 0.2, 0.9)


def claw_wing(f, light, span=1.0):
    """A claw of chitin with a forward prong: armour scales on its leading edge, a lit vein, bone teeth behind."""
    claw = [(x * span, y) for x, y in curve((10, -22), (40, -52), (62, -100), (66, -62), (90, -24), (96, 26), (70, 18), (40, 40), (12, 30))]
    f.pair(claw, CHITIN, 3, -0.1)
    scales = ([(14, -24), (36, -46), (52, -40), (30, -14)], [(36, -46), (56, -78), (70, -50), (52, -40)],
              [(30, -14), (52, -40), (78, -22), (58, 2)], [(58, 2), (78, -22), (92, 0), (88, 20), (70, 14)])
    for k, scale in enumerate(scales):
        f.pair([(x * span, y) for x, y in scale], SHELL, 2, -0.16 - k * 0.04)
    for side in (-1, 1):
        f.clip(claw if side > 0 else flip(claw))
        f.line(curve((side * 14, 10), (side * 52 * span, -8), (side * 92 * span, 8), steps=8), light, 2.6, 0.9)
        f.line(curve((side * 14, 10), (side * 52 * span, -8), (side * 92 * span, 8), steps=8), "#ffffff", 0.8, 0.7)
        f.line(curve((side * 12, 24), (side * 40 * span, 20), (side * 80 * span, 22), steps=6), INK, 1.4, 0.5)
        f.s.add("</g>")
        for k in range(4):
            x, y = (92 - k * 10) * span, 24 - k * 2 + (k % 2) * 4
            tooth = [(x - 4, y - 2), (x + 4, y - 1), (x + 1, y + 14)]
            f.relief(tooth if side > 0 else flip(tooth), BONE, 0.8)
        f.lamp((side * 62 * span, -96), light, 1.3)
        for k in range(3):
            f.line([(side * 20, -8 + k * 9), (side * 27, -12 + k * 9)], PINK, 2, 0.9)
    f.pair([(60 * span, -96), (63 * span, -112), (68 * span, -94)], BONE, 0.8)


def alien_ship(kind="drone", light=LIME, down=False):
    """An alien seen from above, within 200 x 200: a dark claw of chitin round one lit eye.
    Drones carry two prongs; hunters add a second pair of claws and bone spines."""
    s = Scene()
    f = Facing(s, down)
    f.glow((0, 0), 104, PINK, 0.28)
    for x in (-12, 12):
        f.glow((x, 64), 20, PINK, 0.9, 1.5)
        f.polygon([(x - 5, 56), (x + 5, 56), (x, 92)], s.gradient(["#ffffff", PINK, PINK + "00"], 'x2="0" y2="1"' if not down else 'x1="0" y1="1" x2="0" y2="0"'))
    if kind == "hunter":
        f.pair(curve((14, 30), (58, 40), (96, 86), (66, 80), (40, 66), (16, 56)), SHELL, 2, -0.1)
        for k in range(3):
            f.pair([(58 + k * 12, 46 + k * 12), (70 + k * 13, 44 + k * 12), (64 + k * 12, 54 + k * 12)], BONE, 0.8)
    claw_wing(f, light)
    f.relief(mirror(curve((0, -66), (14, -56), (26, -16), (24, 30), (12, 60), (0, 64))), CHITIN, 4, -0.08)
    f.relief(mirror(curve((0, -54), (8, -44), (14, -10), (12, 30), (6, 48), (0, 52))), SHELL, 2.2, -0.06)
    for y in range(-30, 50, 12):
        f.line(curve((-12, y + 3), (0, y - 3), (12, y + 3), steps=4), INK, 1, 0.55)
    eye(f, 0, -22, 10, light)
    f.strip([(0, 6), (0, 50)], light, 1)
    return s


def half_width(y, top=-170, bottom=150, widest=-40, span=132):
    """The carapace's half-width at y: a shield, widest behind its middle and pointed in front."""
    if y <= widest:
        share = (y - top) / (widest - top)
        return span * math.sqrt(max(0.0, 1 - (1 - share) ** 2))
    share = (y - widest) / (bottom - widest)
    return span * (1 - share ** 1.6) ** 0.8


def band(y0, y1, bulge=14, steps=14, inset=0.0):
    """One armour segment of the carapace, between y0 and y1, its front edge bulging forwards."""
    back, front = [], []
    for k in range(steps + 1):
        u = -1 + 2 * k / steps
        w0, w1 = half_width(y0) * (1 - inset), half_width(y1) * (1 - inset)
        back.append((u * w0, y0 + bulge * (1 - u * u)))
        front.append((u * w1, y1 + bulge * (1 - u * u)))
    return back + front[::-1]


def claw(f, side, light, damage=0.0):
    """One of the boss's claws: a plated arm, a forearm and two pincers round a gun; damage darkens and cracks it."""
    def m(points):
        return [(side * x, y) for x, y in points]

    shift = -0.2 * damage
    arm = [(96, -70), (170, -112), (226, -92), (246, -44), (222, -12), (160, -2), (104, 10)]
    fore = [(214, -40), (262, -26), (282, 34), (270, 90), (236, 96), (214, 40)]
    outer = curve((246, 70), (288, 104), (290, 170), (258, 232), (246, 184), (240, 136), (226, 108))
    inner = curve((232, 96), (206, 122), (196, 176), (208, 224), (218, 170), (236, 128))
    f.glow(m([(236, 168)])[0], 60, PINK, 0.55)
    for k, (x, y) in enumerate(((150, -96), (196, -110), (236, -84))):
        f.relief(m([(x - 10, y), (x + 6, y - 40 + k * 6), (x + 12, y + 2)]), BONE, 1.2, -0.1)
    f.relief(m(arm), CHITIN, 5, -0.02 + shift)
    volume(f, m(arm), 0.2, 0.5)
    for k, plate in enumerate(([(110, -64), (170, -100), (190, -64), (124, -30)], [(170, -100), (222, -86), (236, -48), (190, -64)],
                               [(124, -30), (190, -64), (226, -24), (160, -10)])):
        f.relief(m(plate), SHELL, 2.4, -0.08 - k * 0.05 + shift)
    f.relief(m(ngon(230, -30, 22, 20)), CHITIN, 4, shift)
    f.relief(m(fore), CHITIN, 4.5, -0.04 + shift)
    volume(f, m(fore), 0.2, 0.5)
    f.relief(m([(224, -24), (260, -14), (270, 30), (232, 24)]), SHELL, 2.2, -0.14 + shift)
    f.relief(m([(232, 24), (270, 30), (262, 80), (238, 78)]), SHELL, 2.2, -0.2 + shift)
    f.relief(m(inner), CHITIN, 3.5, -0.08 + shift)
    f.relief(m(outer), CHITIN, 4, -0.04 + shift)
    volume(f, m(outer), 0.2, 0.5)
    f.relief(m([(250, 82), (284, 112), (282, 158), (254, 130)]), SHELL, 2, -0.12 + shift)
    for x, y in ((290, 140), (284, 186), (268, 220)):
        f.relief(m([(x - 8, y - 6), (x + 12, y), (x - 6, y + 8)]), BONE, 0.9)
    f.line(m(curve((120, -34), (200, -60), (250, -10), (262, 60), (250, 130), steps=8)), light, 2.4, 0.9 * (1 - damage * 0.7))
    f.line(m(curve((120, -34), (200, -60), (250, -10), (262, 60), (250, 130), steps=8)), "#ffffff", 0.8, 0.6 * (1 - damage * 0.7))
    f.relief(m(ngon(226, 160, 17, 20)), CHITIN, 3)
    f.glow(m([(226, 164)])[0], 34, PINK, 0.95)
    f.polygon(m(ngon(226, 164, 10, 20)), f.s.gradient(["#ffffff", PINK, VIOLET[1]], 'cx=".45" cy=".4" r=".7"', "radial"))
    if damage:
        rng = random.Random(side + 3)
        cracks(f, rng, (150, -80, 250, 110), 3, m)
        for x, y, r in ((190, -60, 20), (258, 40, 15), (262, 150, 12)):
            f.polygon(m(ngon(x, y, r * 1.4, 11)), f.s.gradient([INK, INK, "#2a0c1a"], 'cx=".5" cy=".5" r=".6"', "radial"), 'fill-opacity=".85"')
            f.glow(m([(x, y)])[0], r * 1.6, "#ff7a30", 0.9)
            f.polygon(m(ngon(x, y, r * 0.55, 9)), f.s.gradient(["#fff2c0", "#ffa040", "#c2341e"], 'cx=".5" cy=".5" r=".6"', "radial"))


def boss(parts=(0.22, 0.64, 1.0), light=LIME):
    """The hive boss, facing down the screen, about 580 x 400: a segmented carapace, a head with a great eye,
    and two claws. parts are the claws' and the core's health, left claw, core, right claw."""
    s = Scene()
    f = Facing(s, False)
    f.glow((0, 0), 320, PINK, 0.3)
    f.glow((0, 20), 220, VIOLET[2], 0.35)
    for k in range(-3, 4):
        angle = math.radians(k * 18)
        root = (math.sin(angle) * 70, -130 - math.cos(angle) * 10)
        tip = (math.sin(angle) * (170 - abs(k) * 10), -200 - math.cos(angle) * (70 - abs(k) * 12))
        f.relief([(root[0] - 13, root[1] + 8), tip, (root[0] + 13, root[1] + 8)], BONE, 1.6, -0.12)
    for side in (-1, 1):
        for k in range(3):
            y = -20 + k * 48
            knee = (side * (178 + k * 6), y + 18)
            upper = [(side * 108, y - 6), (knee[0] + side * 6, knee[1] - 8), (knee[0] + side * 4, knee[1] + 8), (side * 104, y + 14)]
            lower = [(knee[0] - side * 4, knee[1] - 4), (knee[0] + side * 10, knee[1] + 2), (side * (204 + k * 4), y + 66),
                     (side * (196 + k * 4), y + 70), (knee[0] - side * 2, knee[1] + 14)]
            f.relief(upper, CHITIN, 2.2, -0.18)
            f.relief(lower, CHITIN, 2, -0.22)
            f.relief(ngon(*knee, 7, 12), SHELL, 1.6, -0.1)
            f.relief([(side * (196 + k * 4), y + 62), (side * (212 + k * 4), y + 84), (side * (200 + k * 4), y + 72)], BONE, 0.8)
    claw(f, -1, light, 1 - parts[0])
    claw(f, 1, light, 1 - parts[2])
    for side in (-1, 1):
        for k, y in enumerate(range(-140, 90, 34)):
            w = half_width(y)
            spike = [(side * (w - 8), y - 8), (side * (w + 22 - abs(k - 3) * 2), y + 6), (side * (w - 6), y + 12)]
            f.relief(spike, BONE, 1, -0.08)
    shell = [(half_width(y), y) for y in range(-170, 151, 10)]
    f.relief(shell + [(-x, y) for x, y in shell[::-1]], CHITIN, 6, -0.06)
    edges = (-150, -104, -58, -14, 30, 72)
    rng = random.Random(4)
    for k, (y0, y1) in enumerate(zip(edges, edges[1:] + (112,))):
        plate = band(y0, y1 + 6, 16, 18, 0.08)
        f.relief(plate, SHELL if k % 2 == 0 else CHITIN, 3, -0.04 - k * 0.035)
        volume(f, plate, 0.18, 0.35)
        back = plate[:19]
        f.line([(x, y + 3) for x, y in back[2:9]], "#ffffff", 2, 0.32)
        f.line([(x, y + 1) for x, y in band(y1 + 6, y1 + 6, 16, 18, 0.1)[:19]], light, 1.6, 0.55)
        for _ in range(5):
            u = rng.uniform(-0.8, 0.8)
            y = rng.uniform(y0 + 14, y1 - 4)
            x = u * half_width(y) * 0.8
            f.polygon(ngon(x, y + 12 * (1 - u * u), rng.uniform(2.2, 3.6), 10), INK, 'fill-opacity=".45"')
        for side in (-1, 1):
            x, y = side * half_width(y1) * 0.86, y1 + 6 + 16 * (1 - 0.74)
            f.glow((x, y), 9, light, 0.9)
            f.polygon(ngon(x, y, 2.6, 10), "#efffd0")
    volume(f, shell + [(-x, y) for x, y in shell[::-1]], 0.32, 0.6)
    slit = mirror([(0, -150), (9, -140), (12, -40), (8, 60), (0, 72)])
    f.polygon(clean(slit), INK)
    f.glow((0, -40), 70, PINK, 0.5, 1.8)
    f.polygon(clean(mirror([(0, -144), (5, -134), (7, -40), (4, 56), (0, 64)])), f.s.gradient([PINK, "#ffffff", PINK, VIOLET[2]]))
    for k in range(9):
        y = -136 + k * 24
        f.relief([(0, y - 9), (10, y - 2), (0, y + 9), (-10, y - 2)], BONE, 1.2, -0.04 - k * 0.02)
    for side in (-1, 1):
        for k in range(4):
            y = -120 + k * 46
            f.line([(side * half_width(y) * 0.7, y + 8), (side * half_width(y) * 0.82, y + 2)], PINK, 3, 0.9)
    head = mirror(curve((0, 84), (48, 88), (76, 118), (62, 160), (30, 184), (0, 188)))
    for side in (-1, 1):
        jaw = [(side * 40, 150), (side * 64, 172), (side * 56, 226), (side * 34, 250), (side * 38, 212), (side * 26, 180)]
        f.relief(jaw, BONE, 1.8, -0.08)
    f.relief(head, CHITIN, 4.5, -0.02)
    volume(f, head, 0.3, 0.5)
    f.relief(mirror(curve((0, 94), (34, 98), (52, 120), (40, 150), (0, 160))), SHELL, 2.4, -0.1)
    eye(f, 0, 132, 24, light)
    for side in (-1, 1):
        for x, y, r in ((36, 104, 5), (50, 122, 4), (46, 146, 3.4)):
            f.glow((side * x, y), r * 3, light, 0.8)
            f.polygon(ngon(side * x, y, r, 12), f.s.gradient(["#ffffff", light, "#1a6a26"], 'cx=".4" cy=".35" r=".7"', "radial"))
    if parts[1] < 1:
        cracks(f, random.Random(9), (-90, -120, 70, 10), 2)
    return s



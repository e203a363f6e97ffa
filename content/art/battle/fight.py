"""A campaign fight: the stacks of each class and tier, the aliens, the boss, their bars, the space behind them,
and the armatures that move them. The attack movements' events fall where battleConfig.h says."""
import math
import random

from art.battle.aliens import alien_ship, boss
from drawing.fonts import bitmap_font
from drawing.iso import AMBER, CYAN, GOLD, GREEN, HULL, INK, LIME, PINK, RED, STEEL, VIOLET, Scene, ngon
from drawing.landscape import noise, stain
from drawing.noise import image, png, wrapping_noise
from drawing.picture import Document, Picture, centred, fitted
from drawing.ships import ship

CLASSES = ("interceptor", "frigate", "cruiser", "destroyer")
# The armature of each class, as the ship table names it, and the alien of each job.
ARMATURES = {"interceptor": "self_gun", "frigate": "self_tropedo", "cruiser": "self_missile", "destroyer": "self_laser"}
ALIENS = {1: ("enemy_gun", "drone", LIME), 2: ("enemy_tropedo", "hunter", LIME), 3: ("enemy_missile", "drone", PINK),
          4: ("enemy_laser", "hunter", PINK)}
PAINTS = {"interceptor": RED, "frigate": GREEN, "cruiser": ("#080f38", "#12297a", "#1f52c4", "#4189f5", "#bfe2ff"),
          "destroyer": VIOLET}
# Ships in a stack's formation: where each stands, and its size; larger classes bring fewer.
FORMATIONS = {
    "interceptor": ((0, 24, 1.0), (-36, 4, 0.86), (36, 4, 0.86), (-20, -22, 0.8), (20, -22, 0.8)),
    "frigate": ((-22, 16, 0.95), (22, 16, 0.95), (-22, -18, 0.9), (22, -18, 0.9)),
    "cruiser": ((0, 18, 1.0), (-38, -10, 0.9), (38, -10, 0.9)),
    "destroyer": ((-28, 0, 1.0), (28, 0, 1.0)),
}
SIZES = {"interceptor": 0.52, "frigate": 0.54, "cruiser": 0.7, "destroyer": 0.9}
SHIP_FRAME = 100
TILT = 0.86
# The attack movements, in frames at 60 a second: the frame of the one event, and the length.
ATTACK = (24, 60)
BOSS_ATTACKS = {"_attack_cannon": (30, 90, "effect"), "_attack_missile": (30, 90, "effect"), "_attack_laser": (30, 120, "hurt")}
# The bones that carry the boss's parts, from its centre with y up, as battleConfig.h has them.
BOSS_BONES = (("arm_r_mark", 210, -150), ("head_mark", 0, -200), ("arm_l_mark", -210, -150), ("wing_r_mark", 140, 10),
              ("body_mark", 0, -60), ("wing_l_mark", -140, 10))
BOSS_SCALE = 0.88
# The hull hangs below the boss's place, so that it fills the top of any screen.
BOSS_DROP = -90
STRIPS = {"metal_border": (STEEL, CYAN), "asteroid__border": (("#15102e", "#33245a", "#5e4078", "#a8738c", "#f0bfa6"), AMBER),
          "steel_border": (("#0b1026", "#1b2545", "#2e3d64", "#4d6390", "#8fa6d0"), "#9db4dc")}


def ring(colour):
    s = Scene()
    rx, ry = 62, 22
    s.add(f'<ellipse cx="0" cy="0" rx="{rx}" ry="{ry}" fill="{colour}" fill-opacity=".1"/>')
    for spread, opacity in ((7, 0.08), (3.5, 0.22), (1.5, 0.75)):
        s.add(f'<ellipse cx="0" cy="0" rx="{rx}" ry="{ry}" fill="none" stroke="{colour}" stroke-width="{spread}" '
              f'stroke-opacity="{opacity}"/>')
    return s


def bar(colours, width, height, track=False):
    s = Scene()
    r = height / 2
    path = (f'M{r},0 H{width - r} A{r},{r} 0 0 1 {width - r},{height} H{r} A{r},{r} 0 0 1 {r},0 Z')
    if track:
        s.add(f'<path d="{path}" fill="{INK}" fill-opacity=".9" stroke="#3a5b9e" stroke-width="1.5"/>')
        # A darker groove where the fill lies, so that the lost share reads as an empty channel.
        inset = height * 0.2
        g = r - inset
        groove = (f'M{r},{inset} H{width - r} A{g},{g} 0 0 1 {width - r},{height - inset} H{r} '
                  f'A{g},{g} 0 0 1 {r},{inset} Z')
        s.add(f'<path d="{groove}" fill="#02040c" fill-opacity=".9"/>')
    else:
        s.add(f'<path d="{path}" fill="{s.gradient(colours)}" stroke="{INK}" stroke-width="1"/>')
        s.add(f'<rect x="{r}" y="1.5" width="{width - 2 * r}" height="{height * 0.28}" fill="#ffffff" fill-opacity=".35"/>')
    return Picture("", s.svg(0, 0, width, height))


def named(name, picture, **options):
    return Picture(name, picture.svg, **options)


def tier_badge(tier, paint):
    s = Scene()
    s.relief(ngon(0, 0, 14, 6, 0), (INK,) + tuple(paint[1:]), 2)
    s.polygon(ngon(0, 0, 10.5, 6, 0), INK, 'fill-opacity=".55"')
    digits = str(tier)
    s.add(f'<text x="0" y="5.5" font-family="Play" font-weight="bold" font-size="{15 if tier < 10 else 12}" '
          f'text-anchor="middle" fill="#f0f7ff" stroke="{INK}" stroke-width="2.4" paint-order="stroke">{digits}</text>')
    return s


def stars(seed, count, size, base=False):
    """A field of stars that repeats on every side."""
    s = Scene()
    rng = random.Random(seed)
    if base:
        area = [(0, 0), (size, 0), (size, size), (0, size)]
        s.polygon(area, s.gradient(["#070a22", "#0d1438", "#161a4a", "#0b0f2c"]))
    for _ in range(count):
        x, y = rng.uniform(0, size), rng.uniform(0, size)
        radius = rng.choice((0.5, 0.7, 0.9, 1.2, 1.6))
        colour = rng.choice(("#ffffff", "#cfe6ff", "#ffe6f4", "#bfe2ff"))
        for dx in (-size, 0, size):
            for dy in (-size, 0, size):
                if radius > 1.1:
                    s.glow((x + dx, y + dy), radius * 4, colour, 0.5)
                s.add(f'<circle cx="{x + dx:.1f}" cy="{y + dy:.1f}" r="{radius}" fill="{colour}" '
                      f'fill-opacity="{rng.uniform(0.4, 1):.2f}"/>')
    return s


def cloud(seed, size, cells, gain):
    """Pale wisps that repeat on every side, so that a scrolled layer shows no seam; the fight tints them. Fractal
    noise over a lattice of `cells` that wraps at the edges, at a quarter of the size, smoothed as it is scaled up;
    `gain` sets how dense the brightest wisps are."""
    side = size // 4
    rows = [bytes(byte for n in row for byte in (255, 255, 255, round(max(0.0, min(1.0, (n - 0.04) * gain)) * 255)))
            for row in wrapping_noise(seed, side, cells)]
    s = Scene()
    s.add(image(size, size, png(side, side, rows)))
    return s


def nebula(seed, colours):
    s = Scene()
    rng = random.Random(seed)
    for _ in range(9):
        x, y = rng.uniform(-60, 60), rng.uniform(-50, 50)
        s.glow((x, y), rng.uniform(50, 110), rng.choice(colours), rng.uniform(0.3, 0.6))
    for _ in range(5):
        x, y = rng.uniform(-40, 40), rng.uniform(-30, 30)
        s.glow((x, y), rng.uniform(10, 30), "#ffffff", 0.25)
    return s


def strip(name, width, height, near):
    """A side of the battlefield rushing past: girders or rocks at the outer edge, streaks of light beside them.
    It repeats from bottom to top; the right strip is drawn, the left one mirrored."""
    material, light = STRIPS[name]
    s = Scene()
    rng = random.Random(hash(name) % 1000 + (7 if near else 3))
    edge = width * (0.55 if near else 0.35)
    for k in range(6 if near else 10):
        # Half a place down, so that no piece starts at the picture's top and ends there as if cut.
        y = (k + 0.5) * height / (6 if near else 10)
        h = rng.uniform(70, 150)
        reach = rng.uniform(edge * 0.6, edge)
        shape = [rng.uniform(0.7, 1) for _ in range(4)]
        # What runs past the foot comes in again at the top, so that the strip meets itself.
        for top in (y, y - height):
            if name == "asteroid__border":
                rock = [(width - reach * shape[i], top + h * t) for i, t in enumerate((0, 0.3, 0.6, 1))]
                s.relief([(width + 4, top)] + rock + [(width + 4, top + h)], material, 3)
            else:
                plate = [(width + 4, top), (width - reach, top + 12), (width - reach, top + h - 12), (width + 4, top + h)]
                s.relief(plate, material, 3)
                s.line([(width - reach + 6, top + 18), (width - reach + 6, top + h - 18)], light, 2, 0.7)
                for bolt in range(3):
                    s.glow((width - reach * 0.5, top + 20 + bolt * (h - 40) / 2), 5, light, 0.7)
    for k in range(9 if near else 14):
        x = rng.uniform(0, width - edge * 0.5)
        y, length = rng.uniform(0, height), rng.uniform(120, 360)
        colour = rng.choice((CYAN, "#bfe2ff", "#d97bff"))
        for dy in (-height, 0):
            s.add(f'<rect x="{x:.1f}" y="{y + dy:.1f}" width="{rng.uniform(1.2, 3.2 if near else 2):.1f}" height="{length:.1f}" '
                  f'fill="{s.gradient([colour + "00", colour + "a0", colour + "00"])}" fill-opacity="{rng.uniform(0.35, 0.85):.2f}"/>')
    return Picture(f"{name}_{'near' if near else 'far'}.png", s.svg(0, 0, width, height), density=1, alone=True)


def ship_pictures():
    for ship_class in CLASSES:
        for tier in range(1, 11):
            yield centred(f"battle_ship_{ship_class}{tier}.png", fitted(ship(ship_class, tier), SHIP_FRAME - 4), SHIP_FRAME)
            yield centred(f"battle_tier_{ship_class}{tier}.png", tier_badge(tier, PAINTS[ship_class]), 32)
    for job, (_, kind, light) in ALIENS.items():
        yield centred(f"battle_alien_{job}.png", fitted(alien_ship(kind, light, down=True), 112), 120)
    yield Picture("battle_boss_crab.png", fitted(boss((1, 1, 1)), 600, 430).svg(-300, -215, 600, 430), alone=True)
    yield centred("battle_ring_own.png", ring("#7df08a"), 140, 56)
    yield centred("battle_ring_enemy.png", ring("#ff5348"), 140, 56)


def bars():
    # Each track is wider and taller than its fill, so that a dark rim shows round a full bar.
    yield named("battle_hpbarbg_self.png", bar((), 112, 20, True))
    yield named("battle_hpbarbg_enemy.png", bar((), 112, 20, True))
    yield named("battle_hpbar_self.png", bar(("#b8ffb0", "#7df08a", "#1aa35b"), 104, 14))
    yield named("battle_hpbar_enemy.png", bar(("#ffb0a0", "#f45d4c", "#a41c28"), 104, 14))
    yield named("battle_hpbar_change.png", bar(("#fff8d6", "#ffd666", "#e08e1f"), 104, 14))
    yield named("battle_bossbar_bg.png", bar((), 472, 36, True))
    yield named("battle_bossbar_fill.png", bar(("#ffb0a0", "#f45d4c", "#a41c28"), 460, 26))
    yield named("battle_bossbar_change.png", bar(("#fff8d6", "#ffd666", "#e08e1f"), 460, 26))


def space():
    yield Picture("battle_bg_space.jpg", stars(5, 220, 512, base=True).svg(0, 0, 512, 512), density=1, jpeg=True)
    yield Picture("battle_bg_star.png", stars(9, 160, 512).svg(0, 0, 512, 512), density=1, alone=True)
    yield Picture("battle_bg_cloud1.png", cloud(3, 512, 3, 1.5).svg(0, 0, 512, 512), density=1, alone=True)
    yield Picture("battle_bg_cloud22.png", cloud(8, 512, 2, 1.5).svg(0, 0, 512, 512), density=1, alone=True)
    palettes = (("#b04ad0", "#ee6bff"), ("#2fb4e8", "#4fe3ff"), ("#7a5288", "#d97bff"), ("#2f74d8", "#86c8ff"),
                ("#ff7a30", "#ffc247"), ("#1aa35b", "#86ff6b"))
    for number, colours in enumerate(palettes):
        yield centred(f"battle_bg_nebula0{number}.png", nebula(number + 20, colours), 300, density=1)
    # A dead hull far behind the fight: greyed, dark and cold, so that it never reads as a ship that fights.
    hulk = Scene()
    cold = hulk.define("filter", 'color-interpolation-filters="sRGB"',
                       '<feColorMatrix values="0.15 0.29 0.06 0 0  0.17 0.33 0.07 0 0.02  0.21 0.41 0.08 0 0.06  '
                       '0 0 0 1 0"/>')
    hulk.add(f'<g filter="{cold}">')
    hulk.place(ship("destroyer", 3), 0, 0, 0.9, "rotate(120)")
    hulk.add("</g>")
    yield centred("battle_bg_obj.png", fitted(hulk, 100), 110)
    for name in STRIPS:
        yield strip(name, 128, 1024, True)
        yield strip(name, 256, 1024, False)


# The result's title ribbon, cut as the dialogs' own: its ink, body, gradient and its six bevels from the top round.
RIBBONS = {
    "win": ("#3a1a00", "#8a4a06", ("#ffdc6e", "#f2ac2c", "#b86a0c"),
            ("#fff0a8", "#d99520", "#5a2c02", "#7a4208", "#e8a530", "#ffe9a0")),
    "lose": ("#2b0818", "#5e0f18", ("#f0604f", "#c2322c", "#86161f"),
             ("#ffa494", "#b02a2a", "#3a0710", "#560c16", "#cf3a33", "#ffc0b0")),
}


def ribbon(name, colours):
    """A title ribbon that stretches in width only, in the outline of the dialogs' title."""
    ink, body, stops, (top, upper_right, lower_right, bottom, lower_left, upper_left) = colours
    outer = "26.0,3.0 110.0,3.0 132.0,25.0 108.0,63.0 28.0,63.0 4.0,25.0"
    inner = "27.4,6.5 108.6,6.5 127.5,25.5 106.1,59.5 29.9,59.5 8.5,25.5"
    shadow = "26.7,4.2 110.7,4.2 132.7,26.2 108.7,64.2 28.7,64.2 4.7,26.2"
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="136" height="68" viewBox="0 0 136 68">',
             '<defs><linearGradient id="fill" x2=".8" y2="1">'
             + "".join(f'<stop offset="{k / 2:.1f}" stop-color="{c}"/>' for k, c in enumerate(stops))
             + '</linearGradient></defs>']
    for width in (5.0, 3.5, 2.2, 1.0):
        parts.append(f'<polygon points="{shadow}" fill="none" stroke="{INK}" stroke-opacity=".13" '
                     f'stroke-width="{width}" stroke-linejoin="round"/>')
    parts.append(f'<polygon points="{outer}" fill="{body}" stroke="{ink}" stroke-linejoin="round"/>')
    for points, colour in (("26.0,3.0 110.0,3.0 108.6,6.5 27.4,6.5", top),
                           ("110.0,3.0 132.0,25.0 127.5,25.5 108.6,6.5", upper_right),
                           ("132.0,25.0 108.0,63.0 106.1,59.5 127.5,25.5", lower_right),
                           ("108.0,63.0 28.0,63.0 29.9,59.5 106.1,59.5", bottom),
                           ("28.0,63.0 4.0,25.0 8.5,25.5 29.9,59.5", lower_left),
                           ("4.0,25.0 26.0,3.0 27.4,6.5 8.5,25.5", upper_left)):
        parts.append(f'<polygon points="{points}" fill="{colour}"/>')
    parts.append(f'<polygon points="{inner}" fill="url(#fill)"/>')
    parts.append("</svg>")
    return Picture(name, "\n".join(parts), insets=(36, 0, 36, 0))


def marks():
    s = Scene()
    s.relief(ngon(0, 0, 26, 6, 0), (INK, "#701428", "#c42c36", "#f5654e", "#ffd6bd"), 3)
    s.add(f'<text x="0" y="9" font-family="Play" font-weight="bold" font-size="24" text-anchor="middle" fill="#f0f7ff" '
          f'stroke="{INK}" stroke-width="3" paint-order="stroke">!</text>')
    yield centred("battle_warning_sign.png", s, 58)
    band = Scene()
    band.polygon([(0, 0), (640, 0), (640, 150), (0, 150)], band.gradient(["#f45d4c00", "#70142890", "#2b0818e0", "#70142890", "#f45d4c00"]))
    for y in (18, 132):
        band.line([(0, y), (640, y)], "#ff7468", 3, 0.9)
        for x in range(0, 660, 40):
            band.polygon([(x, y - 6), (x + 20, y - 6), (x + 8, y + 6), (x - 12, y + 6)], "#ff7468", 'fill-opacity=".5"')
    yield Picture("battle_warning_band.png", band.svg(0, 0, 640, 150), insets=(40, 0, 40, 0), density=1)
    versus = Scene()
    versus.glow((0, 0), 28, PINK, 0.6)
    versus.relief([(-18, -14), (-4, 16), (4, 16), (18, -14), (8, -14), (0, 4), (-8, -14)], GOLD, 2)
    yield centred("battle_versus.png", versus, 56)
    rim = Scene()
    rim.add(f'<circle cx="0" cy="0" r="35" fill="none" stroke="{INK}" stroke-width="7"/>')
    rim.add(f'<circle cx="0" cy="0" r="35" fill="none" stroke="#f45d4c" stroke-width="4"/>')
    rim.add('<circle cx="0" cy="0" r="32" fill="none" stroke="#ffd6bd" stroke-width="1" stroke-opacity=".6"/>')
    yield centred("battle_enemy_rim.png", rim, 76)
    eye = Scene()
    eye.relief(ngon(0, 0, 14, 6, 0), (INK, "#47188a", "#8f35d6", "#d97bff", "#ffeaff"), 2)
    eye.glow((0, 0), 9, LIME, 0.9)
    eye.polygon(ngon(0, 0, 5, 16), "#efffd0")
    yield centred("battle_boss_mark.png", eye, 30)
    for name, colour in (("win", "#ffcd4a"), ("lose", "#f45d4c")):
        glow = Scene()
        glow.glow((0, 0), 260, colour, 0.55, 0.3)
        glow.glow((0, 0), 120, "#ffffff", 0.25, 0.4)
        yield centred(f"battle_result_glow_{name}.png", glow, 560, 150, density=1)
    for name, colours in RIBBONS.items():
        yield ribbon(f"battle_result_ribbon_{name}.png", colours)
    yield centred("battle_result_boss.png", fitted(boss((1, 1, 1)), 116), 120)
    star = Scene()
    points = [(math.sin(math.radians(a)) * (50 if k % 2 == 0 else 22), -math.cos(math.radians(a)) * (50 if k % 2 == 0 else 22))
              for k, a in enumerate(range(0, 360, 36))]
    star.glow((0, 0), 56, "#ffcd4a", 0.6)
    star.relief(points, GOLD, 3)
    yield centred("battle_result_star.png", star, 110)
    broken = Scene()
    broken.place(ship("interceptor", 2), 0, 0, 0.42, "rotate(28)")
    broken.line([(-30, -40), (-6, -6), (-20, 8), (8, 40)], "#ff7a30", 5, 0.6)
    broken.line([(-30, -40), (-6, -6), (-20, 8), (8, 40)], INK, 2.5, 1)
    yield centred("battle_result_broken.png", broken, 110)


def commanders():
    """The aliens' commanders, whose heads the fight's top bar shows: each a hive creature of its own light."""
    lights = (LIME, PINK, "#ffc247", CYAN, "#ff7468", "#d97bff", "#86ff6b", "#4fe3ff", "#ffac47", "#ee6bff")
    for number, light in enumerate(lights, 1):
        s = Scene()
        s.polygon(ngon(0, 0, 46, 40), s.gradient(["#2b0818", "#1a0a3c", "#060919"], 'cx=".5" cy=".35" r=".7"', "radial"))
        s.glow((0, 0), 40, light, 0.35)
        s.place(fitted(alien_ship("hunter" if number % 2 else "drone", light, down=True), 80), 0, 4)
        yield centred(f"SmallCampaignCommand{number}.png", s, 96)


def fonts():
    yield from bitmap_font("battle/font/ig_damagenum", "0123456789-+*", 28, HULL)
    yield from bitmap_font("battle/font/crihit_font", "0123456789", 40, GOLD)
    yield from bitmap_font("battle/font/ig_troopnum", "x0123456789,", 18, HULL)


# The armatures.

def stack_bones(ship_class, tier, enemy=False):
    lines = [f"bone ring {'battle_ring_enemy.png' if enemy else 'battle_ring_own.png'} at 0 -4 opacity 200"]
    for n, (x, y, size) in enumerate(sorted(FORMATIONS[ship_class], key=lambda p: -p[1])):
        scale = round(SIZES[ship_class] * size, 3)
        lines.append(f"bone ship{n} battle_ship_{ship_class}{tier}.png at {x} {round(y * TILT, 1)} scale {scale} {round(scale * TILT, 3)}")
    lines.append("bone muzzle at 0 40")
    return lines


def ship_movements(name, ships, event_bone="muzzle", badge=True):
    """Rest, flight, attack and death of a stack whose ships are the bones ship0 to ship{ships - 1}."""
    event, length = ATTACK
    text = []
    text.append(f"movement {name}_idle 120 loop")
    for n in range(ships):
        text.append(f"  ship{n}\n    bob 2 120 phase {n * 17}")
    text.append(f"movement {name}_move 30 loop")
    for n in range(ships):
        text.append(f"  ship{n}\n    bob 1.5 30 phase {n * 6}")
    text.append(f"  bone thrust fx_glow.png add color #4fe3ff size 160 60 at 0 -30 opacity 90\n    pulse 0.8 15")
    text.append(f"movement {name}_attack {length}")
    for n in range(ships):
        text.append(f"  ship{n}\n    y 0: 0  {event - 6}: 5 quadOut  {event}: -6 quadIn  {length}: 0 sineOut")
        text.append(f"  bone flash{n} fx_star.png add color #ffe6a0 size 40 at 0 0 opacity 0")
    text.append(f"  bone glare fx_glow.png add color #ffd070 size 150 at 0 30\n    opacity 0: 0  {event}: 0  {event + 2}: 220  {event + 16}: 0")
    text.append(f"  {event_bone}\n    event {event} effect")
    text.append(f"movement {name}_dead 40")
    for n in range(ships):
        text.append(f"  ship{n}\n    opacity 0: 255  34: 0 quadIn\n    scale 0: 1  40: 0.7\n    rotate 0: 0  40: {(-1) ** n * 24}")
    text.append("  ring\n    opacity 0: 200  20: 0")

    return text


def armatures():
    for ship_class in CLASSES:
        for tier in range(1, 11):
            name = f"{ARMATURES[ship_class]}{tier}"
            bones = stack_bones(ship_class, tier)
            text = "# A stack of the player's ships, nose up.\n" + "\n".join(bones) + "\n" + "\n".join(
                ship_movements(name, len(FORMATIONS[ship_class]))) + "\n"
            yield Document(f"battle/ship/{name}.armature", text)
    for job, (name, _, light) in ALIENS.items():
        lines = ["# A stack of aliens, nose down.", "bone ring battle_ring_enemy.png at 0 4 opacity 200",
                 f"bone ship0 battle_alien_{job}.png scale 0.9 {round(0.9 * TILT, 3)}",
                 f"bone eye fx_glow.png add color {light} size 50 at 0 18 opacity 120", "bone muzzle at 0 -40"]
        lines += ship_movements(name, 1, badge=False)
        yield Document(f"battle/ship/{name}.armature", "\n".join(lines) + "\n")

    lines = ["# The hive boss, facing the player's fleet. The part marks carry its six parts.",
             f"bone hull battle_boss_crab.png at 0 {BOSS_DROP} scale {BOSS_SCALE}"]
    lines += [f"bone {bone} at {x} {y}" for bone, x, y in BOSS_BONES]
    lines += ["bone maw at 0 -230", "movement enemy_boss_crab_idle 180 loop", "  hull\n    bob 3 180\n    pulse 1.01 90",
              "movement enemy_boss_crab_move 60 loop", "  hull\n    bob 4 60",
              "  bone thrust fx_glow.png add color #ee6bff size 420 160 at 0 150 opacity 110\n    pulse 0.85 20",
              "movement enemy_boss_crab_dead 90",
              "  hull\n    color 0: #ffffff  60: #5a4a66\n    x 0: 0  6: -6  12: 6  18: -5  24: 5  30: -3  36: 3  42: 0",
              "  bone blast fx_glow.png add color #ff7a30 size 500 at 0 0\n    opacity 0: 0  8: 255  90: 0 quadOut"]
    for suffix, (event, length, kind) in BOSS_ATTACKS.items():
        lines.append(f"movement enemy_boss_crab{suffix} {length}")
        lines.append(f"  hull\n    y 0: 0  {event - 10}: 10 quadOut  {event}: -8 quadIn  {length}: 0 sineOut")
        colour = {"_attack_cannon": "#ffc247", "_attack_missile": "#4fe3ff", "_attack_laser": "#ee6bff"}[suffix]
        lines.append(f"  bone charge fx_glow.png add color {colour} size 200 at 0 -230\n    opacity 0: 0  {event}: 255  {event + 20}: 0")
        if kind == "hurt":
            # The sweep crosses the player's slots from left to right while its strikes land.
            lines.append(f"  bone sweep fx_beam.png add color {colour} size 900 34 turn 90 pivot 0 0.5 at 0 -230\n"
                         f"    opacity 0: 0  {event}: 0  {event + 2}: 255  {event + 78}: 255  {event + 88}: 0\n"
                         f"    rotate 0: -30  {event}: -30  {event + 78}: 30 sineInOut")
        lines.append(f"  maw\n    event {event} {kind}")
    yield Document("battle/ship/enemy_boss_crab.armature", "\n".join(lines) + "\n")

    # The boss's bullets and the hit of its sweep belong to its armature, but in a file of their own, which declares no
    # bone for all its movements: each shows only its own light, and never the hull or the part marks.
    shots = ["# The hive boss's bullets, torpedoes and the hit of its sweep, without the boss.",
             "movement enemy_boss_crab_gunbullet 12 loop",
             "  bone bolt fx_spark.png turn 90 size 16 48 add color #ffd0f4\n    pulse 1.2 6",
             "  bone halo fx_glow.png add color #ee6bff size 60",
             "movement enemy_boss_crab_missilebullet 24 loop",
             "  bone body fx_torpedo.png color #ee6bff", "  bone halo fx_glow.png add color #ee6bff size 70\n    pulse 1.2 12",
             "movement enemy_boss_crab_laserhit 30",
             "  bone glow fx_glow.png add color #ee6bff size 170\n    opacity 0: 255  24: 0",
             "  bone star fx_star.png add size 120\n    scale 0: 0.4  10: 1.2 quadOut\n    opacity 0: 255  14: 0"]
    yield Document("battle/ship/enemy_boss_crab.shots.armature", "\n".join(shots) + "\n")

    yield Document("battle/ship/self_missile1.shot.armature",
                   "# The cruisers' missile; it flies to the right.\nmovement self_missile1_bullet 24 loop\n"
                   "  bone body fx_torpedo.png color #bfe2ff\n"
                   "  bone flame fx_flame.png turn -90 pivot 0.5 0.95 at -12 0 size 18 46 add color #4fe3ff\n"
                   "    pulse 1.2 6\n")
    yield Document("battle/scene/battle_bg_obj.armature",
                   "# A derelict drifting past the fight.\nmovement battle_bg_obj01 720 loop\n"
                   "  bone hulk battle_bg_obj.png\n    rotate 0: 0  720: 40\n"
                   "  bone lamp fx_glow.png add color #ff5348 size 24 at 30 10\n    glow 40 60\n")


def pictures():
    yield from ship_pictures()
    yield from bars()
    yield from space()
    yield from marks()
    yield from commanders()
    yield from fonts()
    yield from armatures()

"""Sky, ground, paving, roads and scenery of the violet dusk world."""
import math
import random

from drawing.iso import CYAN, HULL, INK, ROCK, STEEL, Scene, inset, lerp, lift, ngon, patch, rect


def noise(s, area, frequency, seed, effect, extra="", octaves=5):
    """Fill an area with fractal noise passed through further filter steps."""
    steps = f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="{octaves}" seed="{seed}"/>{effect}'
    texture = s.define("filter", 'x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB"',
                       steps + '<feComposite in2="SourceGraphic" operator="in"/>')
    s.polygon(area, "#fff", f'filter="{texture}" {extra}')


def stain(colour, gain, cut):
    red, green, blue = (round(v / 255, 2) for v in bytes.fromhex(colour[1:]))
    return f'<feColorMatrix values="0 0 0 0 {red} 0 0 0 0 {green} 0 0 0 0 {blue} {gain} 0 0 0 {-cut}"/>'


def planet(radius):
    s, disc = Scene(), ngon(0, 0, radius, 72)
    s.glow((0, 0), radius * 1.9, CYAN, 0.8)

    def rings(sweep):
        for reach, width, opacity in ((1.42, 0.07, 0.5), (1.58, 0.1, 0.7), (1.74, 0.03, 0.5)):
            r = radius * reach
            s.add(f'<path d="M{-r} 0A{r} {r * 0.2} 0 0 {sweep} {r} 0" fill="none" stroke="#ffdcc4" stroke-width="{radius * width / 2}" opacity="{opacity}"/>')

    rings(1)
    s.polygon(disc, s.gradient(["#c8fbff", "#45b4e0", "#2a62b8"]))
    noise(s, disc, f"{0.35 / radius:.4f} {7 / radius:.4f}", 5, stain("#173f96", 3, 1.2))
    s.polygon(disc, s.gradient(["#ffffff55", "#0b0e3000", "#0b0e3090", "#0b0e30f5"], 'cx=".22" cy=".25" r=".85"', "radial"))
    rings(0)
    return s


def sky(width, horizon, planet_radius=88, view=None):
    """The sunset and the planet frame the view, a (left, width) that is the whole sky unless given."""
    view_left, view_width = view or (0, width)
    s, rng, area = Scene(), random.Random(3), rect(width / 2, horizon / 2, width, horizon)
    s.polygon(area, s.gradient(["#050820", "#0b1240", "#1d1d62", "#552f84", "#e0808a"]))
    noise(s, area, "0.004 0.008", 8, stain("#b04ad0", 1.5, 0.68))
    noise(s, area, "0.005 0.009", 21, stain("#2fb4e8", 1.4, 0.72))
    for i in range(width * horizon // 900):
        star = (rng.uniform(0, width), rng.uniform(0, horizon * 0.85))
        if i % 30:
            s.line([star, star], "#ffffff", rng.uniform(0.7, 1.7), round(rng.uniform(0.3, 0.9), 2))
        else:
            s.lamp(star, CYAN, 1)
    s.place(planet(planet_radius), view_left + view_width - planet_radius * 1.7, horizon - planet_radius * 0.6 - 36, 1, "rotate(-18)")
    s.glow((view_left + view_width * 0.16, horizon - 16), 250, "#ffc79a", 0.9, 0.42)
    for height, lit, shaded in ((66, "#b070a4", "#62448e"), (38, "#7a4c88", "#392a66")):
        for x in rng.sample(range(-20, width + 60, 44), width // 52):
            rise = height * rng.uniform(0.45, 1)
            crest = [(x, horizon - rise), (x + rise * 0.14, horizon - rise * 0.6), (x - rise * 0.1, horizon - rise * 0.35), (x + rise * 0.3, horizon + 4)]
            left = [(x - rise * 1.5, horizon + 4), (x - rise * 0.6, horizon - rise * 0.5), (x - rise * 0.35, horizon - rise * 0.58)]
            right = [(x + rise * 1.5, horizon + 4), (x + rise * 0.7, horizon - rise * 0.42), (x + rise * 0.3, horizon - rise * 0.85)]
            s.polygon(left + crest[:1] + right[::-1], s.gradient([shaded, "#6d4c8c"]))
            s.polygon(left + crest, s.gradient([lit, "#825a96"]))
    return s


def terrain(width, height, horizon, roughness=1):
    s, area = Scene(), rect(width / 2, (height + horizon) / 2, width, height - horizon)
    s.polygon(area, s.gradient(["#7a5288", "#5e4278", "#4b3668", "#342852"]))
    noise(s, area, "0.004 0.008", 4, stain("#c4867e", 2 * roughness, 0.9 * roughness), octaves=3)
    noise(s, area, "0.006 0.012", 12, stain("#1d3a68", 2.6 * roughness, 1.25 * roughness), octaves=3)
    bumps = '<feDiffuseLighting surfaceScale="9" lighting-color="#fff"><feDistantLight azimuth="200" elevation="30"/></feDiffuseLighting>'
    noise(s, area, "0.012 0.024", 7, bumps, f'style="mix-blend-mode:overlay" opacity="{0.45 * roughness:.2f}"')
    s.polygon(rect(width / 2, horizon + 34, width, 110), s.gradient(["#855c98" + alpha for alpha in ("00", "ff", "90", "30", "00")]))
    return s


def plate(size):
    """Paving under a building or a group of them."""
    s, outline = Scene(), rect(0, 0, size, size, size * 0.12)
    s.frustum(outline, -3, 3, STEEL, 1.5)
    rng, count = random.Random(size), round(size / 22)
    s.clip(lift(inset(outline, 3), 0))
    for i in range(count * count):
        x, y = ((k + 0.5) * size / count - size / 2 for k in divmod(i, count))
        s.face(lift(rect(x, y, size / count, size / count), 0), HULL, rng.uniform(-0.42, -0.36))
    s.add("</g>")
    return s


def roads(segments, width=22):
    """Lit roads; each segment is a pair of world points along the x or y axis."""
    s = Scene()
    for grow, fill in ((9, INK + "40"), (4, STEEL[3]), (0, "#1c2544")):
        for (x0, y0), (x1, y1) in segments:
            s.polygon(lift(rect((x0 + x1) / 2, (y0 + y1) / 2, abs(x1 - x0) + width + grow, abs(y1 - y0) + width + grow), 0), fill)
    for a, b in segments:
        count = round(math.dist(a, b) / 28)
        for i in range(count):
            s.strip(lift([lerp(a, b, (i + 0.3) / count), lerp(a, b, (i + 0.7) / count)], 0), CYAN, 1)
    return s


def outcrop(seed, crystal=None):
    """Scenery for empty ground: boulders, with crystals if a material is given."""
    s, rng = Scene(), random.Random(seed)
    s.floor()
    if crystal:
        s.glow((0, 0, 8), 46, crystal[3], 0.5, 0.7)
    for i, (x, y) in enumerate(sorted(((rng.uniform(-15, 15), rng.uniform(-15, 15)) for _ in range(7)), key=sum)):
        if crystal and i % 3:
            s.shard(x, y, 0, rng.uniform(2.5, 4.5), rng.uniform(14, 30), crystal, (x * 0.5, y * 0.5))
        else:
            radius = rng.uniform(7, 12) - i * 0.6
            outline = [(u + rng.uniform(-1, 1), v + rng.uniform(-1, 1)) for u, v in ngon(x, y, radius, 5, rng.random())]
            s.frustum(outline, 0, radius * rng.uniform(0.7, 1.7), ROCK, radius * 0.35)
    return s


def crater(radius):
    s = Scene()
    s.glow((0, 0, 0), radius * 3, ROCK[4], 0.35, 0.5)
    s.polygon(lift(ngon(0, 0, radius * 1.2, 14), 0), s.gradient([ROCK[3], ROCK[2], ROCK[1]], 'y2=".3"'), 'fill-opacity=".8"')
    s.polygon(lift(ngon(0, 0, radius * 0.92, 14), 2), s.gradient([ROCK[0], ROCK[1], ROCK[2], ROCK[3]], 'y2=".5"'))
    return s


def mesa(seed, radius):
    """A stepped table of rock."""
    s, rng = Scene(), random.Random(seed)
    s.floor()
    z = 0
    for share in (1, 0.72, 0.42)[:rng.randint(2, 3)]:
        height = radius * rng.uniform(0.3, 0.48)
        outline = [(x * k, y * k) for x, y in ngon(0, 0, radius * share, 9, rng.random()) for k in [rng.uniform(0.88, 1.08)]]
        for wall in s.frustum(outline, z, height, ROCK, radius * 0.07):
            for low, high, colour in ((0, 0.25, ROCK[0] + "40"), (0.5, 0.6, ROCK[0] + "30"), (0.84, 1, ROCK[4] + "28")):
                s.polygon(patch(wall, 0, 1, low, high), colour)
            crack = rng.uniform(0.2, 0.8)
            s.line(patch(wall, crack, 1, rng.uniform(0, 0.4), 1)[::3], ROCK[0], 1, 0.4)
        for _ in range(5):
            x, y = (rng.uniform(-0.5, 0.5) * radius * share for _ in "xy")
            s.polygon(lift(ngon(x, y, rng.uniform(2, 7), 6, rng.random()), z + height), ROCK[2] + "50")
        z += height
    for x, y in ((1.05, 0.4), (0.3, 1.1), (0.85, 0.85)):
        s.frustum(ngon(x * radius, y * radius, rng.uniform(6, 11), 5, rng.random()), 0, rng.uniform(6, 12), ROCK, 2.5)
    return s


def tree(seed, leaves):
    """The native growth: a clump of glowing caps on thin stems."""
    s, rng = Scene(), random.Random(seed)
    s.glow((6, 0), 20, INK, 0.6, 0.45)
    for x, y, height, radius in ((-2, -2, 20, 9), (7, -1, 11, 6), (-1, 7, 7, 4.5)):
        height *= rng.uniform(0.8, 1.2)
        s.pipe([(x * 0.5, y * 0.5, 0), (x, y, height)], radius * 0.16, ROCK[1:] + ROCK[4:])
        s.dome(x, y, height, radius, leaves)
        s.lamp((x - radius * 0.3, y + radius * 0.3, height + radius * 0.5), leaves[3], 0.7)
    return s


def asteroid(seed, radius=28):
    """A flat-topped rock adrift, its top at the origin."""
    s, rng = Scene(), random.Random(seed)
    outline = [(x * k, y * k) for x, y in ngon(0, 0, radius, 8, rng.random()) for k in [rng.uniform(0.88, 1.1)]]
    s.loft([(x * 0.3, y * 0.3, -radius * 0.9) for x, y in outline], lift(outline, -5), ROCK[1:] + ROCK[4:])
    s.loft(lift(outline, -5), lift(inset(outline, 3), 0), ROCK)
    return s

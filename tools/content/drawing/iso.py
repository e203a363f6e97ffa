"""Lit isometric SVG primitives with one projection and one light.

World x runs to the lower right, y to the lower left, z up. A Scene paints in
call order, so compose back to front (small x + y first) and bottom to top.
"""
import hashlib
import math

RISE = 1.2247                   # screen pixels per unit of height
ROUND = math.sqrt(2)            # screen radius of a round thing of radius 1
LIGHT = (-0.28, 0.52, 0.80)     # towards the sun: high, on the screen's left
VIEW = (1, 1, 1 / RISE)         # towards the camera
INK = "#060919"

# A material is a ramp from deep shadow to highlight.
HULL = ("#1a2246", "#47598a", "#92a6cb", "#dae5f4", "#ffffff")
STEEL = ("#090d20", "#18213d", "#2f3f65", "#516692", "#a5bbe0")
IRON = STEEL[1:] + HULL[3:4]    # dark, yet light enough to show on a panel
GOLD = ("#3d1a0c", "#8f4812", "#e08e1f", "#ffcb52", "#fff8d6")
GLASS = ("#04163a", "#083f80", "#1289d2", "#5fdfff", "#f0ffff")
BLUE = ("#080f38", "#12297a", "#1f52c4", "#4189f5", "#bfe2ff")
RED = ("#2b0818", "#701428", "#c42c36", "#f5654e", "#ffd6bd")
GREEN = ("#04222a", "#0a5647", "#1aa35b", "#6fe873", "#efffd0")
VIOLET = ("#1a0a3c", "#47188a", "#8f35d6", "#d97bff", "#ffeaff")
ORANGE = ("#33100a", "#84300e", "#dc6418", "#ffac47", "#ffeccb")
TEAL = ("#03202e", "#075062", "#10999e", "#4fe8d4", "#e4fff8")
ROCK = ("#15102e", "#33245a", "#5e4078", "#a8738c", "#f0bfa6")

# Emissive colours ignore the light.
CYAN, AMBER, LIME, PINK, ALERT = "#4fe3ff", "#ffc247", "#86ff6b", "#ee6bff", "#ff5348"


def project(x, y, z=0):
    return x - y, (x + y) / 2 - z * RISE


def lerp(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def tone(material, level):
    """The colour at level 0..1 along a ramp."""
    at = min(max(level, 0), 0.999) * (len(material) - 1)
    low, high = (bytes.fromhex(c[1:]) for c in material[int(at):int(at) + 2])
    return "#" + bytes(round(v) for v in lerp(low, high, at % 1)).hex()


def brightness(normal):
    return 0.31 + 0.60 * dot(normal, LIGHT) / (math.hypot(*normal) or 1)


def normal_of(face):
    edges = list(zip(face, face[1:] + face[:1]))
    return tuple(sum((a[i] - b[i]) * (a[j] + b[j]) for a, b in edges) for i, j in ((1, 2), (2, 0), (0, 1)))


def ngon(x, y, radius, sides=8, turn=0.5):
    angles = (math.tau * (i + turn) / sides for i in range(sides))
    return [(x + radius * math.cos(a), y + radius * math.sin(a)) for a in angles]


def rect(x, y, width, depth, cut=0):
    """A rectangle centred on x, y, with its corners cut off."""
    w, d = width / 2, depth / 2
    corners = [(w, d - cut), (w - cut, d), (cut - w, d), (-w, d - cut),
               (-w, cut - d), (cut - w, -d), (w - cut, -d), (w, cut - d)]
    return [(x + u, y + v) for u, v in dict.fromkeys(corners)]


def star(x, y, radius, points=5, waist=0.45):
    """One point is straight up on the screen."""
    return [(x + u * k, y + v * k) for (u, v), k in zip(ngon(0, 0, radius, 2 * points, -points / 2), (1, waist) * points)]


def cog(x, y, radius, teeth=8, depth=0.24):
    return [(x + u * k, y + v * k) for (u, v), k in zip(ngon(0, 0, radius, 4 * teeth), (1, 1, 1 - depth, 1 - depth) * teeth)]


def turned(points, degrees, x=0, y=0):
    """Turned about the origin, clockwise on the screen, and then moved."""
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return [(x + u * cos - v * sin, y + u * sin + v * cos) for u, v in points]


def wound(outline):
    """The outline in the winding that solids and inset need."""
    return list(outline) if normal_of(lift(outline, 0))[2] > 0 else list(outline)[::-1]


def inset(outline, by):
    """The outline with every edge moved inwards; it must wind as ngon does."""
    moved = []
    for a, b, c in zip(outline[-1:] + outline, outline, outline[1:] + outline[:1]):
        m, n = (((p[1] - q[1]) / math.dist(p, q), (q[0] - p[0]) / math.dist(p, q)) for p, q in ((a, b), (b, c)))
        reach = by / max(1 + dot(m, n), 0.3)
        moved.append((b[0] + (m[0] + n[0]) * reach, b[1] + (m[1] + n[1]) * reach))
    return moved


def flipped(points, side=-1):
    return [(side * x, y) for x, y in points]


def mirrored(half):
    return list(half) + flipped(half)[::-1]


def lift(outline, z):
    return [(x, y, z) for x, y in outline]


def patch(quad, u0, u1, v0, v1):
    """Part of a quad: u runs along it and v up it, both 0..1."""
    a, b, c, d = quad
    return [lerp(lerp(a, b, u), lerp(d, c, u), v) for u, v in ((u0, v0), (u1, v0), (u1, v1), (u0, v1))]


def coords(points):
    """An SVG point list: triples are world points, pairs are screen points."""
    return " ".join("%.1f,%.1f" % (project(*p) if len(p) == 3 else tuple(p)) for p in points)


class Scene:
    def __init__(self):
        self.defs, self.body, self.shadows, self.shadow_layer = {}, [], [], None

    def add(self, markup):
        self.body.append(markup)

    def define(self, tag, attributes, content):
        """Ids come from the content, so scenes can be nested without clashes."""
        name = "d" + hashlib.sha1((tag + attributes + content).encode()).hexdigest()[:8]
        self.defs[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
        return f"url(#{name})"

    def gradient(self, colours, axis='x2="0" y2="1"', kind="linear"):
        stops = (f'<stop offset="{i / (len(colours) - 1):.3f}" stop-color="{c}"/>' for i, c in enumerate(colours))
        return self.define(kind + "Gradient", axis, "".join(stops))

    def clip(self, points):
        """Opens a clipped group; close it with add("</g>")."""
        self.add('<g clip-path="%s">' % self.define("clipPath", "", f'<polygon points="{coords(points)}"/>'))

    def blur(self, amount):
        return self.define("filter", 'x="-50%" y="-50%" width="200%" height="200%"', f'<feGaussianBlur stdDeviation="{amount}"/>')

    def polygon(self, points, fill, extra=""):
        self.add(f'<polygon points="{coords(points)}" fill="{fill}" {extra}/>')

    def line(self, points, colour, width=1, opacity=1, cap="round"):
        self.add(f'<polyline points="{coords(points)}" fill="none" stroke="{colour}" stroke-width="{width:.1f}" '
                 f'stroke-opacity="{opacity}" stroke-linecap="{cap}" stroke-linejoin="round"/>')

    def place(self, other, x=0, y=0, scale=1, transform=""):
        self.defs.update(other.defs)
        self.add(f'<g transform="translate({x:.1f} {y:.1f}) scale({scale}) {transform}">{other.markup()}</g>')
        return self

    def markup(self):
        body = list(self.body)
        if self.shadow_layer is not None and self.shadows:
            index, blur = self.shadow_layer
            body.insert(index, f'<g opacity=".5" filter="{blur}">{"".join(self.shadows)}</g>')
        return "".join(body)

    def svg(self, left, top, width, height):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{left} {top} {width} {height}">'
                f'<defs>{"".join(self.defs.values())}</defs>{self.markup()}</svg>')

    # Light and shadow

    def floor(self):
        """Everything drawn so far receives the shadows of what follows."""
        self.shadows, self.shadow_layer = [], (len(self.body), self.blur(2.2))

    def cast(self, face):
        fallen = [(x - z * 0.8 * LIGHT[0] / LIGHT[2], y - z * 0.8 * LIGHT[1] / LIGHT[2], 0) for x, y, z in face]
        self.shadows.append(f'<polygon points="{coords(fallen)}" fill="{INK}"/>')

    def contact(self, points, spread=8):
        """The soft dark seam that seats a thing on what is below. Stacked strokes render far faster than a blur."""
        for share in (1, 0.7, 0.45, 0.2):
            self.polygon(points, "none", f'stroke="{INK}" stroke-opacity=".13" stroke-width="{spread * share:.1f}" stroke-linejoin="round"')

    def glow(self, point, radius, colour, strength=0.8, squash=1):
        x, y = project(*point) if len(point) == 3 else point
        # In user space, because the renderer overestimates the bounding box of a turned shape, which would give the glow a rim.
        fill = self.gradient([colour + a for a in ("ff", "b0", "68", "34", "14", "05", "00")],
                             'gradientUnits="userSpaceOnUse" cx="0" cy="0" r="100"', "radial")
        self.add(f'<ellipse rx="100" ry="100" transform="translate({x:.1f} {y:.1f}) scale({radius / 100:.4f} {radius * squash / 100:.4f})" '
                 f'fill="{fill}" fill-opacity="{strength}"/>')

    def lamp(self, point, colour, size=1.5):
        self.glow(point, size * 6, colour)
        self.line([point, point], tone((colour, "#ffffff"), 0.7), size * 2)

    def strip(self, points, colour, width=1.5):
        for spread, opacity in ((6, 0.08), (3.2, 0.2), (1.3, 1)):
            self.line(points, colour, width * spread, opacity)
        self.line(points, "#ffffff", width * 0.5, 0.75)

    # Solids. Those with sides return their visible walls, for decoration.

    def face(self, points, material, shift=0):
        level = brightness(normal_of(points)) + shift
        fill = self.gradient([tone(material, level + 0.06), tone(material, level - 0.1)], 'x2=".35" y2="1"')
        self.polygon(points, fill, f'stroke="{tone(material, level - 0.14)}" stroke-width=".5" stroke-linejoin="round"')

    def loft(self, bottom, top, material):
        """A solid between two world outlines of equal length."""
        sides = [[a, b, c, d] for a, b, c, d in zip(bottom, bottom[1:] + bottom[:1], top[1:] + top[:1], top)]
        walls = [side for side in sides if dot(normal_of(side), VIEW) > 0]
        for side in sides:
            self.cast(side)
        for side in walls + [cap for cap in (top, bottom[::-1]) if dot(normal_of(cap), VIEW) > 0.01]:
            self.face(side, material)
        for wall in walls:
            self.line(wall[2:], material[-1], 0.8, round(0.25 + 0.8 * brightness(normal_of(wall)), 2))
        return walls

    def frustum(self, outline, z, height, material, slope):
        self.contact(lift(outline, z))
        return self.loft(lift(outline, z), lift(inset(outline, slope), z + height), material)

    def prism(self, outline, z, height, material, bevel=1.5):
        walls = self.frustum(outline, z, height - bevel, material, 0)
        self.loft(lift(outline, z + height - bevel), lift(inset(outline, bevel), z + height), material)
        return walls

    def cylinder(self, x, y, z, radius, height, material, top_radius=None):
        """Smooth-shaded; a top_radius makes it a cone."""
        top_radius = top_radius or radius
        low, high = lift(ngon(x, y, radius, 48, -6), z), lift(ngon(x, y, top_radius, 48, -6), z + height)
        self.contact(low[::2])
        for i in range(0, 48, 4):
            self.cast([low[i], low[i - 4], high[i - 4], high[i]])
        levels = (0.55, 0.8, 0.92, 0.66, 0.5, 0.34, 0.2, 0.12, 0.26)
        fill = self.gradient([tone(material, v) for v in levels], "")
        self.polygon(low, fill)
        self.polygon(low[:25] + high[24::-1], fill)
        self.face(high, material)
        self.line(high[:25], material[4], 0.8, 0.7)
        return [[low[i], low[i + 2], high[i + 2], high[i]] for i in range(0, 24, 2)]

    def ball_fill(self, material):
        return self.gradient([tone(material, v) for v in (1, 0.84, 0.7, 0.52, 0.32, 0.2, 0.4)], 'cx=".38" cy=".36" r=".72" fx=".3" fy=".22"', "radial")

    def sphere(self, x, y, z, radius, material):
        self.cast(lift(ngon(x, y, radius, 16), z))
        self.polygon(ngon(*project(x, y, z), radius * ROUND, 48), self.ball_fill(material))

    def dome(self, x, y, z, radius, material, ribs=0):
        (cx, cy), r = project(x, y, z), radius * ROUND
        self.cast(lift(ngon(x, y, radius * 0.85, 16), z + radius / 2))
        self.polygon([(cx + u, cy + (v if v < 0 else v / 2)) for u, v in ngon(0, 0, r, 48, 0)], self.ball_fill(material))
        for i in range(ribs):
            turn = math.pi * ((i + 0.5) / ribs - 0.25)
            arc = [(radius * math.cos(k * math.pi / 16), radius * math.sin(k * math.pi / 16)) for k in range(9)]
            self.line([(x + out * math.cos(turn), y + out * math.sin(turn), z + up) for out, up in arc], HULL[3], 0.9, 0.65)

    def ring(self, x, y, z, radius, colour, width=1.5, part="front"):
        """A ring of light. To circle a solid draw "back", the solid, then "front"."""
        points = lift(ngon(x, y, radius, 48, -6), z)
        self.strip({"front": points[:25], "back": points[24:] + points[:1], "whole": points + points[:1]}[part], colour, width)

    def pipe(self, points, radius, material, cap="round"):
        for a, b in zip(points, points[1:]):
            self.cast([a, b, (b[0] + radius, b[1] + radius, b[2]), (a[0] + radius, a[1] + radius, a[2])])
        for share, level in ((1, 0.12), (0.74, 0.42), (0.46, 0.68), (0.16, 0.95)):
            nudge = (1 - share) * radius * 0.7
            self.line([(u - nudge, v - nudge) for u, v in (project(*p) for p in points)], tone(material, level), 2 * ROUND * radius * share, 1, cap)

    def shard(self, x, y, z, radius, height, material, lean=(0, 0)):
        """A pointed crystal; lean is how far its tip is pushed in x and y."""
        foot = lift(ngon(x, y, radius * 0.65, 6, 0.2), z)
        neck = lift(ngon(x + lean[0] * 0.75, y + lean[1] * 0.75, radius, 6, 0.2), z + height * 0.74)
        tip = (x + lean[0], y + lean[1], z + height)
        for wall in self.loft(foot, neck, material[1:] + material[4:]):
            self.line(wall[1:3], material[4], 0.6, 0.55)
        self.loft(neck, [tip] * 6, material[1:] + material[4:])

    def antenna(self, x, y, z, height, colour=ALERT):
        self.pipe([(x, y, z), (x, y, z + height * 0.45)], 1.1, STEEL)
        self.pipe([(x, y, z + height * 0.45), (x, y, z + height)], 0.55, HULL)
        self.lamp((x, y, z + height), colour, 1.3)

    def relief(self, outline, material, bevel=2, shift=0):
        """A bevelled plate in screen space under the same light: ships, armour, icons."""
        outline = wound(outline)
        inner = inset(outline, bevel)
        self.contact([(x + 0.7, y + 1.2) for x, y in outline], 5)
        self.polygon(outline, material[1], f'stroke="{material[0]}" stroke-linejoin="round"')
        for a, b, c, d in zip(outline, outline[1:] + outline[:1], inner[1:] + inner[:1], inner):
            facing = ((a[1] - b[1]) * 0.7 + (b[0] - a[0]) * 0.7) / math.dist(a, b)
            self.polygon([a, b, c, d], tone(material, 0.56 + 0.44 * facing + shift))
        self.polygon(inner, self.gradient([tone(material, v + shift) for v in (0.8, 0.64, 0.44)], 'x2=".8" y2="1"'))

    # Wall decoration: low and high are shares of the wall's height.

    def band(self, walls, low, high, material):
        for wall in walls:
            self.face(patch(wall, 0, 1, low, high), material)

    def seams(self, walls, pitch=9):
        for wall in walls:
            count = max(1, round(math.dist(*wall[:2]) / pitch))
            for i in range(count):
                self.line(patch(wall, i / count, 1, 0, 1)[::3], INK, 0.6, 0.35)

    def windows(self, walls, low, high, colour=CYAN, pitch=6):
        self.band(walls, low - 0.06, high + 0.06, STEEL)
        for wall in walls:
            count = max(1, round(math.dist(*wall[:2]) / pitch))
            for i in range(count):
                pane = patch(wall, (i + 0.2) / count, (i + 0.8) / count, low, high)
                self.polygon(pane, self.gradient([tone((colour, "#ffffff"), 0.7), colour]),
                             f'stroke="{colour}" stroke-width="3" stroke-opacity=".2" fill-opacity="{0.45 if i % 5 == 3 else 1}"')

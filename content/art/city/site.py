"""What every building of the city is drawn on, and the fittings that several of them use."""
import math
from dataclasses import dataclass

from drawing.iso import (AMBER, CYAN, GLASS, GOLD, HULL, INK, RISE, STEEL, VIEW, Scene, dot, inset, lerp, lift, ngon, normal_of, patch,
                         project, rect, wound)
from drawing.structures import DECK, pad


@dataclass(frozen=True)
class Life:
    """A small picture that moves over the still one."""
    part: str       # a key of parts.PARTS
    x: float        # on the screen, from the origin, y down
    y: float
    motion: str     # a key of motions.MOTIONS
    period: float   # seconds
    scale: float
    phase: float    # share of the period


class Site(Scene):
    """A building at stage 1, 2 or 3 on its pad. Later stages add height, modules, and at last gold."""

    def __init__(self, size, light, stage=1, grounded=True):
        super().__init__()
        self.stage, self.life = stage, []
        self.trim = GOLD if stage == 3 else HULL
        if size:
            self.place(pad(size, light))
            rim = lift(inset(rect(0, 0, size, size, size * 0.14), 3.4), DECK)
            if stage > 1:
                self.line(rim + rim[:1], self.trim[3 if stage == 3 else 2], 1.6)
        if grounded:    # in space, nothing catches a shadow
            self.floor()

    def by_stage(self, *values):
        return values[self.stage - 1]

    def alive(self, part, point, motion, period=2, scale=1, phase=0):
        self.life.append(Life(part, *project(*point), motion, period, scale, phase))

    def beacon(self, x, y, z, height, colour="red"):
        self.antenna(x, y, z, height, *([CYAN] if colour == "cyan" else []))
        self.alive(f"glow_{colour}", (x, y, z + height), "blink", 2, 0.4, (x + 2 * y) % 10 / 10)

    def smoke(self, point, part="smoke"):
        for puff in range(3):
            self.alive(part, point, "rise", 3, 1, puff / 3)

    def block(self, outline, z, height, paint, light=CYAN, floors=1, slope=0):
        """Pale storeys with lit windows under a painted roof; answers the walls."""
        walls = self.frustum(outline, z, height, HULL, slope) if slope else self.prism(outline, z, height, HULL)
        self.seams(walls)
        for floor in range(floors):
            middle, half = (floor + 0.6) / (floors + 0.1), 2 / height
            self.windows(walls, middle - half, middle + half, light)
        self.prism(inset(outline, slope + 2.6), z + height, 1.6, paint, 0.7)
        return walls

    def door(self, wall, light=CYAN, width=0.5, height=0.75):
        low, high = 0.5 - width / 2, 0.5 + width / 2
        self.face(patch(wall, low - 0.07, high + 0.07, 0, height + 0.1), STEEL, -0.2)
        self.polygon(patch(wall, low, high, 0, height), self.gradient([light + "70", light, "#ffffff"]))
        self.glow(patch(wall, 0.5, 1, 0, 1)[0], 22, light, 0.55, 0.6)

    def tank(self, x, y, z, radius, height, paint, cap=HULL):
        walls = self.cylinder(x, y, z, radius, height, HULL)
        self.band(walls, 0, 3 / height, STEEL)
        self.band(walls, 0.55, 0.82, paint)
        self.dome(x, y, z + height, radius * 0.92, cap)

    def extrude(self, profile, axis, start, end, material):
        """An upright profile of (across, z) points swept along the world's x or y axis; answers its visible walls."""
        profile = wound(profile) if axis == "x" else wound(profile)[::-1]
        ends = [[(at, u, z) if axis == "x" else (u, at, z) for u, z in profile] for at in (start, end)]
        return self.loft(*ends, material)

    def truss(self, x, y, z, width, height, material=GOLD):
        """A lattice mast."""
        corners, bays = rect(x, y, width, width), max(1, round(height / width / 1.2))
        for corner in corners[2:3]:
            self.pipe([(*corner, z), (*corner, z + height)], 0.9, material)
        for a, b in ((corners[1], corners[0]), (corners[3], corners[0])):
            self.line([(*(a, b)[i % 2], z + height * i / bays) for i in range(bays + 1)], material[2], 1.3)
        for corner in (corners[1], corners[3], corners[0]):
            self.pipe([(*corner, z), (*corner, z + height)], 1, material)

    def gun(self, breech, muzzle, radius, paint, light):
        self.sphere(*breech, radius * 2.3, STEEL)
        for start, end, girth, material in ((0, 1, 1, self.trim), (0, 0.36, 1.66, STEEL), (0.42, 0.5, 1.4, paint), (0.84, 1, 1.4, STEEL)):
            self.pipe([lerp(breech, muzzle, start), lerp(breech, muzzle, end)], radius * girth, material, "butt")
        self.strip([lerp(breech, muzzle, 0.08), lerp(breech, muzzle, 0.3)], light, radius / 3)
        self.lamp(muzzle, light, radius * 0.8)

    def landing_mark(self, x, y, z, radius, light=AMBER):
        self.polygon(lift(ngon(x, y, radius, 32), z), self.gradient([STEEL[1], STEEL[2]]))
        self.ring(x, y, z, radius * 0.86, light, 0.9, "whole")
        for stroke in (((-1, -1), (-1, 1)), ((1, -1), (1, 1)), ((-1, 0), (1, 0))):
            self.line([(x + u * radius * 0.26, y + v * radius * 0.38, z) for u, v in stroke], HULL[3], 2.2, 0.85, "butt")

    def pennant(self, x, y, z, height, paint):
        self.pipe([(x, y, z), (x, y, z + height)], 0.6, self.trim)
        u, v = project(x, y, z + height)
        self.polygon([(u, v), (u + 8, v - 1), (u + 17, v + 2), (u + 13, v + 6), (u + 17, v + 11), (u + 8, v + 9), (u, v + 10)],
                     self.gradient([paint[3], paint[2], paint[3], paint[1]], ""), f'stroke="{INK}" stroke-width=".5"')

    def beam(self, x, y, z, radius, height, colour):
        """A column of light that fades upwards."""
        (u, v), r = project(x, y, z), radius * math.sqrt(2)
        foot = [(u + r * math.cos(i * math.pi / 12), v + r / 2 * math.sin(i * math.pi / 12)) for i in range(13)]
        self.polygon(foot + [(u - r, v - height * RISE), (u + r, v - height * RISE)], self.gradient([colour + a for a in ("00", "48", "b8")]))

    def decal(self, scene, point, facing, scale=1):
        """A flat drawing on the ground ("up") or on a wall that faces "left" or "right"."""
        self.place(scene, *project(*point), scale, {"up": "matrix(1 .5 -1 .5 0 0)", "left": "matrix(1 .5 0 1.15 0 0)",
                                                    "right": "matrix(1 -.5 0 1.15 0 0)"}[facing])

    def glazing(self, wall, low=0.1, high=0.9):
        self.face(patch(wall, 0.14, 0.86, low, high), GLASS, 0.05)
        count = max(2, round(math.dist(wall[0], wall[3]) * (high - low) / 7))
        for i in range(1, count):
            self.line(patch(wall, 0.14, 0.86, low + (high - low) * i / count, 1)[:2], GLASS[4], 0.6, 0.5)


def facing(walls, side):
    """The widest of the walls that look "left" (along y) or "right" (along x)."""
    axis = 1 if side == "left" else 0
    return max((wall for wall in walls if dot(normal_of(wall), VIEW) > 0), key=lambda wall: normal_of(wall)[axis] - abs(normal_of(wall)[1 - axis]))

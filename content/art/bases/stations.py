"""A base as others see it: an island in space, in its own six sizes or in one of five skins, or laid waste."""
import math
import random

from art.city import civic, military, producers
from art.city.site import Site, facing
from art.city.wall import SOOT, scars
from drawing.iso import (ALERT, AMBER, BLUE, CYAN, GLASS, GOLD, GREEN, HULL, INK, IRON, LIME, ORANGE, RED, ROCK, STEEL, TEAL, Scene, lift, ngon,
                         project, rect)
from drawing.currencies import credits_icon
from drawing.landscape import tree

ICE = ("#0c2c66", "#2a6fc0", "#6cc4f2", "#c4f2ff", "#ffffff")


def island(radius, rim, deck, light):
    s = Site(0, light, grounded=False)
    s.glow((0, 0, -44), radius * 0.8, light, 0.8, 0.6)
    s.loft(lift(ngon(0, 0, radius * 0.2, 12), -52), lift(ngon(0, 0, radius * 0.62, 12), -28), ROCK)
    s.seams(s.loft(lift(ngon(0, 0, radius * 0.66, 12), -28), lift(ngon(0, 0, radius * 0.96, 12), -9), IRON))
    s.windows(s.prism(ngon(0, 0, radius, 12), -9, 9, rim), 0.3, 0.7, light)
    s.face(lift(ngon(0, 0, radius - 6, 12), 0), deck, -0.3)
    s.ring(0, 0, 0, radius - 12, light, 0.7, "whole")
    return s


def standard(size):
    """Sizes run from 1 to 6."""
    stage = (size + 1) // 2
    s = island(58 + size * 5, GOLD if size == 6 else HULL, STEEL, CYAN)
    reach = 40 + size * 3
    quarters = [(military.radar, -reach * 0.95, reach * 0.5), (civic.academy, reach * 0.5, -reach * 0.95), (producers.solar_plant, reach, reach * 0.05),
                (producers.crystal_mine, reach * 0.05, reach), (military.cannon, reach * 0.76, reach * 0.76)][:size - 1]
    for draw, x, y in sorted(quarters + [(civic.command_centre, -8, -8)], key=lambda entry: entry[1] + entry[2]):
        s.place(draw(stage), *project(x, y), 0.56 + size * 0.02 if draw is civic.command_centre else 0.34)
    return s


def ruined():
    """The base of the middle size after it has fallen: dark but for its alarm lights, scorched, strewn with wreckage,
    burning and smoking."""
    rng, reach = random.Random(5), 49
    s = island(73, SOOT, STEEL, ALERT)
    for draw, x, y in sorted([(military.radar, -reach * 0.95, reach * 0.5), (civic.academy, reach * 0.5, -reach * 0.95),
                              (civic.command_centre, -8, -8)], key=lambda entry: entry[1] + entry[2]):
        s.place(draw(2), *project(x, y), 0.62 if draw is civic.command_centre else 0.34)
    s.glow((0, -40), 130, INK, 0.55, 0.75)

    def spot():
        angle, distance = rng.uniform(0, 2 * math.pi), 64 * math.sqrt(rng.uniform(0.05, 1))
        return distance * math.cos(angle), distance * math.sin(angle), rng.uniform(0, 12)

    scars(s, 15, spot, rng, True)
    for x, y, z in ((-14, -14, 44), (40, 8, 16), (6, 44, 12)):
        u, v = project(x, y, z)
        for rise in range(6):
            s.glow((u + rng.uniform(-5, 5) + rise * 4, v - rise * 16), 14 + rise * 6, "#6d6682", 0.6 - rise * 0.07)
    return s


def verdant_haven():
    s = island(80, HULL, GREEN, LIME)
    for x, y, radius in ((-14, -14, 42), (-30, 44, 20), (44, -30, 20), (38, 38, 24)):
        s.windows(s.cylinder(x, y, 0, radius + 2, 7, HULL), 0.3, 0.7, AMBER)
        s.face(lift(ngon(x, y, radius - 1, 32), 7), GREEN, -0.3)
        for u, v in ((-0.2, -0.2), (0.45, -0.2), (-0.2, 0.45))[:3 if radius > 30 else 1]:
            s.place(tree(x + u, GREEN if u < 0 else TEAL), *project(x + u * radius, y + v * radius, 7), radius / (24 if u == v else 36))
        glasshouse(s, x, y, radius)
    return s


def glasshouse(s, x, y, radius):
    dome = Scene()
    dome.dome(x, y, 7, radius, GLASS, 7)
    s.add('<g opacity=".45">')
    s.place(dome)
    s.add("</g>")
    s.cylinder(x, y, 7 + radius * 1.08, radius * 0.16, 2, HULL)


def forge_citadel():
    s = island(80, IRON, STEEL, AMBER)
    for x, y, height in ((-34, -30, 92), (-46, 6, 68), (4, -48, 74)):
        s.band(s.cylinder(x, y, 0, 12, height, IRON, 8), 0.76, 0.86, ORANGE)
        s.polygon(lift(ngon(x, y, 6, 16), height), AMBER)
        s.glow((x, y, height + 8), 24, "#ff7a2e", 0.9)
    walls = s.frustum(ngon(2, 2, 48), 0, 28, IRON, 8)
    s.band(walls, 0.8, 1, ORANGE)
    for side in ("left", "right"):
        s.door(facing(walls, side), "#ff9a2e", 0.55, 0.6)
    s.seams(s.cylinder(2, 2, 28, 20, 24, STEEL, 29))
    s.cylinder(2, 2, 52, 31, 4, ORANGE)
    s.polygon(lift(ngon(2, 2, 25, 32), 56), s.gradient(["#ffffff", GOLD[3], ORANGE[2], RED[2]], "", "radial"))
    s.glow((2, 2, 62), 56, "#ff9a2e", 0.7)
    for x, y in ((-14, 60), (60, -14), (46, 46)):
        s.tank(x, y, 0, 9, 14, ORANGE, IRON)
    return s


def comet_spire():
    s = island(78, ICE, BLUE, CYAN)
    s.glow((0, 0, 50), 80, CYAN, 0.6)
    s.windows(s.frustum(ngon(0, 0, 36), 0, 14, HULL, 5), 0.35, 0.7)
    s.shard(-40, 24, 0, 10, 52, ICE, (-10, 6))
    s.shard(24, -40, 0, 10, 60, ICE, (6, -10))
    for z, radius in ((44, 38), (72, 29), (96, 20)):
        s.ring(0, 0, z, radius, CYAN, 1.4, "back")
    s.shard(0, 0, 14, 15, 118, ICE)
    for z, radius in ((44, 38), (72, 29), (96, 20)):
        s.ring(0, 0, z, radius, CYAN, 1.4)
    for x, y, height in ((50, 4, 36), (4, 52, 30), (40, 40, 22)):
        s.shard(x, y, 0, 7.5, height, ICE, (x * 0.2, y * 0.2))
    return s


def golden_exchange():
    s = island(82, GOLD, TEAL, AMBER)

    def tower(x, y, width, height):
        walls = s.frustum(rect(x, y, width, width, 4), 0, height, GOLD, 2)
        for wall in walls:
            s.glazing(wall)
        s.frustum(rect(x, y, width - 4, width - 4, 3), height, 8, GOLD, width / 4)

    tower(-22, -22, 32, 84)
    s.glow((-22, -22, 110), 32, AMBER)
    s.place(credits_icon(), *project(-22, -22, 109), 0.62)
    tower(-34, 26, 26, 54)
    tower(26, -34, 26, 66)
    s.block(rect(16, 16, 52, 52, 12), 0, 20, GOLD, AMBER, slope=3)
    s.landing_mark(16, 16, 21.6, 17)
    for x, y, coins in ((60, 8, 6), (58, 26, 3), (8, 60, 5), (28, 58, 2)):
        for coin in range(coins):
            s.cylinder(x + coin % 2, y, coin * 3.4, 7.5, 3, GOLD)
    return s


def crimson_bastion():
    s = island(84, RED, STEEL, ALERT)

    def tower(x, y, radius, height):
        walls = s.frustum(ngon(x, y, radius, 6), 0, height, RED, radius * 0.18)
        s.band(walls, 0, 0.16, STEEL)
        s.windows(walls, 0.7, 0.8, AMBER)
        s.prism(ngon(x, y, radius, 6), height, 5, IRON)
        s.loft(lift(ngon(x, y, radius * 0.7, 6), height + 5), [(x, y, height + 5 + radius * 1.6)] * 6, GOLD if radius > 20 else IRON)

    tower(-44, 40, 15, 44)
    tower(40, -44, 15, 44)
    walls = s.frustum(ngon(0, 0, 52), 0, 24, IRON, 7)
    s.band(walls, 0.7, 1, RED)
    s.windows(walls, 0.3, 0.48, ALERT, 9)
    tower(-6, -6, 25, 72)
    for breech, muzzle in (((6, 30, 30), (6, 74, 42)), ((30, 6, 30), (74, 6, 42))):
        s.gun(breech, muzzle, 3.4, RED, ALERT)
    tower(46, 46, 13, 24)
    return s


SKINS = (verdant_haven, forge_citadel, comet_spire, golden_exchange, crimson_bastion)

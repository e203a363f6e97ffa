"""Medals, offices and other small marks that lookups name."""
from drawing import objects as o
from drawing.fonts import lettering
from drawing.iso import BLUE, GLASS, GOLD, GREEN, HULL, IRON, ORANGE, RED, TEAL, VIOLET, ngon
from drawing.picture import centred, fitted

BRONZE = ("#2c120a", "#6b3418", "#b0682e", "#e0a068", "#ffe6cc")


def pictures():
    for place, (metal, ribbon) in enumerate(((GOLD, RED), (HULL, BLUE), (BRONZE, GREEN)), 1):
        medal = o.medal(metal, None, ribbon)
        yield centred(f"top_xtb{place:02}.png", fitted(medal.place(lettering(str(place), 46, HULL), 0, -10), 62), 64)
    for number, (paint, mark) in {12: (RED, o.swords()), 9: (BLUE, o.banner(GOLD)), 11: (TEAL, o.gear()), 10: (VIOLET, o.flask(GREEN))}.items():
        yield centred(f"alliance_xtb{number:02}.png", fitted(o.coin(paint, mark, 6), 46), 48)
    for number, mark in enumerate((o.bright_star(), o.shield(GREEN, HULL), o.target()), 1):
        yield centred(f"map2_coor_zb_xtb{number:02}.png", fitted(mark, 44), 48)
    for letter, mark in zip("abc", (o.swords(), o.clock(BLUE), o.shield())):
        yield centred(f"wz_icon01{letter}.png", o.badged(o.crown(), mark, 74), 80)
    yield centred("hint_upgrade_disabl.png", fitted(o.stack((o.arrow(IRON), 0, 0, 0.8), o.forbidden()), 46), 48)
    for slot, part in enumerate((o.tilted(o.sword(), 42), o.armour(), o.shield(GLASS, HULL), o.thruster(), o.battery(), o.chip()), 1):
        yield centred(f"jzhc_zbj{slot:02}.png", fitted(part, 52), 56)
    # The battle reports' plate is of no side's colour, so that the icon on it tells won from lost.
    for letter, paint in zip("bcdef", (IRON, ORANGE, VIOLET, GREEN, BLUE)):
        backing = o.plate(ngon(0, 0, 43, 8), paint, 3)
        o.inlay(backing, ngon(0, 0, 37, 8), paint)
        yield centred(f"eml_bjk01{letter}.png", backing, 88)

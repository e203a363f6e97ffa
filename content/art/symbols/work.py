"""The icons of the buildings' menu buttons, timer bars and figures."""
from drawing import objects as o
from drawing.currencies import CURRENCIES
from drawing.iso import BLUE, GLASS, GOLD, GREEN, HULL, IRON, ORANGE, RED, TEAL, Scene, ngon, rect
from drawing.picture import centred, fitted
from drawing.ships import emblem

BUTTON, BAR = 56, 36
BOOST_AND_COLLECT = {"electricity": (10, 11), "crystal": (14, 15), "antimatter": (16, 17), "gas": (18, 19)}


def information():
    s = o.plate(ngon(0, 0, 42, 32), HULL, 4)
    s.polygon(ngon(0, -20, 7.5, 16), BLUE[1])
    s.polygon([(-12, -7), (7, -7), (7, 19), (13, 19), (13, 27), (-13, 27), (-13, 19), (-7, 19), (-7, 1), (-12, 1)], BLUE[1])
    return s


def chart():
    s = Scene()
    for x, height, paint in ((-28, 34, GLASS), (0, 54, GREEN), (28, 76, GOLD)):
        s.relief(rect(x, 38 - height / 2, 23, height, 2), paint, 3)
    return s


def checklist():
    s = o.plate(rect(0, 3, 66, 82, 6), HULL, 3)
    s.relief(rect(0, -38, 32, 14, 4), GOLD, 2)
    for y in (-14, 6, 26):
        s.place(o.check(), -17, y, 0.24)
        s.line([(-2, y), (22, y)], IRON[1], 5)
    return s


def life_ring():
    s = Scene()
    for n in range(8):
        s.relief(o.arc(42, n * 45 - 22.5, n * 45 + 22.5) + o.arc(22, n * 45 + 22.5, n * 45 - 22.5), HULL if n % 2 else RED, 2.5)
    return s


def buttons():
    credits = CURRENCIES["credits"]()
    numbered = {1: information(), 2: o.dome_shield(), 3: chart(), 4: o.arrow(HULL), 5: o.chevrons(), 7: o.badged(o.chevrons(GOLD, GOLD), credits),
                8: emblem("interceptor"), 9: o.badged(o.tilted(o.chevrons(GOLD, GOLD), -90), credits), 13: o.gear(), 20: o.wrench(), 21: o.tilted(o.rocket(), 35)}
    for resource, (boost, collect) in BOOST_AND_COLLECT.items():
        numbered[boost] = o.badged(CURRENCIES[resource](), o.tilted(o.chevrons(GOLD, GOLD), -90))
        numbered[collect] = o.badged(CURRENCIES[resource](), o.tilted(o.arrow(HULL), 180))
    return {f"bulup_antb{number:02}": icon for number, icon in numbered.items()} | {
        "bulup_antb_wall": o.shield(RED, HULL), "wm_antb_09": o.badged(o.world(), o.bright_star()), "assistance_tb02": o.parachute(),
        "science_xtb03": o.flask(), "dailytask_xtb06": checklist(), "Rescuecenter_xtb08": life_ring(), "7day_xtb02": o.calendar(),
        "jzhc_xtb05b": o.anvil(HULL), "jzhc_xtb04b": o.chest(TEAL)}


def bars():
    numbered = {3: o.hammer(), 6: o.wrench(), 7: o.flask(), 8: emblem("cruiser"), 9: emblem("interceptor"), 10: emblem("frigate"), 11: emblem("destroyer"),
                12: o.tilted(o.rocket(ORANGE), 35), 13: o.gift(), 14: o.anvil(HULL), 15: o.gear()}
    return {f"bulup_xtb{number:02}": icon for number, icon in numbered.items()} | {"Rescuecenter_xtb09": life_ring(), "wm_xtb_01": chart(), "train_antb01": o.swords()}


def pictures():
    for icons, size in ((buttons(), BUTTON), (bars(), BAR)):
        for name, icon in icons.items():
            yield centred(f"{name}.png", fitted(icon, size - 3), size, sheet="work")
    yield centred("bulup_upgrade_tip.png", fitted(o.arrow(), 32), 36, sheet="work")

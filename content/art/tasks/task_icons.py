"""The icons of main and daily tasks."""
from art.city.catalogue import at_rest
from drawing import objects as o
from drawing.currencies import CURRENCIES
from drawing.iso import BLUE, GREEN, TEAL, VIOLET
from drawing.landscape import asteroid
from drawing.picture import centred, fitted
from drawing.ships import emblem

SIZE = 96
BUILDINGS = {"crystalmine": "crystal_mine", "solarplant": "solar_plant", "gasmine": "gas_refinery", "antimatter": "antimatter_collector",
             "repair": "repair_station", "commandcenter": "command_centre", "depot": "depot", "interceptor_depot": "interceptor_dock",
             "tropedo_depot": "frigate_dock", "curiser_depot": "cruiser_dock", "destory_depot": "destroyer_dock", "supplycenter": "supply_centre",
             "radar": "radar"}


def daily_tasks():
    """In the order of their pictures' numbers."""
    for resource in ("electricity", "crystal", "gas", "antimatter"):
        yield o.badged(CURRENCIES[resource](), o.tilted(o.chevrons(GREEN, GREEN), -90))
    yield o.badged(o.alien(), o.target())
    yield o.badged(o.calendar(), o.check())
    yield o.badged(o.gift(GREEN), o.clock())
    yield o.badged(o.open_crate(BLUE, CURRENCIES["crystal"]()), o.check())
    for mark in (emblem("cruiser"), o.cross(), o.flask()):
        yield o.badged(o.crest(), mark)
    yield at_rest("merchant_ship")
    yield o.badged(o.crest(), o.cargo())
    yield o.flask(TEAL)
    yield o.parachute()
    yield o.badged(o.tilted(o.rocket(), 35), o.hammer())
    yield o.badged(o.anvil(), o.hammer())
    yield o.badged(o.portal(VIOLET), o.swords())


def pictures():
    icons = {f"rewards_citymap_{name}": at_rest(structure, 2) for name, structure in BUILDINGS.items()}
    icons["rewards_statue"] = at_rest("monument")
    for seed, (name, resource) in enumerate((("crystal", "crystal"), ("elec", "electricity"), ("gas", "gas"), ("antimatter", "antimatter"))):
        icons[f"rewards_starmap_{name}"] = o.stack((asteroid(seed), 0, 18, 1), (CURRENCIES[resource](), 0, -14, 0.9))
    icons |= {f"dailytask_icon_Taskitem_p{number:02}": icon for number, icon in enumerate(daily_tasks(), 1)}
    for name, icon in icons.items():
        yield centred(f"{name}.png", fitted(icon, SIZE - 8), SIZE)

"""Every structure of the city by name: who draws it, and in how many stages."""
from art.city import civic, landmarks, military, producers
from art.city.parts import PARTS
from drawing.iso import Scene

STAGE_LEVELS = (1, 10, 20)  # the first level of each stage

STAGED = (producers.crystal_mine, producers.solar_plant, producers.gas_refinery, producers.antimatter_collector, producers.depot,
          producers.supply_centre, producers.armory, producers.workshop, producers.dock_addon,
          military.interceptor_dock, military.frigate_dock, military.cruiser_dock, military.destroyer_dock, military.repair_station,
          military.radar, military.cannon, military.war_hall, military.defence_centre,
          civic.command_centre, civic.academy, civic.trade_centre, civic.embassy, civic.air_supply)
UNSTAGED = (military.prison, civic.clone_centre, civic.bar, civic.teleport_station, landmarks.stargate, landmarks.cargo_ship,
            landmarks.merchant_ship, landmarks.supply_dock, landmarks.activity_centre, landmarks.notice_board, landmarks.monument)

STRUCTURES = {draw.__name__: draw for draw in STAGED + UNSTAGED}


def stages(name):
    return range(1, len(STAGE_LEVELS) + 1) if STRUCTURES[name] in STAGED else range(1, 2)


def at_rest(name, stage=1):
    """The structure with the parts that are always in sight, as one scene: for icons and previews."""
    site = STRUCTURES[name](stage)
    whole = Scene().place(site)
    for life in site.life:
        if life.motion in ("bob", "spin", "turn", "strike", "pulse"):
            whole.place(PARTS[life.part](), life.x, life.y, life.scale)
    return whole

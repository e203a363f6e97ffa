"""Where everything in the city stands. The ground is painted from this, and the map's layout is written from it.

The city is a grid of cells (i, j): i runs to the lower right and j to the lower left, with the command centre at (0, 0).
"""
from dataclasses import dataclass
from itertools import combinations

from drawing.iso import project

WIDTH, HEIGHT, APRON = 3072, 2048, 256  # the map in points, and the strip below it that only a zoom shows
HORIZON = 300                           # from the top
ORIGIN = (1970, 540)                    # of cell (0, 0) on the painted ground, y down; the first view is centred below it
CELL = 200                              # world units
SCALE = 1.1                             # points for each world unit
DENSITY = 1.6                           # pixels for each point of what stands on the map: its zoom when a building's screen is open


@dataclass(frozen=True)
class Plot:
    node: str
    structure: str  # a key of catalogue.STRUCTURES
    cell: tuple
    district: str
    is_slot: bool = True


def numbered(node, structure, district, *cells):
    return [Plot(f"ProjectNode_{node}{number}", structure, cell, district) for number, cell in enumerate(cells, 1)]


PLOTS = [
    Plot("ProjectNode_commandcenter", "command_centre", (0, 0), "civic"),
    Plot("ProjectNode_alliencehall", "embassy", (0, 1), "civic"),
    Plot("ProjectNode_warehouse", "depot", (1, 0), "civic"),
    Plot("ProjectNode_stargate", "stargate", (1, 1), "civic", False),  # the campaign's door, amid the first view
    Plot("ProjectNode_bar", "bar", (1, 2), "civic"),
    Plot("ProjectNode_research", "academy", (2, 1), "civic"),
    Plot("ProjectNode_activity", "activity_centre", (2, 2), "civic", False),
    Plot("ProjectNode_teleport", "teleport_station", (2, 3), "civic"),
    Plot("ProjectNode_airsupply", "air_supply", (3, 3), "civic"),
    Plot("ProjectNode_friend", "monument", (5, 2), "civic", False),
    Plot("ProjectNode_clone", "clone_centre", (-3, 3), "civic"),

    Plot("FileNode_deco_centerbbs", "notice_board", (2, -2), "port", False),
    Plot("ProjectNode_dock", "supply_dock", (2, -1), "port", False),
    Plot("ProjectNode_cargoship", "cargo_ship", (3, -1), "port"),
    Plot("ProjectNode_shop", "merchant_ship", (3, 0), "port", False),
    Plot("ProjectNode_tradecenter", "trade_centre", (2, 0), "port"),
    Plot("ProjectNode_amory", "armory", (2, 4), "port"),
    Plot("ProjectNode_workshop", "workshop", (3, 4), "port"),

    Plot("ProjectNode_radar", "radar", (1, -1), "fleet"),
    Plot("ProjectNode_defcenter", "defence_centre", (3, 5), "fleet"),
    Plot("ProjectNode_warhall", "war_hall", (2, 5), "fleet"),
    Plot("ProjectNode_supplycenter", "supply_centre", (-1, 1), "fleet"),
    Plot("ProjectNode_prison", "prison", (-2, 2), "fleet"),
    Plot("ProjectNode_shipyard_i", "interceptor_dock", (0, 2), "fleet"),
    Plot("ProjectNode_shipyard_f", "frigate_dock", (0, 3), "fleet"),
    Plot("ProjectNode_shipyard_c", "cruiser_dock", (0, 4), "fleet"),
    Plot("ProjectNode_shipyard_d", "destroyer_dock", (0, 5), "fleet"),
    *numbered("addon_", "dock_addon", "fleet", (-1, 2), (1, 3), (1, 4), (1, 5)),
    *numbered("cannon", "cannon", "fleet", (3, 2), (3, 1)),

    *numbered("repair", "repair_station", "repair", (1, 6), (0, 6), (2, 6), (-1, 6), (3, 6)),
    *numbered("gas", "gas_refinery", "gas", (3, 7), (2, 7), (3, 8), (2, 8), (2, 9)),
    *numbered("antimatter", "antimatter_collector", "antimatter", (1, 7), (0, 7), (1, 8), (0, 8), (-1, 7)),
    *numbered("crystal", "crystal_mine", "crystal", (5, 3), (5, 4), (6, 3), (6, 2), (7, 3)),
    *numbered("elec", "solar_plant", "solar", (5, 5), (6, 4), (6, 5), (5, 6), (7, 4)),
]

# The wall runs along j. The gate stands where the two sparks of its force field are flown.
GATE = Plot("ProjectNode_wall", "gate", (4.125, 1.5), "fleet")
GATE_REACH = 0.8    # cells on either side of the gate that its own picture covers
WALL_SEGMENTS = [(GATE.cell[0], GATE.cell[1] + side * (GATE_REACH + 0.5 + step)) for side, step in ((-1, 1), (-1, 0), *((1, n) for n in range(8)))]

AIRFIELD = [(i, j) for i in (-2, -1) for j in (3, 4, 5)]
AIRFIELD_CENTRE = (-1.5, 4)
PARKING = [(-2.18 + 0.34 * rank, 2.785 + 0.27 * file) for rank in range(5) for file in range(10)]

# A mining robot's way in world units from its mine's centre, by its number of points; the vein lies straight on.
ROBOT_WAYS = {5: [(-14, 58), (-14, 76), (70, 76), (70, 22), (82, 22)], 4: [(-14, 58), (-14, 76), (76, 76), (76, 40)], 3: [(-14, 58), (-14, 76), (52, 76)]}
ROBOT_WAY_POINTS = (5, 5, 5, 4, 3)  # of each crystal mine

# Rectangles around a plot's point as (left, bottom, right, top), y up.
TAP_AREA = (-84, -38, 84, 106)
LARGE_TAP_AREAS = {"command_centre": (-120, -38, 120, 190), "stargate": (-110, -38, 110, 160), "gate": (-130, -40, 130, 100)}
WALL_TAP_AREA = (-70, -10, 70, 70)
AIRFIELD_TAP_AREA = (-220, -90, 220, 110)
BUBBLE_AREA = (-36, 109, 36, 181)


def on_ground(cell, x=0, y=0, z=0):
    """A cell, or a world point in it, on the painted ground."""
    u, v = project(cell[0] * CELL + x, cell[1] * CELL + y, z)
    return ORIGIN[0] + u * SCALE, ORIGIN[1] + v * SCALE


def on_map(cell, x=0, y=0, z=0):
    """The same in the map's coordinates, y up."""
    u, v = on_ground(cell, x, y, z)
    return round(u), round(HEIGHT - v)


def plots_of(structure):
    return [plot for plot in PLOTS if plot.structure == structure]


def robot_way(mine):
    return ROBOT_WAYS[ROBOT_WAY_POINTS[plots_of("crystal_mine").index(mine)]]


def flight(dock):
    """The seven cells by which a new ship goes from its dock to the airfield."""
    i, j = dock.cell
    towards = 1 if j <= AIRFIELD_CENTRE[1] else -1
    return [(i + u, j + towards * v) for u, v in ((0.1, 0), (0.4, 0), (0.4, 0.4), (-0.1, 0.4), (-0.6, 0.4), (-0.6, 0.9), (-1, 0.9))]


def tap_area(plot):
    return LARGE_TAP_AREAS.get(plot.structure, TAP_AREA)


def overlapping_taps():
    """The pairs of things of which one would take the other's taps."""
    areas = [(plot.node, plot.cell, tap_area(plot)) for plot in PLOTS + [GATE]]
    areas += [(plot.node, plot.cell, BUBBLE_AREA) for plot in PLOTS if plot.is_slot and plot.structure not in LARGE_TAP_AREAS]
    areas += [(f"wall {number}", cell, WALL_TAP_AREA) for number, cell in enumerate(WALL_SEGMENTS, 1)]
    areas += [("airfield", AIRFIELD_CENTRE, AIRFIELD_TAP_AREA)]
    boxes = [(name, [edge + at for edge, at in zip(area, on_map(cell) * 2)]) for name, cell, area in areas]
    return [(first, second) for (first, a), (second, b) in combinations(boxes, 2)
            if first != second and a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]]

"""The layout of the city map, written from the plan."""
from xml.etree.ElementTree import Element, SubElement, indent, tostring

from art.city import plan
from art.city.buildings import foot
from art.city.civic import FLAGPOLE
from art.city.plan import on_map
from drawing.iso import project
from drawing.picture import Document

NEVER_RAISED = ("bar", "teleport_station", "cargo_ship")
PRODUCERS = ("crystal_mine", "solar_plant", "gas_refinery", "antimatter_collector")
LEVEL_SIGNS = {"command_centre": (96, -14), "gate": (-134, -54), "cannon": (-66, -14)}
LEVEL_SIGN = (66, -14)
FLIGHTS = {"navGun": "interceptor_dock", "navFrigate": "frigate_dock", "navCruiser": "cruiser_dock", "navDestroyer": "destroyer_dock"}
FLYING_HEIGHT, HOVERING_HEIGHT = 24, 4
FLAGSHIP_TAG = 974
GUIDE_MARKERS = {"Node_pos1": (1, 1), "Node_pos1_1": (1, 2), "Node_pos2": (2.5, 1.5), "Node_pos3": (1, 1)}


def add(parent, kind, name, point=(0, 0), **attributes):
    return SubElement(parent, kind, name=name, position="%d %d" % tuple(point), **attributes)


def add_area(parent, name, area, origin=(0, 0)):
    left, bottom, right, top = area
    return add(parent, "Panel", name, (origin[0] + left, origin[1] + bottom), anchor="0 0", size=f"{right - left} {top - bottom}",
               touch="true", swallow="false")


def add_still(parent, name, structure, variant, origin=(0, 0), **attributes):
    return add(parent, "Image", name, (origin[0], origin[1] - foot(structure)), anchor="0.5 0", frame=f"city_{structure}_{variant}.png", **attributes)


def add_life(parent, name, structure):
    return add(parent, "Armature", name, file=f"city_{structure}_1", play="idle", user="idle")


def add_slot(node, structure):
    if structure == "gate":
        add_still(node, "building", structure, 0)
        add_still(node, "building_broken", structure, 2, visible="false")
    else:
        add(node, "Image", "Image_slots", frame="city_plot_locked.png", visible="false")
        add_still(node, "building", structure, 1, visible="false")
        add_life(node, "building_ani", structure)
    if structure in PRODUCERS:
        add(node, "Armature", "building_ani_buff", file="city_boost", play="idle", user="idle", visible="false")
    if structure in ("armory", "workshop"):
        add(node, "Image", "Image_lock", (0, 44), frame="city_lock.png", visible="false")
    if structure == "workshop":
        add(node, "Image", "Image_icon", (0, 104), size="56", visible="false")
    if structure == "command_centre":
        x, y = project(*FLAGPOLE)
        flag = add(node, "Panel", "Panel_flag", (x * plan.SCALE + 1, -y * plan.SCALE - 2), anchor="0 1", size="32 24")
        SubElement(flag, "Image", name="Image_flag", size="32 24")
    if structure not in NEVER_RAISED:
        add(node, "Image", "building_lv", LEVEL_SIGNS.get(structure, LEVEL_SIGN), frame="city_level_sign.png")


def add_plots(root):
    actors = add(root, "Node", "Panel_actor")
    for plot in sorted(plan.PLOTS + [plan.GATE], key=lambda plot: sum(plot.cell)):
        node = add(actors, "Node", plot.node, on_map(plot.cell), user=plot.structure)
        if plot.is_slot:
            add_slot(node, plot.structure)
        else:
            add_life(node, "building_ani", plot.structure)
        add_area(node, "Panel_select", plan.tap_area(plot))
    for name in ("Image_fieldeff", "Image_fieldeff_0"):
        add(actors, "Image", name, on_map(plan.GATE.cell), frame="city_field_spark.png", blend="add", visible="false")
    add_area(actors, "Panel_fleetdetails", plan.AIRFIELD_TAP_AREA, on_map(plan.AIRFIELD_CENTRE))


def add_wall(root):
    wall = add(root, "Node", "Panel_actor_above")
    for number, cell in enumerate(plan.WALL_SEGMENTS, 1):
        panel = add_area(add(wall, "Node", f"wall_small{number}", on_map(cell)), "touchPanel", plan.WALL_TAP_AREA)
        origin = -plan.WALL_TAP_AREA[0], -plan.WALL_TAP_AREA[1]
        add_still(panel, "building", "wall", 0, origin)
        for damage in (1, 2, 3):
            add_still(panel, f"damaged{damage}", "wall", damage, origin, visible="false")


def add_points(parent, name, prefix, points):
    group = add(parent, "Node", name)
    for number, point in enumerate(points, 1):
        add(group, "Node", f"{prefix}{number}", point)


def add_traffic(root):
    traffic = add(root, "Node", "Panel_ship")
    flights, ways = add(traffic, "Node", "nav"), add(traffic, "Node", "mine_point")
    for name, dock in FLIGHTS.items():
        add_points(flights, name, "nav", [on_map(cell, z=FLYING_HEIGHT) for cell in plan.flight(*plan.plots_of(dock))])
    for mine in plan.plots_of("crystal_mine"):
        add_points(ways, mine.node, "nav", [on_map(mine.cell, x, y) for x, y in plan.robot_way(mine)])
    add_points(traffic, "stopPoint", "stop", [on_map(bay, z=HOVERING_HEIGHT) for bay in plan.PARKING])


def add_clip(parent, head, tracks):
    SubElement(parent, "Timeline").text = f"\nclip {head}\n" + "".join(f"  {track}\n" for track in tracks)


def add_story(root):
    """The guide's markers, and the flagship that its camera follows to the command centre."""
    story = add(root, "Node", "Node_tutorial")
    for name, cell in GUIDE_MARKERS.items():
        add(story, "Node", name, on_map(cell))
    # It comes down on the command centre, beyond the star gate that the first dialogue's view is centred on.
    home = plan.plots_of("command_centre")[0].cell
    (x, y), (end_x, end_y) = (on_map(cell, z=FLYING_HEIGHT * 3) for cell in (GUIDE_MARKERS["Node_pos2"], home))
    add(story, "Armature", "Ship_flag", (x + 360, y - 180), file="city_ship", play="cityship_laser_4", tag=str(FLAGSHIP_TAG), scale="1.8")
    add_clip(story, "tutorial_enter2 540", [f"Ship_flag move 0: 0 0  480: {end_x - x - 360:.0f} {end_y - y + 180:.0f} sineOut",
                                            "Ship_flag opacity 0: 0  40: 255  480: 255  540: 0"])


def fly_past():
    """A wing of interceptors crosses the first view of the guide."""
    root = Element("Node")
    x, y = on_map(GUIDE_MARKERS["Node_pos1"])
    wing = add(root, "Node", "Node_wing", (x - 420, y + 330))
    for number, place in enumerate(((0, 0), (-90, 0), (0, 46), (-180, 0), (0, 92)), 1):
        add(wing, "Armature", f"Ship_{number}", place, file="city_ship", play="cityship_gun_2", scale="1.3")
    add_clip(root, "tutorial_enter1 300", ["Node_wing move 0: 0 0  300: 1000 -500", "Node_wing opacity 0: 0  30: 255  260: 255  300: 0"])
    return root


def document(name, root):
    indent(root)
    return Document(f"ui/Scene/{name}.layout", tostring(root, encoding="unicode") + "\n")


def pictures():
    if clashes := plan.overlapping_taps():
        raise ValueError(f"these would take each other's taps: {clashes}")
    root = Element("Panel", size="fill")
    add(root, "Sprite", "ground", (0, -plan.APRON), anchor="0 0", frame="city_ground.png")
    add_plots(root)
    add_wall(root)
    add_traffic(root)
    add_story(root)
    yield document("citymap", root)
    yield document("main_anim1", fly_past())

"""The pictures of the city's structures and of the parts that move on them."""
from art.city import wall
from art.city.catalogue import STRUCTURES, stages
from art.city.parts import PARTS
from art.city.plan import DENSITY, SCALE
from drawing.iso import Scene
from drawing.measure import bounds
from drawing.picture import Picture, trimmed

FOOT = 64   # points from a structure's origin down to the lower edge of its picture, which is centred on the origin
DEEP_FEET = {"command_centre": 76, "stargate": 72, "gate": 104, "wall": 72}


def foot(name):
    return DEEP_FEET.get(name, FOOT)


def standing(name, variant, scene, sheet):
    scaled = Scene().place(scene, scale=SCALE)
    left, top, right, _ = bounds(scaled)
    half = max(-left, right)
    return Picture(f"city_{name}_{variant}.png", scaled.svg(-half, top, 2 * half, foot(name) - top), density=DENSITY, sheet=sheet)


def pictures():
    for name, draw in STRUCTURES.items():
        for stage in stages(name):
            yield standing(name, stage, draw(stage), f"stage{stage}" if len(stages(name)) > 1 else "")
    for damage in range(4):
        yield standing("gate", damage, wall.gate(damage), "ruins" if damage else "")
        yield standing("wall", damage, wall.segment(damage), "ruins" if damage else "")
    for name, draw in PARTS.items():
        yield trimmed(f"city_part_{name}.png", Scene().place(draw(), scale=SCALE), density=DENSITY)

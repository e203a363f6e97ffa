"""How far a scene reaches, so that its picture can be cut close."""
import math
import re
from xml.etree import ElementTree

GLOW_REACH = 0.85   # beyond this share of its radius a glow cannot be seen


def numbers(text):
    return [float(number) for number in re.findall(r"-?[\d.]+(?:e-?\d+)?", text)]


def matrix(kind, values):
    if kind == "translate":
        return 1, 0, 0, 1, *values
    if kind == "scale":
        return values[0], 0, 0, values[-1], 0, 0
    if kind == "rotate":
        cos, sin = math.cos(math.radians(values[0])), math.sin(math.radians(values[0]))
        return cos, sin, -sin, cos, 0, 0
    return values


def extremes(element, glow_reach):
    """Points that enclose the element. Clipped groups, and paths with other than plain absolute steps, are taken to lie within the rest."""
    if "clip-path" in element.attrib:
        return []
    if element.tag == "ellipse":
        x, y, rx, ry = (float(element.get(name, 0)) for name in ("cx", "cy", "rx", "ry"))
        reach = 1 if "stroke" in element.attrib or "fill-opacity" not in element.attrib else glow_reach
        points = [(x + rx * reach * math.cos(i * math.pi / 8), y + ry * reach * math.sin(i * math.pi / 8)) for i in range(16)]
    else:
        path = element.get("d", "")
        flat = numbers(path if re.fullmatch(r"[MLCQZ\d\s.,-]+", path) else element.get("points", ""))
        points = list(zip(flat[::2], flat[1::2])) + [point for child in element for point in extremes(child, glow_reach)]
    for kind, values in reversed(re.findall(r"(\w+)\(([^)]*)\)", element.get("transform", ""))):
        a, b, c, d, e, f = matrix(kind, numbers(values))
        points = [(a * x + c * y + e, b * x + d * y + f) for x, y in points]
    return points


def bounds(scene, margin=4, glow_reach=GLOW_REACH):
    """Whole numbers: left, top, right, bottom. The margin leaves room for strokes and soft shadows."""
    xs, ys = zip(*extremes(ElementTree.fromstring(f"<g>{scene.markup()}</g>"), glow_reach))
    return math.floor(min(xs) - margin), math.floor(min(ys) - margin), math.ceil(max(xs) + margin), math.ceil(max(ys) + margin)

"""The bars, plates and rings of the display that lies over the base and the world map."""
from drawing.iso import ALERT, AMBER, CYAN, GOLD, INK, LIME, Scene, inset, tone
from drawing.picture import Picture, centred

NAVY = ["#2c477f", "#172a58", "#0e1a3d"]
NIGHT = ["#060a1cf0", "#101c42f0"]
RIM = ["#c3d6f2", "#62799f", "#2b3a60"]


def cut_box(width, height, cut, margin=1):
    left, top, right, bottom = margin, margin, width - margin, height - margin
    return [(left + cut, top), (right - cut, top), (right, top + cut), (right, bottom - cut), (right - cut, bottom),
            (left + cut, bottom), (left, bottom - cut), (left, top + cut)]


def edge(colour, width=1.2, opacity=1):
    return f'stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}" stroke-linejoin="round"'


def picture(name, scene, width, height, **options):
    return Picture(f"{name}.png", scene.svg(0, 0, width, height), **options)


def band(s, top, width, height, fill):
    s.polygon([(0, top), (width, top), (width, top + height), (0, top + height)], fill)


def top_bar():
    s = Scene()
    band(s, 104, 48, 10, s.gradient([INK + "90", INK + "00"]))
    band(s, 0, 48, 101, s.gradient(NAVY))
    band(s, 99, 48, 7, INK)
    band(s, 100, 48, 4.5, s.gradient(RIM))
    return picture("hud_top_bar", s, 48, 114, insets=(8, 0, 8, 0))


def light():
    s = Scene()
    s.strip([(8, 8), (40, 8)], CYAN, 2)
    return picture("hud_light", s, 48, 16, insets=(16, 0, 16, 0))


def portrait_plate():
    s = Scene()
    outline = [(-6, -6), (120, -6), (120, 120), (100, 140), (-6, 140)]
    s.polygon(outline, s.gradient(["#35528f", "#1b3064", "#101d44"]), edge(INK, 5))
    s.polygon(outline, "none", edge(s.gradient(RIM[:2]), 2))
    return picture("hud_portrait_plate", s, 124, 144)


def portrait_rim():
    s = Scene()
    outline = cut_box(108, 108, 10, 3)
    s.polygon(outline, "none", edge(INK, 6))
    s.polygon(outline, "none", edge(s.gradient([tone(GOLD, level) for level in (0.95, 0.7, 0.5)]), 3))
    return picture("hud_portrait_rim", s, 108, 108)


def pill(name, fill, rim):
    s = Scene()
    s.polygon(cut_box(40, 26, 7), s.gradient(fill), edge(rim))
    return picture(name, s, 40, 26, insets=(10, 10, 10, 10))


def strip(name, fill, rim):
    s = Scene()
    outline = cut_box(72, 56, 11, 2)
    s.polygon(outline, s.gradient(fill), edge(INK, 3.5, 0.7))
    s.polygon(outline, "none", edge(rim, 1.4))
    s.line(inset(outline, 3)[:2], "#ffffff", 1, 0.14)
    return picture(name, s, 72, 56, insets=(16, 16, 16, 16))


def home_tab():
    s = Scene()
    s.polygon([(0, 5), (120, 5), (142, 27), (142, 100), (0, 100)], s.gradient(["#5f8fd0", "#35568f", "#22386c"]))
    s.line([(0, 5), (120, 5), (142, 27), (142, 100)], INK, 4)
    s.strip([(0, 4), (120, 4), (142, 26), (142, 100)], CYAN, 1.5)
    return picture("hud_home_tab", s, 148, 100, insets=(8, 0, 36, 0))


def name_plate():
    s = Scene()
    s.polygon([(1, 2), (62, 2), (78, 20), (62, 38), (1, 38)], s.gradient(["#113a5cf4", "#081a36f4"]), edge(CYAN, 1.2, 0.7))
    s.strip([(61, 9), (71, 20), (61, 31)], CYAN, 1.4)
    return picture("hud_name_plate", s, 80, 40, insets=(8, 0, 26, 0))


def tail():
    """Under a "hud_strip", it makes a speech bubble of it."""
    s = Scene()
    s.polygon([(2, 0), (22, 0), (12, 13)], "#0e1a3d")
    s.line([(2, 2), (12, 13), (22, 2)], "#6c8cc8", 1.4)
    return picture("hud_tail", s, 24, 16)


def ring(name, colour, width, dashes="none"):
    s = Scene()
    for spread, opacity in ((2, 0.2), (1, 1)):
        s.add(f'<circle r="33" fill="none" stroke="{colour}" stroke-width="{width * spread}" stroke-opacity="{opacity}" '
              f'stroke-dasharray="{dashes}"/>')
    return centred(f"{name}.png", s, 76)


def alarm_mask():
    s = Scene()
    clear = [ALERT + "00"] * 6
    s.polygon([(0, 0), (128, 0), (128, 128), (0, 128)], s.gradient([ALERT + "b0", ALERT + "38", *clear, ALERT + "38", ALERT + "b0"]))
    s.polygon([(0, 0), (128, 0), (128, 128), (0, 128)],
              s.gradient([ALERT + "b0", ALERT + "38", *clear, ALERT + "38", ALERT + "b0"], 'x2="1" y2="0"'))
    return picture("hud_alarm_mask", s, 128, 128, density=1)


def pictures():
    yield from (top_bar(), light(), portrait_plate(), portrait_rim(), home_tab(), name_plate(), tail(), alarm_mask())
    yield pill("hud_pill", NIGHT, "#4f6ca8")
    yield pill("hud_pill_gold", ["#4a2a0cf4", "#1e1006f4"], AMBER)
    yield strip("hud_strip", ["#1d3466fa", "#0e1a3dfa"], "#6c8cc8")
    yield strip("hud_strip_done", ["#14604af4", "#0a2c30f4"], LIME)
    yield ring("wm_map_jdt01c", LIME, 4.5)
    yield ring("wm_map_jdt01d", AMBER, 4.5)
    yield ring("hud_builder_dial", CYAN, 1.5, "9 8.28")

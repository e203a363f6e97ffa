"""The bitmap fonts of the city map."""
from drawing.fonts import bitmap_font
from drawing.iso import GLASS, GOLD, GREEN, HULL, VIOLET


def pictures():
    yield from bitmap_font("battle/font/building_lv", "0123456789", 19, HULL)
    for building_type, material in enumerate((GLASS, GOLD, GREEN, VIOLET), 1):
        yield from bitmap_font(f"battle/font/rescollect_num{building_type}", "0123456789+,.KM", 30, material)

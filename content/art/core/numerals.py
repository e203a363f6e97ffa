"""The digits of the pooled labels: levels on the world map, and VIP levels."""
from drawing.fonts import bitmap_font
from drawing.iso import GOLD, HULL


def pictures():
    # A base's level, at the scale its plate is drawn, stands 16 points high on the screen at zoom 1.
    yield from bitmap_font("battle/font/worldmap_baselv", "0123456789", 34, HULL)
    yield from bitmap_font("ui/Font/vip_num", "0123456789", 24, GOLD)

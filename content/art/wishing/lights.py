"""The lights that flare over a resource's panel when a wish for it comes multiplied."""
from drawing.iso import Scene
from drawing.picture import Picture

COLOURS = {"crystal": "#4fe3ff", "elec": "#ffc247", "gas": "#86ff6b", "antimatter": "#ee6bff"}
SIZE = 240


def light(colour):
    s = Scene()
    c = SIZE / 2
    s.add(f'<defs><radialGradient id="l"><stop offset="0" stop-color="#ffffff"/>'
          f'<stop offset="0.25" stop-color="{colour}" stop-opacity="0.85"/>'
          f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient></defs>')
    for turn in range(0, 360, 30):
        s.add(f'<polygon points="{c},{c} {c - 9},{c - 112} {c + 9},{c - 112}" fill="{colour}" fill-opacity="0.35" '
              f'transform="rotate({turn} {c} {c})"/>')
    s.add(f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#l)"/>')
    return s


def pictures():
    for word, colour in COLOURS.items():
        yield Picture(f"wishing_light_{word}.png", light(colour).svg(0, 0, SIZE, SIZE), density=1)

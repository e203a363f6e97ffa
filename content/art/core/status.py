"""The pictures of waiting and of warning."""
from drawing.iso import CYAN, GOLD, INK, RED, STEEL, Scene
from drawing.picture import centred

SPOKES = 12     # the blocker turns its spinner by one of them at a time


def spinner():
    s = Scene()
    s.add(f'<circle r="44" fill="{INK}" fill-opacity="0.72" stroke="#3a5b9e" stroke-width="2"/>')
    for spoke in range(SPOKES):
        s.add(f'<path d="M-2.5 -19 L-4 -35 L4 -35 L2.5 -19 Z" fill="{CYAN}" fill-opacity="{(1 - spoke / SPOKES) ** 2:.2f}" '
              f'transform="rotate({-spoke * 360 / SPOKES})"/>')
    return s


def warning():
    s = Scene()
    s.relief([(-4, -31), (4, -31), (34, 22), (30, 29), (-30, 29), (-34, 22)], GOLD, bevel=4)
    s.add('<path d="M-4.5 -13 H4.5 L3 9 H-3 Z M-3.5 13 H3.5 V20 H-3.5 Z" fill="#4a1f00"/>')
    return s


def no_signal():
    s = Scene()
    for step in range(4):
        left, top = -58 + step * 30, 22 - step * 22
        s.relief([(left, top + 6), (left + 6, top), (left + 24, top), (left + 24, 48), (left, 48)],
                 STEEL if step else RED, bevel=3, shift=0.2 if step else 0)
    arm = [(8, 0), (21, 13), (13, 21)]
    cross = [(x * cos - y * sin - 34, x * sin + y * cos - 26) for cos, sin in ((1, 0), (0, 1), (-1, 0), (0, -1))
             for x, y in arm]
    s.relief(cross, RED, bevel=2)
    return s


def pictures():
    yield centred("icon_no_signal.png", no_signal(), 128)
    yield centred("spinner.png", spinner(), 96)
    yield centred("icon_warning.png", warning(), 72)

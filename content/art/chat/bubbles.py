"""The glass bubbles of chat, the frames of its portraits and its small marks."""
from drawing import objects as o
from drawing.iso import BLUE, GLASS, GOLD, HULL, INK, IRON, RED, STEEL, Scene, ngon, rect
from drawing.picture import Picture, centred, fitted

NAVY = ("#070b20", "#0d1737", "#1d3466", "#3b5b9e", "#9db4dc")
OWN = ("#061a3d", "#0d3a78", "#1a6fc4", "#2fa2f5", "#bfe2ff")
LIST = "#080f28"
AMBER = ("#1e0d05", "#3d1f0a", "#6b3a10", "#94601c", "#ffcd4a")


def bubble(name, width, height, insets, body, edge, tail_left, rim=None):
    """A cut-cornered pane whose tail points up towards the speaker's portrait."""
    s = Scene()
    cut = 9
    left, right = (14, width - 2) if tail_left else (2, width - 14)
    outline = [(left + cut, 2), (right, 2), (right, height - 2 - cut), (right - cut, height - 2), (left, height - 2),
               (left, 2 + cut)]
    if tail_left:
        outline = [(2, 6), (left + cut + 4, 2)] + outline[1:] + [(left, 22)]
    else:
        outline = outline[:1] + [(width - 2, 6), (right, 22)] + outline[2:]
    fill = s.gradient([body[3], body[2], body[1]])
    s.polygon(outline, fill, f'fill-opacity=".88" stroke="{INK}" stroke-width="1.5"')
    s.polygon(outline, "none", f'stroke="{edge}" stroke-width="1.2" stroke-opacity=".9" transform="translate(0 0.8)"')
    s.line([(left + cut + 2, 5), (right - 3, 5)], "#ffffff", 1.2, 0.35)
    if rim:
        s.line([(left + 1.5, 2 + cut), (left + 1.5, height - 4)], rim, 3)
        s.line([(left + cut, height - 3.5), (right - cut, height - 3.5)], rim, 2, 0.8)
    return Picture(name, s.svg(0, 0, width, height), insets=insets)


def frame(name, material):
    """A ring that lies over the portrait, hiding the corners of its square in the colour of the list behind."""
    s = Scene()
    outline = ngon(0, 0, 48, 8)
    square = [(-49, -49), (49, -49), (49, 49), (-49, 49)]
    mat = " ".join("M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in ring) + " Z" for ring in (square, outline))
    s.add(f'<path d="{mat}" fill="{LIST}" fill-rule="evenodd"/>')
    o.tube(s, outline + outline[:1], material, 6)
    return centred(name, s, 105)


def pictures():
    # Left, top, right, bottom; the middle that stretches is what the interface's settings say of each bubble.
    yield bubble("chat_dhk02a.png", 100, 60, (10, 30, 21, 22), OWN, "#8fd4ff", tail_left=False)
    yield bubble("chat_dhk02ab.png", 100, 60, (25, 30, 6, 22), NAVY, "#5f86c8", tail_left=True)
    yield bubble("chat_dhk02c.png", 100, 60, (25, 30, 6, 22), AMBER, "#ffe08a", tail_left=True)
    yield bubble("chat_dhk02d.png", 80, 50, (55, 25, 16, 20), NAVY, "#ffcd4a", tail_left=True, rim="#ffcd4a")

    yield frame("chat_headbjk02.png", GLASS)
    yield frame("chat_headbjk03.png", GOLD)

    vip = o.plate(ngon(0, 0, 30, 4, 0), GOLD, 2.5)
    vip.place(fitted(o.crown(HULL), 34), 0, 1)
    yield centred("chat_anxtb03.png", fitted(vip, 34), 36)
    yield centred("chat_anxtb01B.png", fitted(o.gear(STEEL[1:] + HULL[3:4]), 30), 32)

    for name, lit in (("chat_an08a.png", True), ("chat_an08b.png", False)):
        s = o.plate(ngon(0, 0, 30, 8), BLUE if lit else IRON, 3)
        s.place(fitted(o.world(GLASS if lit else STEEL), 40), 0, 0)
        yield centred(name, s, 64)

    yield centred("areamap_xtb07.png", fitted(o.pin(), 52), 56)

    pill = Scene()
    pill.polygon([(10, 1), (70, 1), (79, 10), (79, 21), (70, 30), (10, 30), (1, 21), (1, 10)], NAVY[1],
                 f'fill-opacity=".8" stroke="{NAVY[3]}" stroke-width="1.2"')
    yield Picture("chat_time_pill.png", pill.svg(0, 0, 80, 31), insets=(14, 10, 14, 10))

"""The flags of the nations table, from Debian's iso-flags-svg, and those that are no country's."""
import base64
import re

from drawing.iso import BLUE, GOLD, HULL, INK, STEEL, TEAL, Scene, ngon, rect, turned
from drawing.objects import arc
from drawing.picture import centred, read_text

WIDTH, HEIGHT = 56, 42
FIELD = rect(0, 0, WIDTH, HEIGHT)


def national(code):
    s, svg = Scene(), read_text(f"/usr/share/iso-flags-svg/country-4x3/{code.lower()}.svg")
    s.add(f'<image x="{-WIDTH / 2}" y="{-HEIGHT / 2}" width="{WIDTH}" height="{HEIGHT}" preserveAspectRatio="none" '
          f'href="data:image/svg+xml;base64,{base64.b64encode(svg.encode()).decode()}"/>')
    return s


def halved(first, second):
    """For a language of two countries."""
    s = national(second)
    s.clip([(-WIDTH / 2, -HEIGHT / 2), (WIDTH / 2, -HEIGHT / 2), (-WIDTH / 2, HEIGHT / 2)])
    s.place(national(first))
    s.add("</g>")
    s.line([(WIDTH / 2, -HEIGHT / 2), (-WIDTH / 2, HEIGHT / 2)], "#ffffff", 1.2)
    return s


def united():
    s = Scene()
    s.polygon(FIELD, "#4b92db")
    for across, down in ((1, 1), (0.45, 1), (1, 0.01), (0.01, 1)):
        s.line([(x * across, y * down - 1) for x, y in arc(10, 0, 360)], "#ffffff", 1.1)
    for turn in range(55, 180, 20):
        for side in (-1, 1):
            s.line(turned([(side * 1.5, -14), (-side * 2, -16.5)], side * turn, 0, -1), "#ffffff", 2.2)
    return s


def atoll():
    s = Scene()
    s.polygon(FIELD, BLUE[1])
    s.polygon(ngon(0, 0, 11, 24), TEAL[3], f'stroke="{GOLD[3]}" stroke-width="4"')
    s.line([(-WIDTH / 2, 17), (WIDTH / 2, 17)], "#ffffff", 2)
    return s


def stateless():
    s = Scene()
    s.polygon(FIELD, STEEL[2])
    s.line(arc(11, -45, 315) + turned([(0, 11)], -45), HULL[2], 2.6)
    return s


def finished(flag):
    flag.polygon(FIELD, flag.gradient(["#ffffff38", "#ffffff00", INK + "00", INK + "40"]), f'stroke="{INK}" stroke-width="2"')
    return flag


def pictures():
    ours = {"UN": united(), "CP": atoll(), "NONE": stateless(), "GbUs": halved("US", "GB"), "BrPr": halved("PT", "BR")}
    codes = re.findall(r"^[A-Z]+$", read_text("content/tables/common/nation_flags.sheet"), re.MULTILINE)
    for code, flag in ({code: national(code) for code in codes if code not in ours} | ours).items():
        yield centred(f"{code}.png", finished(flag), WIDTH, HEIGHT)

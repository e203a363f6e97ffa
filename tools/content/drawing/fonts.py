"""Bitmap fonts: the game's own type with a gradient and a dark outline, for figures that change often."""
from pathlib import PurePosixPath
from xml.sax.saxutils import escape

from drawing.iso import INK, Scene
from drawing.picture import Document, centred

ADVANCE = 0.62  # in ems, as are the exceptions
ADVANCES = {",": 0.28, ".": 0.28, ":": 0.3, " ": 0.3, "-": 0.42, "/": 0.44, "%": 0.9, "M": 0.9, "W": 0.95}
CAP_HEIGHT = 0.65


def lettering(text, size, material):
    """Centred on the origin."""
    s = Scene()
    fill = s.gradient([material[4], material[4], material[3]])
    s.add(f'<text y="{size * CAP_HEIGHT / 2:.1f}" font-family="Play" font-weight="bold" font-size="{size}" text-anchor="middle" fill="{fill}" '
          f'stroke="{INK}" stroke-width="{size / 7:.1f}" stroke-linejoin="round" paint-order="stroke">{escape(text)}</text>')
    return s


def bitmap_font(path, characters, size, material):
    """A picture of each character, and the font's file."""
    height, lines = round(size * 1.2), []
    for character in characters:
        advance, frame = round(size * ADVANCES.get(character, ADVANCE)), f"font_{PurePosixPath(path).name}_{ord(character)}.png"
        lines.append(f"glyph {ord(character)} {advance}" + ("" if character == " " else f" {frame}"))
        if character != " ":
            yield centred(frame, lettering(character, size, material), advance + round(size / 3), height)
    yield Document(f"{path}.font", f"height {height}\n" + "".join(line + "\n" for line in lines))

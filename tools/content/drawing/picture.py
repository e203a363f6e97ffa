"""What a generator yields, and how it reads the files that it depends on."""
from dataclasses import dataclass

from context import ROOT
from drawing.iso import Scene
from drawing.measure import bounds

files_read = set()


@dataclass(frozen=True)
class Picture:
    """A named frame. The width and height of its SVG are its size in points."""
    name: str
    svg: str
    insets: tuple = ()      # nine-slice: left, top, right, bottom, in points
    density: float = 2      # pixels per point
    sheet: str = ""         # pictures of one folder that give the same name here are packed, and so loaded, together
    alone: bool = False     # a texture of its own: for large pictures, and for those that are repeated
    jpeg: bool = False      # opaque; implies alone


@dataclass(frozen=True)
class Document:
    """A text resource that must agree with the pictures, such as a layout of their positions."""
    path: str               # in the resource folder
    text: str


def centred(name, scene, width, height=None, **options):
    """A picture of the scene with its origin in the middle."""
    height = height or width
    return Picture(name, scene.svg(-width / 2, -height / 2, width, height), **options)


def read_text(path):
    """Reads a file (relative to the project, or absolute); the generator runs again whenever the file changes."""
    files_read.add(ROOT / path)
    return (ROOT / path).read_text(encoding="utf-8")


def trimmed(name, scene, **options):
    """A picture just large enough for the scene, with its origin in the middle."""
    left, top, right, bottom = bounds(scene)
    return centred(name, scene, 2 * max(-left, right), 2 * max(-top, bottom), **options)


def fitted(scene, width, height=None, glow_reach=0.62):
    """The scene moved and scaled to fill a box around the origin. The faint rim of a glow may lie outside."""
    left, top, right, bottom = bounds(scene, 1, glow_reach)
    scale = min(width / (right - left), (height or width) / (bottom - top))
    return Scene().place(scene, -scale * (left + right) / 2, -scale * (top + bottom) / 2, round(scale, 4))

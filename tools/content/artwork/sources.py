"""Finds the pictures of a folder: its SVG files, and what its generators yield.

A generator runs in a process of its own (this module is that program), which tells us every file it depended on.
"""
import functools
import importlib
import json
import os
import re
import subprocess
import sys
import zlib
from dataclasses import asdict, dataclass, field
from pathlib import Path

from artwork.store import ArtError, Store
from context import ROOT, digest
from drawing.picture import Document, Picture, files_read

TOOLS = Path(__file__).resolve().parents[1]
LARGEST_PACKED_AREA = 768 * 1024    # pixels; anything larger would only crowd a sheet
LARGEST_PACKED_SIDE = 2040
LARGEST_SIDE = 4096


@dataclass(frozen=True)
class Frame:
    """A picture that is ready to be rendered."""
    name: str
    origin: str     # the file that it came from
    svg: str        # key of the compressed SVG in the store
    width: int      # pixels
    height: int
    density: float
    insets: list
    sheet: str
    alone: bool
    jpeg: bool


@dataclass
class Harvest:
    """What one source file gave."""
    frames: list = field(default_factory=list)
    documents: dict = field(default_factory=dict)   # path in the resources: key in the store


def shown(path):
    return str(path.relative_to(ROOT) if path.is_relative_to(ROOT) else path)


def root_attributes(svg, origin):
    tag = re.search(r"<svg\b[^>]*>", svg)
    if not tag:
        raise ArtError(f"{origin}: not an SVG picture")
    return dict(re.findall(r'([\w:-]+)="([^"]*)"', tag[0]))


def frame_of(picture, origin, store):
    def refuse(reason):
        raise ArtError(f"{origin}: {picture.name} {reason}")

    if not re.fullmatch(r"([\w-]+/)*\w[\w.@%+ -]*\.(png|jpg)", picture.name):
        refuse("is no frame name (a word or a path that ends in .png or .jpg)")
    attributes = root_attributes(picture.svg, origin)
    try:
        points = float(attributes["width"]), float(attributes["height"])
    except (KeyError, ValueError):
        refuse("needs a plain width and height")
    width, height = (round(side * picture.density) for side in points)
    if min(width, height) < 1 or max(width, height) > LARGEST_SIDE:
        refuse(f"would be {width} x {height} pixels; a side is 1 to {LARGEST_SIDE}")
    insets = list(picture.insets)
    if insets and (len(insets) != 4 or insets[0] + insets[2] >= points[0] or insets[1] + insets[3] >= points[1]):
        refuse("needs four insets that leave a middle to stretch")
    large = width * height > LARGEST_PACKED_AREA or max(width, height) > LARGEST_PACKED_SIDE
    return Frame(picture.name, origin, store.keep(zlib.compress(picture.svg.encode(), 1)), width, height, picture.density,
                 insets, picture.sheet, picture.alone or picture.jpeg or large, picture.jpeg)


def read_svg(path, store):
    svg = path.read_text(encoding="utf-8")
    options = root_attributes(svg, shown(path))
    picture = Picture(options.get("data-name", path.stem + ".png"), svg,
                      insets=tuple(map(float, options.get("data-insets", "").split())),
                      density=float(options.get("data-density", 2)), sheet=options.get("data-sheet", ""),
                      alone=options.get("data-alone") == "true", jpeg=options.get("data-jpeg") == "true")
    return Harvest([frame_of(picture, shown(path), store)])


@functools.cache
def file_digest(name):
    path = ROOT / name
    return digest(path.read_bytes()) if path.is_file() else None


def run_generator(path, store):
    """The generator's text leads to the list of files it last read, and their contents lead to its result."""
    inputs_key = digest("inputs", shown(path), path.read_bytes())

    def result_key():
        return digest("result", inputs_key, [(name, file_digest(name)) for name in json.loads(store.get(inputs_key))])

    if store.has(inputs_key) and store.has(key := result_key()):
        result = json.loads(store.get(key))
    else:
        run = subprocess.run([sys.executable, "-B", "-m", "artwork.sources", path, store.folder], capture_output=True, text=True,
                             env=os.environ | {"PYTHONPATH": f"{TOOLS}{os.pathsep}{path.parents[2]}", "PYTHONHASHSEED": "0"})
        if run.returncode:
            raise ArtError(f"{shown(path)} failed:\n{run.stderr.rstrip()}")
        result = json.loads(run.stdout.splitlines()[-1])
        store.put(inputs_key, json.dumps(result["inputs"]).encode())
        store.put(digest("result", inputs_key, [(name, file_digest(name)) for name in result["inputs"]]), json.dumps(result).encode())
    return Harvest([Frame(**frame) for frame in result["frames"]], result["documents"])


def source_files(folder):
    generators = [path for path in folder.glob("*.py") if b"\ndef pictures(" in b"\n" + path.read_bytes()]
    return sorted([*folder.rglob("*.svg"), *generators])


def harvest(path, store):
    return read_svg(path, store) if path.suffix == ".svg" else run_generator(path, store)


def generate(path, store):
    result = Harvest()
    for made in importlib.import_module(".".join(path.with_suffix("").parts[-3:])).pictures():
        if isinstance(made, Document):
            result.documents[made.path] = store.keep(made.text.encode())
        else:
            result.frames.append(frame_of(made, shown(path), store))
    modules = {Path(file) for module in list(sys.modules.values()) if (file := getattr(module, "__file__", None))}
    ours = {file for file in modules if file.is_relative_to(TOOLS) or file.is_relative_to(path.parents[2])}
    print("\n" + json.dumps(asdict(result) | {"inputs": sorted(map(shown, ours | files_read))}))


if __name__ == "__main__":
    try:
        generate(Path(sys.argv[1]), Store(sys.argv[2]))
    except ArtError as error:
        sys.exit(str(error))

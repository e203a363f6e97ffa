"""Packs frames into sheets."""
from dataclasses import dataclass
from itertools import groupby
from pathlib import PurePosixPath

from artwork import raster
from context import digest

SIDE = 2048
PADDING = 2     # pixels around a frame that repeat its edge, so that filtering never reads a neighbour


@dataclass
class Sheet:
    path: str       # in the resource folder
    width: int
    height: int
    placed: list    # (frame, x, y)
    padding: int

    def key(self):
        return digest("sheet", PurePosixPath(self.path).suffix, self.width, self.height, self.padding, raster.JPEG_QUALITY,
                      [(raster.pixels_key(frame), x, y) for frame, x, y in self.placed])

    def index_lines(self):
        yield f"sheet {self.path} {self.width} {self.height} {self.placed[0][0].density:g}"
        for frame, x, y in sorted(self.placed, key=lambda entry: entry[0].name):
            yield " ".join(["frame", frame.name, *(f"{n:g}" for n in (x, y, frame.width, frame.height, *frame.insets))])

    def compose(self, store):
        canvas, pad = bytearray(self.width * self.height * 4), self.padding
        for frame, x, y in self.placed:
            pixels, pitch = raster.pixels_of(frame, store), frame.width * 4
            for line in range(-pad, frame.height + pad):
                start = min(max(line, 0), frame.height - 1) * pitch
                row = pixels[start:start + pitch]
                at = ((y + line) * self.width + x - pad) * 4
                canvas[at:at + pitch + pad * 8] = row[:4] * pad + row + row[-4:] * pad
        encode = raster.encode_jpeg if self.path.endswith(".jpg") else raster.encode_png
        store.put(self.key(), encode(canvas, self.width, self.height))


class Skyline:
    """A sheet being filled: the lower edge of what is placed, as runs of (x, y) that each reach to the next."""

    def __init__(self, width):
        self.width, self.runs, self.placed = width, [(0, 0)], []

    def place(self, frame):
        width, height = frame.width + 2 * PADDING, frame.height + 2 * PADDING
        y, x = min((max(v for u, v in self.runs[i:] if u < x + width), x) for i, (x, _) in enumerate(self.runs) if x + width <= self.width)
        if y + height > SIDE:
            return False
        resumed = [v for u, v in self.runs if u <= x + width][-1]
        self.runs = ([run for run in self.runs if run[0] < x] + [(x, y + height), (x + width, resumed)]
                     + [run for run in self.runs if run[0] > x + width])
        self.runs = [next(level) for _, level in groupby(self.runs, key=lambda run: run[1])]
        self.placed.append((frame, x + PADDING, y + PADDING))
        return True

    def sheet(self, path):
        return Sheet(path, max(x + frame.width for frame, x, _ in self.placed) + PADDING,
                     max(y + frame.height for frame, _, y in self.placed) + PADDING, self.placed, PADDING)


def pack(frames, stem):
    """As few sheets as hold the frames, which share one density."""
    area = sum((frame.width + 2 * PADDING) * (frame.height + 2 * PADDING) for frame in frames)
    width = min(SIDE, max(round(area ** 0.5 * 1.4), max(frame.width for frame in frames) + 2 * PADDING))
    skylines = []
    for frame in sorted(frames, key=lambda frame: (-frame.height, -frame.width, frame.name)):
        if not any(skyline.place(frame) for skyline in skylines):
            skylines.append(Skyline(width))
            skylines[-1].place(frame)
    return [skyline.sheet(f"{stem}.{number}.png" if number else f"{stem}.png") for number, skyline in enumerate(skylines)]


def sheets_of(feature, frames):
    sheets, groups = [], {}
    for frame in frames:
        if frame.alone:
            path = f"art/{feature}/{PurePosixPath(frame.name).with_suffix('.jpg' if frame.jpeg else '.png')}"
            sheets.append(Sheet(path, frame.width, frame.height, [(frame, 0, 0)], 0))
        else:
            groups.setdefault((frame.sheet, frame.density), []).append(frame)
    for (name, density), group in sorted(groups.items()):
        sheets += pack(group, f"art/{feature}{'.' if name else ''}{name}@{density:g}x")
    return sheets

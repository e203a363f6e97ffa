#!/usr/bin/env python3
"""Shows the pictures of an art folder side by side with their names, without building anything else."""
import argparse
import base64
import os
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from artwork import pipeline, raster, sources
from artwork.store import ArtError, Store
from context import CONTENT

GAP, CAPTION, LETTER = 8, 14, 5.6   # pixels


def lay_out(frames, zoom, page_width):
    """Rows of (frame, x, y, width, height), and the page's height."""
    cells, x, y, bottom = [], GAP, GAP, 0
    for frame in frames:
        scale = min(zoom / frame.density, (page_width - 2 * GAP) / frame.width)
        width, height = round(frame.width * scale), round(frame.height * scale)
        room = max(width, round(len(Path(frame.name).stem) * LETTER))
        if x > GAP and x + room + GAP > page_width:
            x, y = GAP, bottom
        cells.append((frame, x + (room - width) // 2, y, width, height))
        x, bottom = x + room + GAP, max(bottom, y + height + CAPTION + GAP)
    return cells, bottom


def page(frames, store, zoom, width, background):
    cells, height = lay_out(frames, zoom, width)
    body = [f'<rect width="{width}" height="{height}" fill="{background}"/>']
    for frame, x, y, w, h in cells:
        png = base64.b64encode(raster.encode_png(raster.pixels_of(frame, store), frame.width, frame.height)).decode()
        body.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#fff" fill-opacity=".05"/>'
                    f'<image x="{x}" y="{y}" width="{w}" height="{h}" href="data:image/png;base64,{png}"/>'
                    f'<text x="{x + w / 2}" y="{y + h + 11}" font-size="10" font-family="Noto Sans" text-anchor="middle" '
                    f'fill="#c8d8f4">{Path(frame.name).stem}</text>')
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{"".join(body)}</svg>'
    return raster.run(["rsvg-convert", "--unlimited"], svg.encode(), "the contact sheet")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", help="a folder of content/art, or one file in it: theme, theme/currencies.py")
    parser.add_argument("output", type=Path, help="the PNG file to write")
    parser.add_argument("--match", default="", help="only the names in which this regular expression is found")
    parser.add_argument("--zoom", type=float, default=1, help="pixels per point")
    parser.add_argument("--width", type=int, default=1400)
    parser.add_argument("--background", default="#14224a")
    options = parser.parse_args()

    source, jobs = CONTENT / "art" / options.source, os.cpu_count()
    store = Store()
    files = [source] if source.is_file() else sources.source_files(source)
    harvests = pipeline.in_parallel(lambda path: sources.harvest(path, store), files, jobs)
    frames = [frame for harvest in harvests for frame in harvest.frames if re.search(options.match, frame.name)]
    if not frames:
        raise ArtError(f"{options.source} has no such pictures")
    pipeline.render_missing(frames, store, jobs)
    options.output.write_bytes(page(frames, store, options.zoom, options.width, options.background))
    print(f"{len(frames)} pictures, {sum(frame.width * frame.height for frame in frames) * 4 / 2 ** 20:.1f} MB as textures")


if __name__ == "__main__":
    try:
        main()
    except ArtError as error:
        sys.exit(str(error))

"""Builds a small art folder from scratch and checks its packing, its padding, its caching and its refusals."""
import random
import sys
import tempfile
import unittest
import zlib
from itertools import combinations
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "content"))

from artwork import pipeline, sheets, sources
from artwork.store import ArtError, Store

SQUARE = '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4" {}><rect width="4" height="4" fill="{}"/></svg>'
GENERATOR = f"""
from art.demo.paint import COLOUR
from drawing.picture import Picture
def pictures():
    yield Picture("made.png", '{SQUARE}'.format("", COLOUR))
"""


class ArtPipeline(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.store = Store(self.root / "store")

    def build(self, files):
        for name, text in files.items():
            path = self.root / "art" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        sources.file_digest.cache_clear()
        return {name: self.store.get(key) for name, key in pipeline.make_resources(self.root / "art", self.store, 2).items()}

    def test_a_frame_is_indexed_and_padded_with_its_own_edge(self):
        built = self.build({"demo/red.svg": SQUARE.format('data-insets="1 1 1 2"', "#f00")})
        self.assertEqual(built[pipeline.INDEX], b"sheet art/demo@2x.png 12 12 2\nframe red.png 2 2 8 8 1 1 1 2\n")
        rows = zlib.decompressobj().decompress(built["art/demo@2x.png"].split(b"IDAT")[1])
        self.assertEqual(rows, (b"\0" + b"\xff\0\0\xff" * 12) * 12)

    def test_a_generator_runs_again_when_a_module_that_it_imports_changes(self):
        red = self.build({"demo/maker.py": GENERATOR, "demo/paint.py": "COLOUR = '#f00'"})
        self.assertNotEqual(self.build({"demo/paint.py": "COLOUR = '#00f'"}), red)
        self.assertEqual(self.build({"demo/paint.py": "COLOUR = '#f00'"}), red)

    def test_a_repeated_name_is_refused(self):
        with self.assertRaisesRegex(ArtError, "same.png is made by both .*a/same.svg and .*b/same.svg"):
            self.build({"a/same.svg": SQUARE.format("", "red"), "b/same.svg": SQUARE.format("", "blue")})

    def test_packed_frames_keep_apart_and_inside_their_sheets(self):
        rng = random.Random(1)
        frames = [sources.Frame(f"{i}.png", "", "", rng.randint(1, 600), rng.randint(1, 400), 2, [], "", False, False) for i in range(200)]
        packed, gap = sheets.pack(frames, "demo"), 2 * sheets.PADDING
        self.assertEqual(sum(len(sheet.placed) for sheet in packed), len(frames))
        for sheet in packed:
            self.assertLessEqual(max(sheet.width, sheet.height), sheets.SIDE)
            for (a, ax, ay), (b, bx, by) in combinations(sheet.placed, 2):
                self.assertTrue(ax + a.width + gap <= bx or bx + b.width + gap <= ax or ay + a.height + gap <= by or by + b.height + gap <= ay)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])

"""Tests how authored texts are read, and what the build refuses."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[1] / "content"))

from context import ContentError
from text_sources import check_complete, check_translation, hashed, read_language


def read(lines, generator="def texts(): return {}"):
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "lines.txt").write_text(lines, encoding="utf-8")
        Path(folder, "made.py").write_text(generator, encoding="utf-8")
        return read_language(Path(folder))


class TextSources(unittest.TestCase):
    def test_lines_families_and_generators(self):
        texts = read('# A comment\nsum = a = b\\nc\nlead = "Lv. "\nlevel_102 = The Gate\n'
                     "level_{1,2}{01..02} = Sector {1:roman}-{2}\n", "def texts(): yield 'made', 'Made'")
        self.assertEqual({key: entry.text for key, entry in texts.items()},
                         {"sum": "a = b\nc", "lead": "Lv. ", "made": "Made", "level_101": "Sector I-1",
                          "level_102": "The Gate", "level_201": "Sector II-1", "level_202": "Sector II-2"})

    def test_faults_name_their_line(self):
        for lines in ("a = 1\na = 2", "a = 1\nno sign", "a = 1\ntwo words = 2", "a = 1\nb{1..2} = {2}",
                      "buckeroo = 1\nplumless = has the same hash"):
            with self.subTest(lines), self.assertRaisesRegex(ContentError, "lines.txt:2"):
                hashed(read(lines))

    def test_a_translation_keeps_the_placeholders(self):
        english = read("a = #1 has %d of %s, 50% more")
        check_translation(read("a = %d %s: #1"), english)
        for line in ("a = #1 %s %d", "a = #1 %d", "a = %d %s", "b = unknown"):
            with self.subTest(line), self.assertRaises(ContentError):
                check_translation(read(line), english)

    def test_every_english_text_is_translated(self):
        english = read("a = A\nfamily_{1..2} = F{1}")
        check_complete(read("a = Ä\nfamily_{1..2} = G{1}"), english, "de")
        for lines, missing in (("family_{1..2} = G{1}", "a: has no text in de/lines.txt$"),
                               ("a = Ä\nfamily_1 = G", "family_2: has no text in de/lines.txt$"),
                               ("b = B", "lines.txt:1: a: has no text in de/lines.txt, and 2 more")):
            with self.subTest(lines), self.assertRaisesRegex(ContentError, missing):
                check_complete(read(lines), english, "de")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])

"""Tests how sheets are read and exported, and what the build refuses."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[1]))

from tables.book import Book
from tables.notation import module_text
from tables.row_types import header_text
from tables.sheet import SheetError

COLUMNS = """\
# Guns.
column id    int
column name  text = gun_{id:02}  # Its name.
column odds  reals
column price int -> coins = 5
"""


def read(rows):
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "feature").mkdir()
        Path(folder, "feature/guns.sheet").write_text(COLUMNS + rows, encoding="utf-8")
        return Book(Path(folder))


class Sheets(unittest.TestCase):
    def test_blank_cells_take_the_default_and_a_dash_is_empty(self):
        rows = read('id | odds | price\n7 | 0.85 2 |\n# Free ones\n3 | | -\n\nid | name\n4 | "a\\b "\n')["guns"]
        self.assertEqual(
            module_text(["id", "name", "odds", "price"], ["name"], {key: vars(row).values() for key, row in rows.items()}),
            "head = {id=1,name=2,odds=3,price=4,TEXT_LN={name=2}}\nrows = {\n"
            '[7]={7,"gun_07",{0.85,2},5,head=head},\n[3]={3,"gun_03",{},-1,head=head},\n'
            '[4]={4,"a\\\\b ",{},5,head=head},\n}\nreturn head, rows\n')

    def test_faults_name_their_line(self):
        for row in ("1 | 2", "2", "2 | 3 | 4", "2 | 1.5", "2 | cheap", "2 | 3000000000", "column id int",
                    "column size huge"):
            with self.subTest(row), self.assertRaisesRegex(SheetError, "guns.sheet:8"):
                read(f"id | price\n1 | 1\n{row}")["guns"]

    def test_a_row_type_does_not_depend_on_the_rows(self):
        self.assertEqual(header_text(read("id\n1").sheets["guns"]), header_text(read("id\n2\n3").sheets["guns"]))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])

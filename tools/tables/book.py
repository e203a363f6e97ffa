"""All the sheets of a folder, with their rows worked out on demand."""

import importlib
import sys
from pathlib import Path
from types import SimpleNamespace

from .sheet import Sheet

CONTENT = Path(__file__).resolve().parents[2] / "content" / "tables"


class Book:
    """`book["ship_ship"]` maps each key to its row, whose cells are attributes. Generators are given the book."""

    def __init__(self, folder=CONTENT):
        self.folder = folder
        self.sheets = {path.stem: Sheet.read(path) for path in sorted(folder.glob("*/*.sheet"))}
        self._tables = {}

    def __getitem__(self, name):
        if name not in self._tables:
            self._tables[name] = self._rows(self.sheets[name])
        return self._tables[name]

    def _rows(self, sheet):
        rows = {}
        for line, source in sheet.sources:
            for given in [source] if isinstance(source, dict) else self._generate(*source):
                try:
                    row = sheet.complete(given)
                except ValueError as error:
                    raise sheet.error(line, error) from None
                key = row[sheet.columns[0].name]
                if key in rows:
                    raise sheet.error(line, f"a second row {key}")
                rows[key] = SimpleNamespace(**row)
        return rows

    def _generate(self, module, function):
        if str(self.folder) not in sys.path:
            sys.path.append(str(self.folder))
        return getattr(importlib.import_module(f"generators.{module}"), function)(self)

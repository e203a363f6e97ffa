"""One authored sheet: its columns, its plain rows and the generators that add more."""

import re
from dataclasses import dataclass, field
from pathlib import Path

EMPTY = {"int": -1, "real": -1, "string": "-1", "text": "-1", "ints": (), "reals": ()}
INT_RANGE = range(-(2**31), 2**31)

COLUMN_LINE = re.compile(
    r"column\s+(?P<name>\w+)\s+(?P<kind>\w+)"
    r"(?:\s+->\s*(?P<target>\w+))?(?:\s+=\s*(?P<default>.+?))?(?:\s+#\s+(?P<comment>.*))?"
)
GENERATOR_LINE = re.compile(r"rows from (\w+)\.(\w+)")


class SheetError(Exception):
    """Its arguments are the file, the line and what is wrong."""

    def __str__(self):
        return "{}:{}: {}".format(*self.args)


def is_empty(value):
    return value in (-1, "-1", ())


@dataclass(frozen=True)
class Column:
    name: str
    kind: str
    target: str | None  # What its cells refer to: a table, or a kind of reference that the check knows.
    default: str | None  # May name the cells to its left, as in "items_name_{id}".
    comment: str | None

    def value(self, given):
        """The cell for what a sheet wrote or a generator yielded."""
        if given == "-":
            return EMPTY[self.kind]
        if self.kind in ("string", "text"):
            return str(given).removeprefix('"').removesuffix('"')
        if self.kind in ("ints", "reals"):
            return tuple(map(self._number, given.replace(",", " ").split() if isinstance(given, str) else given))
        return self._number(given)

    def _number(self, given):
        number = float(given)
        if number.is_integer() and int(number) in INT_RANGE:
            return int(number)
        if self.kind in ("int", "ints"):
            raise ValueError(f"{self.name} takes whole numbers of 32 bits, not {given}")
        return number


@dataclass
class Sheet:
    path: Path
    description: list = field(default_factory=list)
    columns: list = field(default_factory=list)
    # In file order: (line number, cells by column name) or (line number, (module, function)).
    sources: list = field(default_factory=list)

    @property
    def name(self):
        return self.path.stem

    @classmethod
    def read(cls, path):
        sheet = cls(path)
        heading = None
        for number, line in enumerate(map(str.strip, path.read_text(encoding="utf-8").splitlines()), 1):
            if line.startswith("#"):
                if not sheet.columns:
                    sheet.description.append(line[1:].strip())
            elif line.startswith("column "):
                sheet._add_column(number, line)
            elif generator := GENERATOR_LINE.fullmatch(line):
                sheet.sources.append((number, generator.groups()))
            elif line:
                cells = [cell.strip() for cell in line.split("|")]
                if sheet._is_heading(cells):
                    heading = cells
                elif heading and len(cells) == len(heading):
                    sheet.sources.append((number, {name: cell for name, cell in zip(heading, cells) if cell}))
                else:
                    raise sheet.error(number, "a row needs one cell for each name of the heading above it")
        if not sheet.columns or sheet.columns[0].kind not in ("int", "string"):
            raise sheet.error(1, "the first column is the key: an int or a string")
        return sheet

    def error(self, line, problem):
        return SheetError(self.path, line, problem)

    def complete(self, given):
        """A whole row from the cells that were given; the others take their default, or are empty."""
        if unknown := given.keys() - {column.name for column in self.columns}:
            raise ValueError(f"no column is named {', '.join(sorted(unknown))}")
        row = {}
        for column in self.columns:
            if given.get(column.name) is not None:
                row[column.name] = column.value(given[column.name])
            else:
                row[column.name] = column.value(column.default.format_map(row) if column.default else "-")
        return row

    def _is_heading(self, cells):
        names = [column.name for column in self.columns]
        return cells[:1] == names[:1] and all(cell in names for cell in cells)

    def _add_column(self, number, line):
        match = COLUMN_LINE.fullmatch(line)
        if not match or match["kind"] not in EMPTY:
            raise self.error(number, f"expected: column NAME {'|'.join(EMPTY)} [-> TARGET] [= DEFAULT] [# comment]")
        if match["name"] in ["TEXT_LN", *(column.name for column in self.columns)]:
            raise self.error(number, f"the name {match['name']} is taken")
        self.columns.append(Column(**match.groupdict()))

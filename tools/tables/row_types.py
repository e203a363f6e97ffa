"""Writes one C++ header for each sheet: python3 -m tables.row_types FOLDER (with tools/ on the path).

Only the columns matter here, and a header that would not change is left alone, so editing values compiles nothing.
"""

import sys
from pathlib import Path

from .book import Book
from .sheet import SheetError

# Kind of column: its enumerator, what its accessor answers, and the reader in Row.
KINDS = {
    "int": ("Int", "int", "integerAt"),
    "real": ("Real", "double", "realAt"),
    "string": ("String", "std::string_view", "stringAt"),
    "text": ("Text", "std::string", "textAt"),
    "ints": ("Ints", "std::span<const int>", "integersAt"),
    "reals": ("Reals", "std::span<const double>", "realsAt"),
}
# Columns of these names get a trailing underscore.
RESERVED = {"class", "default", "delete", "new", "switch", "template", "union", "cells", "find", "get", "head", "rows"}

HEADER = """\
// Generated from {source}. Do not edit.
#pragma once

#include "app/config/tables/TypedRow.h"

namespace brim::table {{

{description}class {name} : public TypedRow<{name}, {key}> {{
public:
    using TypedRow::TypedRow;

    static constexpr std::string_view kName = "{name}";
    static constexpr ColumnType kColumns[] = {{
{columns}
    }};

{accessors}
}};

}} // namespace brim::table
"""


def accessors(column, position):
    _, result, reader = KINDS[column.kind]
    name = column.name + "_" * (column.name in RESERVED)
    if column.comment:
        yield f"    /// {column.comment}"
    yield f"    {result} {name}() const {{ return {reader}({position}); }}"
    if column.kind == "text":
        yield f"    std::string_view {column.name}Key() const {{ return stringAt({position}); }}"


def header_text(sheet):
    return HEADER.format(
        source=sheet.path.name,
        description="".join(f"/// {line}\n" for line in sheet.description),
        name=sheet.name,
        key="int64_t" if sheet.columns[0].kind == "int" else "std::string_view",
        columns="\n".join(f'        {{"{column.name}", Kind::{KINDS[column.kind][0]}}},' for column in sheet.columns),
        accessors="\n".join(line for at, column in enumerate(sheet.columns) for line in accessors(column, at)),
    )


def write_if_changed(path, text):
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def main(folder):
    try:
        for sheet in Book().sheets.values():
            write_if_changed(folder / f"{sheet.name}.h", header_text(sheet))
    except SheetError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main(Path(sys.argv[1]))

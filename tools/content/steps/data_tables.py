"""Exports every sheet of content/tables as a module in app/bin."""
import sys

from context import ROOT, ContentError

sys.path.append(str(ROOT / "tools"))

from tables.book import Book
from tables.notation import module_text
from tables.sheet import SheetError

INPUTS = ["content/tables", "tools/tables"]


def build(context):
    try:
        book = Book()
        for name, sheet in book.sheets.items():
            columns = [column.name for column in sheet.columns]
            text_columns = [column.name for column in sheet.columns if column.kind == "text"]
            rows = {key: vars(row).values() for key, row in book[name].items()}
            context.write(f"app/bin/{name}.table", module_text(columns, text_columns, rows))
    except SheetError as error:
        raise ContentError(*error.args) from None

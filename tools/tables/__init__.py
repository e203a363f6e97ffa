"""Reads the sheets of content/tables, and writes their modules and row types. See docs/tables.md."""

"""The rows of the long, regular tables. A sheet names its generators with "rows from MODULE.FUNCTION"."""

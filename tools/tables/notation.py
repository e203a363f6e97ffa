"""Writes a table in the module notation that the client reads."""


def literal(value):
    if isinstance(value, str):
        return '"' + value.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'
    if isinstance(value, tuple):
        return "{" + ",".join(map(literal, value)) + "}"
    return f"{value:.9f}".rstrip("0") if isinstance(value, float) else str(value)


def module_text(columns, text_columns, rows):
    """The columns are given by name, and `rows` maps each key to its cells."""
    entries = {name: f"{name}={position}" for position, name in enumerate(columns, 1)}
    text_entries = ",".join(entries[name] for name in text_columns)
    lines = [f"head = {{{','.join(entries.values())},TEXT_LN={{{text_entries}}}}}", "rows = {"]
    lines += [f"[{literal(key)}]={{{','.join(map(literal, cells))},head=head}}," for key, cells in rows.items()]
    return "\n".join([*lines, "}", "return head, rows", ""])

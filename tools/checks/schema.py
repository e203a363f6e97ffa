"""Fails if the protocol's generator accepts a faulty schema, or if a range of change codes holds a stranger."""
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, "tools/generate")
from protocol import Schema, SchemaError

# A faulty schema, and the line at which it must be refused.
FAULTY = [
    ("message A = 1 {}\nmessage B = 1 {}", 2),
    ("message A = 1 {}\nmessage A = 2 {}", 2),
    ("message A = 65536 {}", 1),
    ("const A = 1\nconst A = 2", 2),
    ("family F {\nA = 1\n}\nfamily F {\nB = 1\n}", 5),
    ("record A {\nInt n\nInt n\n}", 3),
    ("record A {\nLong n\n}", 2),
    ("record A {\nInt[n] v\nInt n\n}", 2),
    ("record A {\nInt n\nInt[n] v\nInt[n] w\n}", 4),
    ("record A {\nInt n\nA[n] v\n}", 1),
    ("record B {\nInt n\n}\nrecord A {\nInt n\nB b if n == NOTHING\n}", 6),
]
# The first and last code of each range that the client routes whole, and the number of its codes.
RANGES = [
    ("BUILDING_CGN_STATE", "BUILDING_REPAIR_CDID", 11),
    ("EMAIL_CHANGE_LOCK", "EMAIL_CHANGE_Del", 4),
    ("ITEM_CHANGE_DEL", "ITEM_CHANGE_TIME", 3),
    ("WISH_FREE_NUMS_CHANGED", "WISH_SHOPING_PRECIE_CHANGED", 4),
    ("GANGTEDCH_LEVELUP", "GANGTECH_CURPOINT", 10),
    ("GALIANCE_MEMEBER_DEL_CHANGE", "GALIANCE_Country_CHANGE", 27),
    ("GB_ChangeBD_nCurDur", "GB_ChangeBD_nWFBTime", 4),
    ("GB_ChangeSt_nState", "GB_ChangeSt_Del", 3),
]


def accepted_faults():
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "faulty.schema"
        for text, line in FAULTY:
            path.write_text(text)
            try:
                Schema([path])
                yield f"accepted: {text!r}"
            except SchemaError as error:
                if not str(error).startswith(f"{path}:{line}:"):
                    yield f"{text!r} should be refused at line {line}, not with: {error}"


def broken_ranges():
    schema = Schema(sorted(Path("src/protocol/schema").glob("*.schema")))
    codes = [value for family, value in schema.families if family == "ChangeCode"]
    for first, last, count in RANGES:
        found = sum(schema.constants[first].value <= code <= schema.constants[last].value for code in codes)
        if found != count:
            yield f"{first} to {last} holds {found} codes instead of {count}"


sys.exit("\n".join([*accepted_faults(), *broken_ranges()]) or 0)

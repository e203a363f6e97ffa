"""Copies the content that the game reads as it was written. These folders share the root of the resource folder."""
from context import ROOT, ContentError

INPUTS = [f"content/{kind}" for kind in ("layouts", "animations", "particles", "shaders", "maps", "scripted")]


def build(context):
    for folder in (ROOT / name for name in INPUTS):
        for path in sorted(path for path in folder.rglob("*") if path.is_file()):
            name = str(path.relative_to(folder))
            if name in context.written:
                raise ContentError(path, 1, f"another folder also has {name}")
            context.write(name, path.read_bytes())

"""Turns content/ into the resource folder by running every module of steps/.

A step has `build(context)` and `INPUTS`, the folders (from the project's root) that it reads. It is skipped while
none of their files, and no file of this tool, has changed.
"""
import argparse
import importlib
import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from context import ROOT, ContentError, Context, digest, write_if_changed

TOOL = Path(__file__).resolve().parent


def fingerprint(folders):
    files = sorted(path for folder in folders for path in folder.rglob("*") if path.is_file())
    return digest([(str(path), path.stat().st_mtime_ns, path.stat().st_size) for path in files])


def run_step(name, out):
    step = importlib.import_module(f"steps.{name}")
    stamp = out.parent / "content-stamps" / f"{name}.json"
    last = json.loads(stamp.read_text()) if stamp.is_file() else {"inputs": None, "outputs": []}
    inputs = fingerprint([TOOL] + [ROOT / folder for folder in step.INPUTS])
    if inputs == last["inputs"] and all((out / output).is_file() for output in last["outputs"]):
        return
    context = Context(out)
    step.build(context)
    for stale in set(last["outputs"]) - context.written:
        (out / stale).unlink(missing_ok=True)
    write_if_changed(stamp, json.dumps({"inputs": inputs, "outputs": sorted(context.written)}))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the resource folder")
    parser.add_argument("steps", nargs="*", help="run only these")
    options = parser.parse_args()
    options.out.mkdir(parents=True, exist_ok=True)
    try:
        for name in options.steps or sorted(path.stem for path in (TOOL / "steps").glob("*.py")):
            run_step(name, options.out.resolve())
    except ContentError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()

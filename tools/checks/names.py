"""Fails on a picture, layout, sound, animation or text that is named but neither exists nor is pending.

Names are gathered from the code, the layouts, the animations and the tables. Those that belong to features not built
yet stand in content/pending/<feature>.txt, and a pending name that exists fails too. Names that are put together at run
time are beyond this check: a missing one fails the test that asks for it.
"""
import argparse
import re
import sys
from fnmatch import fnmatchcase
from pathlib import Path
from xml.etree import ElementTree

sys.path.append(str(Path(__file__).resolve().parents[1]))

from tables.book import Book
from tables.sheet import is_empty

CONTENT = Path("content")
TOKEN = re.compile(r"""//[^\n]*|/\*.*?\*/|^\#include[^\n]*|R"\(.*?\)"|(?<!\w)'(?:\\.|[^'\\])*'|"((?:\\.|[^"\\])*)\"""",
                   re.DOTALL | re.MULTILINE)
PATH = re.compile(r"#?[\w/.-]+", re.ASCII)
# What precedes a literal that names something without a suffix. A text key may also be a branch of a condition.
TAKERS = [(re.compile(r"\bgetText\(\s*(?:(?:[^(),;]|\([^()]*\))*[?:]\s*)?$"), ""),
          (re.compile(r"(?<!get)(?<!find)<Armature>\(\s*$"), ".armature"),
          (re.compile(r"(?<!get)(?<!find)<Skeleton>\(\s*$"), ".skeleton"),
          (re.compile(r"(?<!get)(?<!find)<ParticleSystem>\(\s*$"), ".particle")]
FILE_ELEMENTS = {"Armature": ".armature", "Skeleton": ".skeleton", "Particles": ".particle"}
TEXT_ATTRIBUTES = {"text", "placeholder"}
OUR_SUFFIXES = {".fnt": ".font", ".font": ".font", ".plist": ".particle", ".particle": ".particle", ".frag": ".frag",
                ".vert": ".vert"}
# The table columns that name something other than a picture or a text.
COLUMN_FORMS = {"Animation": "{}.armature", "anim_name": "{}.armature", "npc_index": "{}.skeleton",
                "img_node": "ui/Node/{}", "content_node": "ui/Node/{}"}


def frame_name(written):
    return re.sub(r"\.(png|jpg)$", "", written.rpartition("/")[2]) + ".png"


def canonical(written):
    """The one spelling of a path or a frame, as this check prints it and the pending lists hold it. None for a word
    that names no resource."""
    if not PATH.fullmatch(written) or written.endswith(("/", "_")):
        return None
    path = Path(written.removeprefix("#").removeprefix("res/"))
    stem = path.with_suffix("") if path.suffix else path
    if path.suffix in (".png", ".jpg"):
        return frame_name(str(path))
    if path.suffix in (".armature", ".skeleton"):
        return stem.name.split(".")[0] + path.suffix
    if path.suffix in OUR_SUFFIXES:
        return f"{stem}{OUR_SUFFIXES[path.suffix]}"
    return str(stem) if len(path.parts) > 1 and (path.parts[0] in ("ui", "sound") or path.suffix == ".layout") else None


def with_suffix(written, suffix):
    return canonical(str(Path(written).with_suffix(suffix)))


def named_in_code(source):
    for token in TOKEN.finditer(source):
        before, after = source[max(0, token.start() - 200):token.start()], source[token.end():token.end() + 40]
        is_fragment = before.rstrip().endswith(("+", "+=", "==", "!=")) or after.lstrip().startswith("+")
        if not token[1] or is_fragment or not PATH.fullmatch(token[1]):
            continue
        suffix = next((suffix for taker, suffix in TAKERS if taker.search(before)), None)
        if suffix == "" or token[1].startswith("error_english_"):
            yield token[1]
        else:
            yield with_suffix(token[1], suffix) if suffix else canonical(token[1])


def named_in_script(text):
    """The words of animations, particles and timelines. Those with a variable in them are left to the tests."""
    for line in text.splitlines():
        for word in re.sub(r"\{[^}]*\}", "{}", re.split(r"(?:^|\s)#\s", line)[0]).split():
            yield canonical(word.replace("sfx@", "sound/")) if "." in word else None


def text_attributes_by_element():
    """A component's own attributes are text keys where its layout hands them on as such."""
    return {path.stem: set(re.findall(r'\b(?:text|title|placeholder)="\{(\w+)', path.read_text()))
            for path in (CONTENT / "layouts/theme").glob("*.layout")}


def named_in_layout(source, components):
    for element in ElementTree.fromstring(source).iter():
        yield from named_in_script(element.text or "")
        for attribute, value in element.attrib.items():
            if not value or "{" in value or value.startswith("="):
                continue
            if attribute in TEXT_ATTRIBUTES | components.get(element.tag, set()):
                yield value
            elif attribute == "file" and element.tag in FILE_ELEMENTS:
                yield with_suffix(value, FILE_ELEMENTS[element.tag])
            elif attribute == "user":
                yield from re.findall(r"@#(\w+)", value)
            else:
                yield canonical(value)


def named_in_cell(column, cell):
    if column.kind == "text":
        return cell
    if column.target == "picture":
        # A cell may put "#" before the name, add a second name after a "#", and leave the suffix out.
        return frame_name(cell.removeprefix("#").split("#")[0])
    if column.name in COLUMN_FORMS:
        return canonical(COLUMN_FORMS[column.name].format(cell.removesuffix(".layout")))
    return f"{cell.split('^')[0]}.armature" if "^" in cell else None


def files(folders, suffixes):
    return sorted(path for folder in folders for path in Path(folder).rglob("*") if path.suffix in suffixes)


def gather():
    """Maps each name to the first file that uses it."""
    components, book = text_attributes_by_element(), Book()
    uses = [(path, named_in_code(path.read_text())) for path in files(["src", "devserver"], (".cpp", ".h"))]
    uses += [(path, named_in_layout(path.read_text(), components)) for path in files([CONTENT], (".layout", ".theme"))]
    uses += [(path, named_in_script(path.read_text()))
             for path in files([CONTENT], (".armature", ".skeleton", ".particle", ".inc"))]
    for name, sheet in book.sheets.items():
        cells = [(column, getattr(row, column.name)) for column in sheet.columns if column.kind in ("string", "text")
                 for row in book[name].values()]
        uses.append((sheet.path.relative_to(Path.cwd()), [named_in_cell(*cell) for cell in cells if not is_empty(cell[1])]))
    return {name: path for path, names in reversed(uses) for name in names if name}


def existing(res):
    frames = re.findall(r"^frame (.+?)(?: [\d.]+)+$", (res / "art/frames.index").read_text(), re.MULTILINE)
    keys = re.findall(r'"(\w+)"', (res / "app/bin/localization_hash.map").read_text())
    paths = [str(path.relative_to(res)) for path in res.rglob("*") if path.is_file() and path.parent != res / "art"]
    return {*map(frame_name, frames), *map(canonical, paths), *keys} - {None}


def read_pending():
    """Maps each name or pattern to its list."""
    return {line.strip(): path for path in sorted((CONTENT / "pending").glob("*.txt"))
            for line in path.read_text().splitlines() if line.strip() and not line.startswith("#")}


def matching(entry, names):
    return {name for name in names if fnmatchcase(name, entry)} if re.search(r"[*?]", entry) else {entry} & names


def prune(stale):
    for path in set(stale.values()):
        kept = [line for line in path.read_text().splitlines() if line.strip() not in stale]
        if any(line.strip() and not line.startswith("#") for line in kept):
            path.write_text("\n".join(kept) + "\n")
        else:
            path.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--res", type=Path, required=True, help="the built resource folder")
    parser.add_argument("--prune", action="store_true", help="take what exists now off the pending lists")
    options = parser.parse_args()

    named, present, pending = gather(), existing(options.res), read_pending()
    missing = named.keys() - present
    # A pattern stays for as long as it excuses something.
    stale = {entry: path for entry, path in pending.items() if matching(entry, present) and not matching(entry, missing)}
    unexcused = missing.difference(*(matching(entry, missing) for entry in pending))
    problems = [f"{named[name]}: {name} does not exist and is not pending" for name in unexcused]
    if options.prune:
        prune(stale)
    else:
        problems += [f"{path}: {entry} exists now (--prune removes it)" for entry, path in stale.items()]
    sys.exit("\n".join(sorted(problems)) or 0)


if __name__ == "__main__":
    main()

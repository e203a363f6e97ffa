"""Reads the texts that are authored in content/texts/<language>/ (docs/texts.md)."""
import itertools
import re
import runpy
import zlib
from typing import NamedTuple

from context import ContentError

LANGUAGES = "ar cn de en es fr id it ja ko ms pt ru th tr tw vi".split()
KEY = re.compile(r"\w+", re.ASCII)
GROUP = re.compile(r"\{([^{}]*)\}")
RANGE = re.compile(r"(\d+)\.\.(\d+)")
REFERENCE = re.compile(r"\{(n|\d)(:roman)?\}")
PLACEHOLDER = re.compile(r"%%|(%[-+0]*\d*(?:\.\d*)?[sdf]|#1(?![0-9a-fA-F]))")
ESCAPES = {"n": "\n", "\\": "\\"}
NUMERALS = [(100, "C"), (90, "XC"), (50, "L"), (40, "XL"), (10, "X"), (9, "IX"), (5, "V"), (4, "IV"), (1, "I")]


class Entry(NamedTuple):
    key: str
    text: str
    path: object
    line: int
    in_family: bool = False

    def error(self, problem):
        return ContentError(self.path, self.line, f"{self.key}: {problem}")

    def place(self):
        return f"{self.path.name}:{self.line}"


def key_hash(key):
    return zlib.crc32(key.encode())


def roman(number):
    numeral = ""
    for value, letters in NUMERALS:
        times, number = divmod(number, value)
        numeral += letters * times
    return numeral


def members(group):
    """Of "1..3,7". A range keeps the width of its first number, so "01..12" is padded."""
    for item in map(str.strip, group.split(",")):
        if bounds := RANGE.fullmatch(item):
            yield from (str(number).zfill(len(bounds[1])) for number in range(int(bounds[1]), int(bounds[2]) + 1))
        else:
            yield item


def family(pattern, text):
    """Every key of a pattern, each with its own text."""
    for choice in itertools.product(*map(members, GROUP.findall(pattern))):
        def referred(match):
            member = choice[0 if match[1] == "n" else int(match[1]) - 1]
            return roman(int(member)) if match[2] else str(int(member)) if member.isdigit() else member

        parts = iter(choice)
        yield GROUP.sub(lambda _: next(parts), pattern), REFERENCE.sub(referred, text)


def unquoted(text):
    if len(text) > 1 and text[0] == text[-1] == '"' and '"' not in text[1:-1]:
        text = text[1:-1]
    return re.sub(r"\\(.)", lambda match: ESCAPES.get(match[1], match[0]), text)


def read_file(path):
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not line.strip() or line.startswith("#"):
            continue
        key, sign, text = map(str.strip, line.partition("="))
        if not sign:
            raise ContentError(path, number, "a line is 'key = text'")
        if not GROUP.search(key):
            yield Entry(key, unquoted(text), path, number)
            continue
        try:
            yield from (Entry(*member, path, number, True) for member in family(key, unquoted(text)))
        except (IndexError, ValueError):
            raise ContentError(path, number, "the text refers to a group that the key lacks") from None


def read_generator(path):
    texts = runpy.run_path(str(path))["texts"]()
    return (Entry(key, text, path, 1) for key, text in (texts.items() if isinstance(texts, dict) else texts))


def read_language(folder):
    """Maps each key to its Entry. A line of its own overrides a member of a family."""
    readers = {".txt": read_file, ".py": read_generator}
    entries = [entry for path in sorted(folder.glob("*")) if path.suffix in readers for entry in readers[path.suffix](path)]
    texts = {}
    for entry in sorted(entries, key=lambda entry: not entry.in_family):
        if not KEY.fullmatch(entry.key):
            raise entry.error("a key is made of letters, digits and underscores")
        if (earlier := texts.get(entry.key)) and earlier.in_family == entry.in_family:
            raise entry.error(f"already stands at {earlier.place()}")
        texts[entry.key] = entry
    return texts


def hashed(english):
    """Maps each key's hash to the key, in the order of the keys."""
    keys = {}
    for key in sorted(english):
        if (twin := keys.setdefault(key_hash(key), key)) != key:
            raise english[key].error(f"has the same hash as {twin}")
    return keys


def placeholders(text):
    """The holes in their order, which is fixed, and the count of the player's name, whose place is free."""
    found = [hole for hole in PLACEHOLDER.findall(text) if hole]
    return [hole for hole in found if hole != "#1"], found.count("#1")


def check_translation(translated, english):
    for key, entry in translated.items():
        if key not in english:
            raise entry.error("has no English text")
        if placeholders(entry.text) != placeholders(english[key].text):
            raise entry.error(f"its placeholders differ from the English at {english[key].place()}")


def check_complete(translated, english, language):
    """Every English text, each member of a family too, has its text in the language."""
    missing = sorted((entry.path.name, entry.line, key) for key, entry in english.items() if key not in translated)
    if missing:
        name, line, key = missing[0]
        more = f", and {len(missing) - 1} more" if len(missing) > 1 else ""
        raise english[key].error(f"has no text in {language}/{name}{more}")


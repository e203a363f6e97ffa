"""Writes the parallel text tables of all languages, and the map from a hash back to its key."""
import sys

from context import CONTENT, ROOT, ContentError
from text_sources import LANGUAGES, check_complete, check_translation, hashed, read_language

sys.path.append(str(ROOT / "tools"))

from tables.notation import literal

# Generators of texts read the tables.
INPUTS = ["content/texts", "content/tables", "tools/tables"]
SOURCES = CONTENT / "texts"


def text_table(keys, texts):
    rows = "".join(f"[{number}]={{{literal(texts[key].text)},head=head}},\n" for number, key in keys.items())
    return f"head = {{txt=1,TEXT_LN={{}}}}\nrows = {{\n{rows}}}\nreturn head, rows\n"


def reverse_map(keys):
    return "keys = {\n" + "".join(f"[{number}]={literal(key)},\n" for number, key in keys.items()) + "}\nreturn keys\n"


def build(context):
    for folder in SOURCES.iterdir():
        if folder.name not in LANGUAGES:
            raise ContentError(folder, 1, "is not one of the game's languages")
    english = read_language(SOURCES / "en")
    keys = hashed(english)
    context.write("app/bin/localization_hash.map", reverse_map(keys))
    for language in LANGUAGES:
        translated = english if language == "en" else read_language(SOURCES / language)
        check_translation(translated, english)
        check_complete(translated, english, language)
        context.write(f"app/bin/text_{language}.table", text_table(keys, english | translated))
    print(f"{len(keys)} texts in each of {len(LANGUAGES)} languages")

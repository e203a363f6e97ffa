"""Synthesises the recipes of content/sounds/ into sound/<name>.wav, or the path that a recipe gives."""
import functools
import runpy

from context import CONTENT, ROOT, ContentError, cached, digest, parallel
from synthesis.recipes import Recipe

INPUTS = ["content/sounds"]
SYNTHESISER = sorted((ROOT / "tools/content/synthesis").glob("*.py"))


@functools.cache
def recipes_in(path):
    found = []
    for value in runpy.run_path(str(path)).values():
        found += [item for item in (value if isinstance(value, list) else [value]) if isinstance(item, Recipe)]
    return {recipe.name: recipe for recipe in found}


def render(job):
    name, path = job
    return cached(digest(name, path, *SYNTHESISER), recipes_in(path)[name].render)


def build(context):
    sources = {}
    for path in sorted((CONTENT / "sounds").glob("*.py")):
        for name in recipes_in(path):
            if sources.setdefault(name, path) != path:
                raise ContentError(path, 1, f"the sound {name} is also made by {sources[name].name}")
    for name, data in zip(sources, parallel(render, list(sources.items()))):
        context.write(recipes_in(sources[name])[name].resource(), data)

"""Renders content/art into sheets and art/frames.index."""
import os

from artwork.pipeline import make_resources
from artwork.store import Store
from context import CONTENT

INPUTS = ["content/art", "content/tables"]


def build(context):
    store = Store()
    for name, key in make_resources(CONTENT / "art", store, os.cpu_count()).items():
        context.write(name, store.get(key))

"""Turns the folders of content/art into packed sheets and their index; docs/art.md describes it."""

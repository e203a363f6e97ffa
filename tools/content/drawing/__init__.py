"""The drawing library that all art generators share; docs/art.md describes it."""

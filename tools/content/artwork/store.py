"""Results kept in the content cache under a hash of what they were made from."""
from pathlib import Path

from context import CACHE, ContentError, digest, write_if_changed


class ArtError(ContentError):
    """A fault in the authored art. Its message names the file, and may be a generator's whole traceback."""

    def __init__(self, message):
        Exception.__init__(self, message)

    def __str__(self):
        return self.args[0]


class Store:
    """Entries appear whole or not at all, so several checkouts can build into one store at once."""

    def __init__(self, folder=CACHE / "art"):
        self.folder = Path(folder)

    def path(self, key):
        return self.folder / key[:2] / key

    def has(self, key):
        return self.path(key).exists()

    def get(self, key):
        return self.path(key).read_bytes()

    def put(self, key, data):
        write_if_changed(self.path(key), data)

    def keep(self, data):
        """Stores data under its own hash, and answers that."""
        key = digest(data)
        if not self.has(key):
            self.put(key, data)
        return key

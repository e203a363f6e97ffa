"""What a content step works with: its output folder, a cache shared between checkouts, and worker processes."""
import hashlib
import multiprocessing
import os
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
CACHE = Path(os.environ.get("BRIMWOLD_CONTENT_CACHE") or ROOT / "build" / "content-cache")


class ContentError(Exception):
    """A fault in an authored file. The build prints it as one line."""

    def __init__(self, path, line, problem):
        super().__init__(path, line, problem)

    def __str__(self):
        path, line, problem = self.args
        return f"{os.path.relpath(path, ROOT)}:{line}: {problem}"


def digest(*inputs):
    """One hash over bytes, the contents of paths, and the repr of anything else."""
    summary = hashlib.sha256()
    for item in inputs:
        data = item.read_bytes() if isinstance(item, Path) else item if isinstance(item, bytes) else repr(item).encode()
        summary.update(len(data).to_bytes(8, "big") + data)
    return summary.hexdigest()


def write_if_changed(path, data):
    """Writes atomically, and leaves an equal file and its date alone."""
    data = data.encode() if isinstance(data, str) else data
    if path.is_file() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, delete=False) as draft:
        draft.write(data)
    os.chmod(draft.name, 0o644)
    os.replace(draft.name, path)


def cached(key, produce):
    """The bytes that produce() gives, computed once for each key. The key is a digest of all that they depend on."""
    path = CACHE / key[:2] / key
    if not path.is_file():
        write_if_changed(path, produce())
    return path.read_bytes()


def parallel(function, items):
    """function(item) for every item, in order, on all cores. The function must stand at a module's top level."""
    workers = int(os.environ.get("JOBS") or os.cpu_count())
    with ProcessPoolExecutor(workers, multiprocessing.get_context("fork")) as pool:
        return list(pool.map(function, items))


class Context:
    """One step's view of the resource folder. What a step wrote last time and not now is removed."""

    def __init__(self, out):
        self.out = out
        self.written = set()

    def write(self, name, data):
        self.written.add(str(name))
        write_if_changed(self.out / name, data)

"""Pictures and texts that are named already but belong to a feature that is not built yet (content/pending/)."""
from fnmatch import fnmatchcase

from context import CONTENT


def patterns():
    lines = (line.strip() for path in sorted(CONTENT.glob("pending/*.txt")) for line in path.read_text().splitlines())
    return [line for line in lines if line and not line.startswith("#")]


def without_pending(names):
    """Those of the names (text keys, and pictures with their ".png") that no pattern excuses."""
    excuses = patterns()
    return [name for name in names if not any(fnmatchcase(name, pattern) for pattern in excuses)]

"""Fails on a committed C++ file that clang-format would change.

It reads the files as the last commit holds them, so that work in progress beside them, saved or not, neither fails
the check nor hides a fault of what is committed. Outside a git checkout it reads the files as they are.
"""
import subprocess
import sys
import tarfile
import tempfile
from pathlib import Path

FOLDERS = ("src", "devserver", "tools", "tests")
SUFFIXES = (".cpp", ".h")


def committed_sources(folder: Path) -> list[str]:
    """Writes the last commit's C++ files and its .clang-format into the folder, and answers their paths."""
    archive = subprocess.run(["git", "archive", "--format=tar", "HEAD", ".clang-format", *FOLDERS],
                             capture_output=True, check=True).stdout
    with tempfile.TemporaryFile() as tar:
        tar.write(archive)
        tar.seek(0)
        with tarfile.open(fileobj=tar) as files:
            members = [each for each in files.getmembers()
                       if each.isfile() and (each.name == ".clang-format" or each.name.endswith(SUFFIXES))]
            # Pythons that know extraction filters warn without one; the older ones take none.
            safety = {"filter": "data"} if hasattr(tarfile, "data_filter") else {}
            files.extractall(folder, members=members, **safety)
    return sorted(each.name for each in members if each.name.endswith(SUFFIXES))


def is_git_checkout() -> bool:
    return subprocess.run(["git", "rev-parse", "--verify", "-q", "HEAD"], capture_output=True).returncode == 0


if not is_git_checkout():
    files = [path for folder in FOLDERS for path in Path(folder).rglob("*") if path.suffix in SUFFIXES]
    sys.exit(subprocess.run(["clang-format", "--dry-run", "--Werror", *sorted(files)]).returncode)

with tempfile.TemporaryDirectory(prefix="brimwold-formatting-") as folder:
    files = committed_sources(Path(folder))
    sys.exit(subprocess.run(["clang-format", "--dry-run", "--Werror", *files], cwd=folder).returncode)

"""Fails on a C++ file that clang-format would change."""
import subprocess
import sys
from pathlib import Path

FOLDERS = ("src", "devserver", "tools", "tests")

files = [path for folder in FOLDERS for path in Path(folder).rglob("*") if path.suffix in (".cpp", ".h")]
sys.exit(subprocess.run(["clang-format", "--dry-run", "--Werror", *sorted(files)]).returncode)

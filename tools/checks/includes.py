"""Fails on an include that points up the order of the rooms, and on a heavy library in a header."""
import re
import sys
from pathlib import Path

ROOMS = ["platform/base", "platform", "framework", "protocol", "app/config", "app/util", "app/rules", "app/routes",
         "app/net", "app/data", "app/services", "app/sync", "app/ui", "app/modules", "app/layers", "app/scenes", "app",
         "devserver", "tools", "tests"]
# The stand-in server links these, so they use no window: they include only each other.
HEADLESS = ["platform/base", "protocol", "app/config", "app/util", "app/rules", "devserver"]
GENERATED = {"tables": "app/config"}
HEAVY = re.compile(r"nlohmann|spdlog|SDL|GLES|EGL|asio|httplib|curl|sys/socket")
INCLUDE = re.compile(r'#include ([<"])(.+)[>"]')


def room_of(path):
    path = path.removeprefix("src/")
    rooms = [room for room in ROOMS if path.startswith(room + "/")]
    return max(rooms, key=len) if rooms else GENERATED.get(path.split("/")[0])


def problem_with(path, bracket, included):
    if bracket == "<":
        return path.suffix == ".h" and HEAVY.search(included) and "belongs in a .cpp file"
    here, there = room_of(str(path)), room_of(included)
    if there is None:
        return "does not start at a room"
    if ROOMS.index(there) > ROOMS.index(here) or (here in HEADLESS and there not in HEADLESS):
        return f"is out of reach from {here}"
    return None


def main():
    problems = []
    for path in sorted(path for folder in ("src", "devserver") for path in Path(folder).rglob("*")):
        lines = path.read_text().splitlines() if path.suffix in (".cpp", ".h") else []
        for number, line in enumerate(lines, 1):
            if (match := INCLUDE.match(line)) and (problem := problem_with(path, *match.groups())):
                problems.append(f"{path}:{number}: {match[2]} {problem}")
    sys.exit("\n".join(problems) or 0)


main()

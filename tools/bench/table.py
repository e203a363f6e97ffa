"""Puts several runs of brimwold-bench together: one table for each topic, under the command that measures it.

    build/release/bin/brimwold-bench --targets > run1.txt   # and run2.txt, run3.txt
    python3 tools/bench/table.py run1.txt run2.txt run3.txt > table.md
    python3 tools/bench/table.py --into docs/performance.md run1.txt run2.txt run3.txt

Each figure gives its range over the runs ("0.61 to 0.74 ms"), or its one value where the runs agree, and "missed" if
any run missed it. What the bench prints between its figures (indented) is kept under the topic's table, its numbers
as ranges too. With --into, the part of the file between the two marker lines below is replaced.
"""
import argparse
import re
import sys
from pathlib import Path

BEGIN = "<!-- the figures, made by tools/bench/table.py: begin -->"
END = "<!-- the figures, made by tools/bench/table.py: end -->"

TOPIC = re.compile(r"^# (\w+)$")
FIGURE = re.compile(r"^(?P<name>\S.*?)\s+(?P<value>-?(?:\d[\d.]*(?:e[+-]?\d+)?|inf|nan))\s+(?P<unit>\S+)?\s*"
                    r"at most (?P<target>\S+)\s+(?P<verdict>ok|missed)\s*$")
NUMBER = re.compile(r"-?\d+(?:[.,]\d+)*(?:e[+-]?\d+)?")


def number(text: str) -> float:
    return float(text.replace(",", ""))


def span(values: list[str]) -> str:
    """One value, or the lowest and the highest, as the runs wrote them."""
    lowest = min(values, key=number)
    highest = max(values, key=number)
    return lowest if number(lowest) == number(highest) else f"{lowest} to {highest}"


def read_run(path: Path) -> dict[str, dict]:
    """Its topics in order, each with its figures by name and its notes in order."""
    topics: dict[str, dict] = {}
    topic = None
    for line in path.read_text().splitlines():
        if found := TOPIC.match(line):
            topic = topics.setdefault(found[1], {"figures": {}, "notes": []})
            continue
        if not line.strip():
            continue
        if topic is None:
            # A run from before the bench named its topics.
            topic = topics.setdefault("", {"figures": {}, "notes": []})
        if found := FIGURE.match(line):
            topic["figures"].setdefault(found["name"], found.groupdict())
        elif line.startswith(" "):
            topic["notes"].append(line.strip())
    return topics


def merged_note(notes: list[str]) -> str:
    """The notes of the runs, where only their numbers differ, as one with ranges; otherwise each in turn."""
    shapes = {NUMBER.sub("#", note) for note in notes}
    if len(shapes) != 1:
        return " / ".join(dict.fromkeys(notes))
    columns = list(zip(*(NUMBER.findall(note) for note in notes)))
    parts = NUMBER.split(notes[0])
    return parts[0] + "".join(span(list(column)) + part for column, part in zip(columns, parts[1:]))


def table(runs: list[dict[str, dict]]) -> str:
    order = list(dict.fromkeys(topic for run in runs for topic in run))
    out = []
    for topic in order:
        present = [run[topic] for run in runs if topic in run]
        names = list(dict.fromkeys(name for run in present for name in run["figures"]))
        rows = []
        for name in names:
            seen = [run["figures"][name] for run in present if name in run["figures"]]
            value = span([each["value"] for each in seen])
            unit = seen[0]["unit"] or ""
            verdict = "missed" if any(each["verdict"] == "missed" for each in seen) else "ok"
            if len(seen) < len(runs):
                verdict += f" ({len(seen)} of {len(runs)} runs)"
            rows.append((name, f"{value} {unit}".rstrip(), f"at most {seen[0]['target']}", verdict))
        out += [f"### `{topic}`" if topic else "### Every topic", "", f"    brimwold-bench --targets {topic}".rstrip(), ""]
        if rows:
            width = max(len(name) for name, *_ in rows)
            reach = max(len(value) for _, value, *_ in rows)
            out.append("```")
            out += [f"{name:<{width}}  {value:>{reach}}  {target:<12} {verdict}" for name, value, target, verdict
                    in rows]
            out.append("```")
        notes = [run["notes"] for run in present]
        if any(notes):
            out.append("")
            longest = max(len(each) for each in notes)
            for index in range(longest):
                out.append(f"- {merged_note([each[index] for each in notes if index < len(each)])}")
        out.append("")
    return "\n".join(out)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--into", type=Path, help="a file whose part between the markers is replaced")
    parser.add_argument("runs", nargs="+", type=Path, help="what brimwold-bench --targets printed, once a run")
    arguments = parser.parse_args()
    made = table([read_run(path) for path in arguments.runs])
    if not arguments.into:
        print(made)
        return 0
    text = arguments.into.read_text()
    if BEGIN not in text or END not in text:
        print(f"{arguments.into} has no markers:\n{BEGIN}\n{END}", file=sys.stderr)
        return 1
    before, rest = text.split(BEGIN, 1)
    after = rest.split(END, 1)[1]
    arguments.into.write_text(f"{before}{BEGIN}\n\n{made}\n{END}{after}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

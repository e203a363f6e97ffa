"""Gathers what the journeys left in the gallery folder into its index.html, or checks that they opened every screen."""
import argparse
import json
import subprocess
import sys
from html import escape
from itertools import groupby
from pathlib import Path
from urllib.parse import quote

JOURNEYS = Path(__file__).resolve().parents[2] / "tests" / "journeys"

HEAD = """<!doctype html>
<meta charset="utf-8">
<title>Brimwold gallery</title>
<style>
  body { margin: 0 32px 64px; background: #0b1020; color: #dbe6ff; font: 15px/1.4 Play, sans-serif }
  nav { position: sticky; top: 0; padding: 14px 0; background: #0b1020ee }
  a { color: #4fe3ff; text-decoration: none; margin-right: 16px }
  h2 { margin-top: 48px; border-bottom: 1px solid #27345c; scroll-margin-top: 56px }
  h3 { margin-bottom: 0 }
  p, figcaption { margin: 4px 0 12px; color: #8fa1cc }
  pre { padding: 12px; background: #3a1420; color: #ffb3b3; white-space: pre-wrap }
  figure { display: inline-block; margin: 0 }
  img { width: 270px; border-radius: 10px }
</style>
"""


class Playing:
    """One run of one journey, at one size."""

    def __init__(self, report):
        self.feature, self.name = report.parts[-3:-1]
        self.source = next(JOURNEYS.glob(f"**/{self.feature}/{self.name.partition('@')[0]}.journey"), None)
        self.report = json.loads(report.read_text())

    def summary(self):
        """The comment with which the journey begins."""
        is_comment, lines = next(groupby(self.source.read_text().splitlines(), lambda line: line.startswith("#")))
        return " ".join(line.lstrip("# ") for line in lines) if is_comment else ""

    def html(self):
        parts = [f"<h3>{escape(self.name)}</h3><p>{escape(self.summary())}</p>"]
        if self.report["failure"]:
            parts.append(f"<pre>{escape(self.report['failure'])}</pre>")
        for picture in self.report["pictures"]:
            link = quote(f"{self.feature}/{self.name}/{picture}.png")
            parts.append(f'<figure><a href="{link}"><img src="{link}" loading="lazy" alt=""></a>'
                         f"<figcaption>{escape(picture)}</figcaption></figure>")
        return "\n".join(parts)


def playings_in(gallery):
    """Without what is left over from journeys that no longer exist."""
    return [playing for playing in map(Playing, sorted(gallery.glob("*/*/report.json"))) if playing.source]


def write_index(gallery):
    worth_showing = [each for each in playings_in(gallery) if each.report["pictures"] or each.report["failure"]]
    features = {name: list(group) for name, group in groupby(worth_showing, lambda playing: playing.feature)}
    page = [HEAD, "<nav>", *(f'<a href="#{quote(name)}">{escape(name)}</a>' for name in features), "</nav>"]
    for name, playings in features.items():
        page += [f'<h2 id="{escape(name)}">{escape(name)}</h2>', *(playing.html() for playing in playings)]
    gallery.mkdir(parents=True, exist_ok=True)
    (gallery / "index.html").write_text("\n".join(page))
    print(gallery / "index.html")


def check_views(gallery, driver):
    listing = subprocess.run([driver, "--list-views"], check=True, capture_output=True, text=True).stdout
    kinds = dict(map(str.split, listing.splitlines()))
    built = {name for name, kind in kinds.items() if kind != "none"}
    screens = {name for name, kind in kinds.items() if kind == "screen"}
    playings = playings_in(gallery)
    opened = {view for playing in playings for view in playing.report["views"]}
    cycled = {view for playing in playings for view in playing.report.get("cycled", [])}
    if built - opened:
        sys.exit("No journey opens: " + ", ".join(sorted(built - opened)))
    if screens - cycled:
        sys.exit("No journey says `cycle` for: " + ", ".join(sorted(screens - cycled))
                 + " (see tests/journeys/core/cycles.journey)")
    print(f"The journeys open all {len(built)} screens and scenes, and open and close each screen five times.")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("gallery", type=Path)
    parser.add_argument("--check-views", metavar="DRIVER", help="the brimwold-drive program, which knows the screens")
    options = parser.parse_args()
    if options.check_views:
        check_views(options.gallery, options.check_views)
    else:
        write_index(options.gallery)


if __name__ == "__main__":
    main()

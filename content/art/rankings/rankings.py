"""The marks of the rankings: each leaderboard's emblem, an alliance's or a commander's figure with what it is ranked
by in the corner, and the salutes that statues count."""
from drawing import objects as o
from drawing.iso import BLUE, GOLD, GREEN, HULL, ORANGE, RED, TEAL, VIOLET
from drawing.picture import centred, fitted

BOARDS = {
    "alliancepower": (lambda: o.crest(BLUE), lambda: o.bright_star(GOLD)),
    "alliancekill": (lambda: o.crest(RED), o.swords),
    "allianceterritory": (lambda: o.crest(GREEN), lambda: o.banner(GOLD)),
    "commanderpower": (lambda: o.shield(VIOLET, HULL), lambda: o.bright_star(GOLD)),
    "commanderkill": (lambda: o.shield(RED, HULL), o.target),
    "commanderbase": (lambda: o.shield(TEAL, HULL), o.dome_shield),
    "commanderlevel": (lambda: o.shield(ORANGE, HULL), lambda: o.chevrons(GOLD)),
}


def pictures():
    for name, (main, mark) in BOARDS.items():
        yield centred(f"rank_board_{name}.png", o.badged(main(), mark(), 88), 96)
    yield centred("rank_glyph_salute.png", fitted(o.medal(GOLD, o.bright_star(HULL)), 40), 44)
    yield centred("rank_glyph_today.png", fitted(o.badged(o.bright_star(GOLD), o.clock(BLUE), 40), 40), 44)
    yield centred("rank_glyph_points.png", fitted(o.badged(o.crown(), o.swords(), 40), 40), 44)

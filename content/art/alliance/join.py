"""The marks of finding and joining an alliance, and the two currencies of its store."""
from drawing import objects as o
from drawing.iso import GOLD, GREEN, RED, VIOLET
from drawing.picture import centred, fitted


def pictures():
    # Alliance points, the alliance's common purse: a coin that bears its banner.
    yield centred("icon_alliance_points.png", fitted(o.coin(VIOLET, o.banner()), 60), 64)
    # Honor, a member's own: a medal with a star.
    yield centred("icon_alliance_honor.png", fitted(o.medal(GOLD, o.bright_star()), 60), 64)
    # The members beside an alliance's figures.
    yield centred("icon_alliance_members.png", fitted(o.crest(), 56), 64)
    # The marks beside a name: free, or taken or unfit.
    yield centred("alliance_name_valid.png", fitted(o.check(GREEN), 40), 48)
    yield centred("alliance_name_invalid.png", fitted(o.tilted(o.cross(RED), 45), 40), 48)

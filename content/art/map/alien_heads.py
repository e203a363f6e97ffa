"""The aliens' portraits for their cards: each alien as the map shows it, hovering over its shadow in its own light,
the event aliens larger and ringed in gold; they stand free, over the card's sky."""
import random

from art.map.points import SPECIES, monster
from drawing.iso import AMBER, CYAN, LIME, VIOLET, Scene, ngon
from drawing.picture import centred, fitted

BIG = 228
SMALL = 96
# The portraits are large and many: at one and a half pixels a point their sheet stays small beside the map's.
DENSITY = 1.5
# The light of each event alien, as on the map.
EVENT_LIGHTS = [AMBER, CYAN, LIME]


def portrait(kind, light, gilt=False):
    """The alien of the map, seen a little closer: the same body, light and shadow, so that card and map agree."""
    return fitted(monster(kind, light, 1.0, gilt), BIG - 8)


def sky():
    """The card's ground behind an alien: a violet dusk with a few stars."""
    s = Scene()
    s.polygon([(-160, -160), (160, -160), (160, 160), (-160, 160)],
              s.gradient(["#3a1f63", "#1c1240", "#090d26"], 'cx=".5" cy=".35" r=".8"', "radial"))
    s.glow((-60, -70), 120, VIOLET[3], 0.25, 0.6)
    s.glow((80, 40), 110, "#4189f5", 0.16, 0.7)
    rng = random.Random(11)
    for _ in range(40):
        x, y, r = rng.uniform(-150, 150), rng.uniform(-150, 150), rng.choice((0.6, 0.8, 1.2))
        s.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="#f0f7ff" fill-opacity="{rng.uniform(.3, .9):.2f}"/>')
    return s


def small(picture, light):
    """The mail's small portrait of an alien: its card's portrait on a dark disc in its light."""
    s = Scene()
    s.polygon(ngon(0, 0, 46, 40), s.gradient(["#2b0818", "#1a0a3c", "#060919"], 'cx=".5" cy=".35" r=".7"', "radial"))
    s.glow((0, 0), 40, light, 0.35)
    s.place(fitted(picture, 84), 0, 6)
    return s


def pictures():
    yield centred("monster_card_sky.png", sky(), BIG, density=1, sheet="alien_heads")
    for number, (kind, light) in enumerate(SPECIES, start=1):
        picture = portrait(kind, light)
        yield centred(f"headicon_big_Command{number}.png", picture, BIG, density=DENSITY, sheet="alien_heads")
        yield centred(f"SmallCommand{number}.png", small(picture, light), SMALL)
    for number, light in enumerate(EVENT_LIGHTS, start=1):
        picture = portrait("hunter", light, gilt=True)
        yield centred(f"headicon_big_EventMonster{number}.png", picture, BIG, density=DENSITY, sheet="alien_heads")
        yield centred(f"SmallEventMonster{number}.png", small(picture, light), SMALL)

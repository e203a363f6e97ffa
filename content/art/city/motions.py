"""An armature for every structure: its still picture, with its parts in motion."""
from art.city.buildings import foot
from art.city.catalogue import STRUCTURES, stages
from art.city.plan import SCALE
from drawing.picture import Document

LOOP = 720  # frames; every period is rounded to a divisor of this
PERIODS = [frames for frames in range(48, LOOP + 1) if LOOP % frames == 0 and frames % 4 == 0]

# Tracks by motion, with keys at shares of the period. A structure that is paused rests at its first frame, where its sparks are out.
MOTIONS = {
    "bob": ["bob 4 {period}"],
    "spin": ["spin {period}"],
    "whirl": ["spin {period}"],
    "pulse": [("opacity", {0: "40", 0.5: "200 sineInOut", 1: "40 sineInOut"})],
    "blink": [("opacity", {0: "0", 0.5: "0", 0.56: "255", 0.8: "0 quadOut", 1: "0"}), ("scale", {0: "0.5", 0.5: "0.5", 0.6: "1 quadOut", 1: "0.7"})],
    "flicker": [("opacity", {0: "0", 0.1: "0", 0.15: "255", 0.25: "70", 0.35: "255", 0.45: "0", 0.6: "0", 0.66: "220", 0.8: "0", 1: "0"})],
    "rise": [("move", {0: "0 0", 1: "14 44"}), ("scale", {0: "0.4", 1: "1.4"}), ("opacity", {0: "0", 0.15: "255", 1: "0"})],
    "lift": [("y", {0: "0", 1: "76"}), ("opacity", {0: "0", 0.2: "255", 1: "0 quadIn"})],
    "ripple": [("scale", {0: "0.2", 1: "1 quadOut"}), ("opacity", {0: "0", 0.15: "255", 1: "0"})],
    "turn": [("scale", {0: "1 1", 0.5: "1 1", 0.75: "0.08 1 sineIn", 1: "1 1 sineOut"})],
    "strike": [("rotate", {0: "8", 0.4: "48 sineInOut", 0.5: "0 quadIn", 0.6: "10 quadOut", 1: "8"})],
}
LIGHTS = ("glow", "ring", "spark", "glint", "wave", "whirl")    # parts that add their light
ON_LEFT_WALL = "skew 0 -26.6 scale 1 1.15"

# The command centre lights up as its flag is raised.
AWAKENING = ["bone dawn city_part_glow_cyan.png at 0 90 add scale 7", "  opacity 0: 0  20: 255  90: 0 quadOut",
             "bone halo city_part_ring_cyan.png add scale 3", "  y 0: 0  80: 200 quadOut", "  opacity 0: 0  10: 255  80: 0 quadIn"]


def portal(colour, *motion):
    return [f"bone portal fx_glow.png at 0 70 size 130 170 color {colour} add", *(f"  {track}" for track in motion),
            "  bone sparks effects/sparkle.particle"]


# The teleport station with no rescue under way, as one sets out, while it is away, and when it is back.
PORTALS = {
    f"cuansongmen_01 {LOOP} loop": [],
    "cuansongmen_go 45": portal("#4fe3ff", "scale 0: 0  25: 1.6 quadOut  45: 1 sineInOut"),
    f"cuansongmen_02 {LOOP} loop": portal("#4fe3ff", "pulse 0.8 90"),
    f"cuansongmen_back {LOOP} loop": portal("#ffc247", "pulse 1.3 48"),
}


def tracks(life):
    period = min(PERIODS, key=lambda frames: abs(frames - life.period * 60))
    phase = f" phase {round(life.phase % 1 * period)}" if life.phase % 1 else ""
    for track in MOTIONS[life.motion]:
        if isinstance(track, str):
            yield track.format(period=period) + phase
        else:
            keys = "  ".join(f"{round(share * period)}: {value}" for share, value in track[1].items())
            yield f"{track[0]} {keys} every {period}{phase}"


def bones(number, life):
    place = f"at {life.x * SCALE:.1f} {-life.y * SCALE:.1f}"
    picture = f"city_part_{life.part}.png scale {life.scale:g}" + (" add" if life.part.startswith(LIGHTS) else "")
    if life.motion == "whirl":
        return [f"bone plane{number} {place} {ON_LEFT_WALL}", f"  bone part{number} {picture}", *(f"    {track}" for track in tracks(life))]
    return [f"bone part{number} {picture} {place}", *(f"  {track}" for track in tracks(life))]


def armature(name, variant, site):
    lines = [f"bone body city_{name}_{variant}.png at 0 {-foot(name)} pivot 0.5 0"]
    lines += [line for number, life in enumerate(site.life, 1) for line in bones(number, life)]
    movements = ["idle"] + (["zhihuizhongxin_01"] if name == "command_centre" else [])
    text = "".join(f"movement {movement} {LOOP} loop\n" + "".join(f"  {line}\n" for line in lines) for movement in movements)
    if name == "teleport_station":
        text += "".join(f"movement {head}\n" + "".join(f"  {line}\n" for line in lines + portal) for head, portal in PORTALS.items())
    if name == "command_centre":
        text += "movement zhihuizhongxin_02 90\n" + "".join(f"  {line}\n" for line in lines + AWAKENING)
    return Document(f"city/city_{name}_{variant}.armature", text)


def pictures():
    for name, draw in STRUCTURES.items():
        for stage in stages(name):
            yield armature(name, stage, draw(stage))

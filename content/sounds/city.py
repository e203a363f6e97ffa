"""The base: building, producing, collecting, and the alarm."""
from synthesis import *


@effect(level=-22)
def city_selectbuilding():
    return (melody(blip, "D5 A5", 0.05, 0.16) + thump(220, 110, 0.08) * 0.4).room(0.5, 0.2)


@effect()
def city_buildcomplete():
    bolts = clank(310, 0.25) + clank(390, 0.25).at(0.13) + (clank(233, 0.5) + thump() * 0.8).at(0.28)
    return (bolts + melody(bell, "F5 C6", 0.09, 0.8).at(0.36) * 0.7).room()


@effect()
def city_build_addons():
    servo = tone(180, 0.32, SAW, to=420).bandpass(900, 1800).tremolo(38).fade(0.04, 0.05)
    return (servo + (clank(349, 0.4) + thump() * 0.7).at(0.3) + bell("A5").at(0.42) * 0.6).room()


@effect()
def city_upgradecomplete_v():
    held = mix(brass(note, 0.55) for note in ("F3", "C4", "F4", "A4")) * 0.55 + bell("F6", 1.1) * 0.4
    return (melody(brass, "C4 F4 G4", 0.12, 0.07) + held.at(0.36)).room(1.3, 0.3)


def hammering(note, times):
    return mix((clank(note * (1 + 0.02 * i), 0.22) * (1 - 0.15 * i)).at(time) for i, time in enumerate(times))


def drilling(note, seconds):
    return tone(note, seconds, SAW, to=note * 1.25).bandpass(1500).tremolo(31, 0.7).fade(0.06, 0.12)


def welding(seconds):
    return noise(seconds).bandpass(4200, 3000, 1.2).tremolo(53, 0.8).tremolo(11, 0.6).fade(0.02, 0.15)


# One of these plays every second while a builder works, so they are faint and far away.
building_site = [
    effect(-33, f"city_building_sfx{number}")(lambda work=work: work().lowpass(4500).room(0.9, 0.5))
    for number, work in enumerate([
        lambda: hammering(520, (0, 0.24, 0.48)),
        lambda: drilling(240, 0.55),
        lambda: welding(0.6),
        lambda: hammering(340, (0, 0.35)) + welding(0.25).at(0.5) * 0.5,
        lambda: drilling(170, 0.3) + hammering(700, (0.42, 0.56)) * 0.5,
    ], start=1)]


@effect(level=-27)
def building_ambience():
    hum = (tone("D3", 2.6, SAW) + tone(pitch("A3") + 0.6, 2.6, TRIANGLE)).lowpass(600).tremolo(1.7, 0.3)
    air = noise(2.6).bandpass(500, 900, 1) * 0.8
    consoles = melody(blip, "A6 . D6 . . F6 F6 . . . . C6", 0.13, 0.07).at(0.35) * 0.3
    return ((hum * 0.5 + air).fade(0.3, 1.6) + consoles).room(1.2, 0.4)


@effect(level=-19)
def city_collectres():
    return (blip("F4", 0.09, to="F5") * 0.7 + melody(bell, "A5 C6 F6 A6", 0.04, 0.35).at(0.03) * 0.7).room()


@effect(level=-19)
def city_collectship():
    return (engine(70, 150, 0.7) * 0.7 + melody(bell, "D5 A5", 0.1, 0.6).at(0.15) * 0.6).room()


def fleet_ready(engine_pitch, seconds, call):
    return (engine(engine_pitch, engine_pitch * 2.2, seconds) + melody(brass, call, 0.14, 0.12).at(0.1) * 0.7).room(1.1)


# The heavier the class, the lower and longer its engines.
fleets = [
    effect(-18, f"city_shipfinish_{kind}1")(lambda voice=voice: fleet_ready(*voice))
    for kind, voice in {
        "interceptor": (140, 0.8, "A4 D5 F5"),
        "tropedo": (100, 1.0, "F4 A4 D5"),
        "missile": (72, 1.2, "D4 F4 A4"),
        "destoryer": (48, 1.5, "A3 A3 D4"),
    }.items()]


@effect(level=-18)
def city_shiptrain():
    return (clank(262) + thump() * 0.6 + engine(55, 130, 0.9).at(0.08) * 0.8
            + melody(blip, "A5 A5 D6", 0.09, 0.1).at(0.2) * 0.5).room()


@effect(level=-19)
def city_trainshipfinish():
    return melody(bell, "A4 D5 F5 A5", 0.13, 1.0).room(1.2, 0.35)


@effect(level=-19)
def city_dismissship():
    return (engine(150, 45, 0.9) + melody(blip, "A5 F5 D5", 0.11, 0.18) * 0.6 + clank(196).at(0.7) * 0.4).room()


@effect(level=-20)
def city_researchstart():
    charge = tone("D4", 0.55, TRIANGLE, to="D6").tremolo(14, 0.7, to=34).fade(0.1, 0.12) * 0.5
    return (charge + melody(blip, "D6 A5 F6 C6 G6 D6 A6", 0.06, 0.07) * 0.5 + bell("D6").at(0.5) * 0.6).room()


@effect()
def city_researchcomplete_v():
    idea = melody(pluck, "F4 C5 G5 A5", 0.09, 0.7) + mix(bell(note, 1.3) for note in ("C6", "E6")).at(0.36) * 0.5
    return (idea + sparkle("F6 G6 A6 C7", 0.5, 6).at(0.45) * 0.25).room(1.4, 0.35)


@effect()
def city_taskcomplete():
    chord = mix(bell(note, 1.1) for note in ("F5", "A5", "C6", "F6")) * 0.5
    return (melody(pluck, "F4 A4 C5", 0.08, 0.4) + chord.at(0.24) + sparkle("A6 C7 F7", 0.5, 7).at(0.3) * 0.2).room(1.2)


@effect(level=-21)
def city_pow_expup_fly():
    streak = tone("A4", 0.55, to="A6").tremolo(22, 0.4).fade(0.25, 0.2) * 0.3
    return (whoosh(500, 6000, 0.6) * 0.6 + streak + sparkle("D6 F6 A6 D7", 0.4, 6).at(0.2) * 0.25).room()


@effect(level=-21)
def city_pow_expup_changenum():
    return (melody(blip, "D5 F5 G5 A5 C6 D6 F6 G6", 0.045, 0.06) + bell("A6", 0.6).at(0.37) * 0.8).room(0.6, 0.2)


@effect(level=-18)
def city_raise_flag():
    roll = mix((snare() * (0.15 + 0.04 * i)).at(i * 0.055) for i in range(7))
    call = brass("C4", 0.1) + mix(brass(note, 0.6) for note in ("F3", "C4", "F4")).at(0.17) * 0.6
    return (roll + call.at(0.25) + kick().at(0.42) * 0.6).room(1.2, 0.3)


@effect()
def city_teleporting():
    winding = tone(110, 0.8, SAW, to=1400).lowpass(500, 6000, 2).tremolo(9, 0.7, to=45).fade(0.4, 0.02) * 0.5
    jump = blip(2600, 0.4, to=180) * 0.7 + thump() * 0.8 + sparkle("D6 A6 D7", 0.4, 6) * 0.3
    return (winding + jump.at(0.78)).room(1.3, 0.35)


@effect(level=-16)
def city_underattack():
    whoop = (tone("D4", 0.5, SAW, to="A4") + tone("Ab4", 0.5, SQUARE, to="Eb5") * 0.35).lowpass(2200).fade(0.03, 0.1)
    return mix(whoop.at(i * 0.62) for i in range(3)).room(1.2, 0.35)

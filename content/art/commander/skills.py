"""The commander's skills: each sign on a plate, hexagonal for the passive skills and round for the active ones, and the
buttons of the two trees."""
from drawing import currencies as c
from drawing import objects as o
from drawing.iso import BLUE, CYAN, GOLD, GREEN, HULL, INK, ORANGE, RED, TEAL, VIOLET, Scene, ngon, tone
from drawing.picture import Picture, centred, fitted

CLASSES = {"interceptor": RED, "frigate": GREEN, "missile": BLUE, "misslie": BLUE, "laser": VIOLET, "fleet": GOLD}
MARKS = {"atk": o.swords, "hp": o.heart, "def": lambda: o.shield(BLUE, GOLD)}


def passive_plate(sign):
    s = Scene()
    s.relief(ngon(0, 0, 46, 6, 0), [tone(BLUE, 0.15), "#22386c", "#35568f", "#5f8fd0", "#bfe2ff"], bevel=4)
    s.relief(ngon(0, 0, 38, 6, 0), ["#060919", "#0d1737", "#1d3466", "#2c477f", "#6f8fc8"], shift=-0.3)
    s.place(fitted(sign, 52), 0, 0)
    return s


def active_plate(sign):
    s = Scene()
    s.relief(ngon(0, 0, 46, 24), GOLD, bevel=4)
    s.relief(ngon(0, 0, 38, 24), [tone(VIOLET, 0.2), "#2a1060", "#47188a", "#6f35b0", "#d97bff"], shift=-0.3)
    s.glow((0, 0), 34, CYAN, 0.3)
    s.place(fitted(sign, 52), 0, 0)
    return s


def ship_mark(paint, mark):
    return o.badged(o.rocket(paint), mark())


def passive_signs():
    for name, paint in CLASSES.items():
        for kind, mark in MARKS.items():
            if name == "misslie" and kind != "def" or name == "missile" and kind == "def":
                continue
            yield f"{name}_{kind}", ship_mark(paint, mark)
    yield "trainspeed", o.badged(o.rocket(BLUE), o.clock())
    yield "marchspeed", o.chevrons(GREEN, CYAN_MAT)
    yield "buildspeed", o.badged(o.hammer(), o.clock())
    yield "research", o.flask(VIOLET)
    yield "crystal", c.crystal_icon()
    yield "electricity", c.electricity_icon()
    yield "gas", c.gas_icon()
    yield "antimatter", c.antimatter_icon()
    yield "load", o.cargo(ORANGE)
    yield "repair", o.wrench(HULL)
    yield "gather", o.drill()
    yield "output", o.badged(o.gear(GOLD), o.arrow(GREEN))


CYAN_MAT = TEAL


def active_signs():
    yield "a_recall", o.turning_arrow(HULL)
    yield "a_overdrive", o.badged(o.rocket(RED), o.bright_star())
    yield "a_firstaid", o.cross(GREEN)
    yield "a_fieldrepair", o.badged(o.wrench(HULL), o.cross(GREEN))
    yield "a_harvest", o.badged(c.crystal_icon(), c.gas_icon())
    yield "a_energy", o.battery(GREEN)
    yield "a_protect", o.dome_shield()
    yield "a_gather", o.badged(o.drill(), o.arrow(GREEN))


def tree_button(name, material, selected):
    s = Scene()
    outline = [(10, 2), (214, 2), (222, 10), (222, 62), (214, 70), (10, 70), (2, 62), (2, 10)]
    fill = [tone(material, 0.85), tone(material, 0.55), tone(material, 0.35)] if selected else ["#2c477f", "#172a58",
                                                                                            "#0e1a3d"]
    s.polygon(outline, s.gradient(fill), f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"')
    rim = CYAN if selected else "#62799f"
    s.polygon(outline, "none", f'stroke="{rim}" stroke-width="1.6" stroke-opacity="0.9" stroke-linejoin="round"')
    return Picture(name, s.svg(0, 0, 224, 72), insets=(16, 16, 16, 16))


def plate(name, fill, rim):
    s = Scene()
    s.relief(ngon(0, 0, 64, 6, 0), rim, bevel=4)
    s.relief(ngon(0, 0, 56, 6, 0), fill, shift=-0.3)
    return centred(name, s, 132)


def active_rim():
    s = Scene()
    s.add(f'<circle r="58" fill="none" stroke="{INK}" stroke-width="7"/>')
    s.add(f'<circle r="58" fill="none" stroke="{GOLD[3]}" stroke-width="3.5"/>')
    s.add(f'<circle r="52" fill="none" stroke="{CYAN}" stroke-width="1.5" stroke-opacity="0.7"/>')
    return centred("commander_skill_active_rim.png", s, 124)


def rank(name, count):
    s = Scene()
    for step in range(count):
        y = 8 - step * 10
        s.relief([(-12, y - 4), (0, y - 10), (12, y - 4), (12, y + 2), (0, y - 4), (-12, y + 2)], GOLD, bevel=1.5)
    return centred(name, fitted(s, 26), 30)


def shade():
    s = Scene()
    s.add(f'<circle r="44" fill="{INK}" fill-opacity="0.62"/>')
    return centred("commander_skill_shade.png", s, 88)


def pictures():
    yield plate("commander_skill_plate_war.png", ["#2b0818", "#501020", "#6e1a2c", "#a83444", "#ffb0a0"], HULL)
    yield plate("commander_skill_plate_dev.png", ["#04222a", "#0a3d3a", "#0f5a4c", "#2a8f6a", "#b0ffd0"], HULL)
    yield plate("commander_skill_plate_locked.png", ["#090d20", "#141a30", "#1e2640", "#39425e", "#7a86a6"],
                ["#090d20", "#232b44", "#3a4360", "#5a6482", "#9aa3b8"])
    yield active_rim()
    yield rank("commander_skill_rank1.png", 1)
    yield rank("commander_skill_rank2.png", 2)
    yield shade()
    for name, sign in passive_signs():
        yield centred(f"yxjn_jntb_{name}.png", passive_plate(sign), 96)
    for name, sign in active_signs():
        yield centred(f"yxjn_jntb_{name}.png", active_plate(sign), 96)
    yield tree_button("yxjn_bj01a.png", RED, False)
    yield tree_button("yxjn_bj01b.png", RED, True)
    yield tree_button("yxjn_bj02a.png", GREEN, False)
    yield tree_button("yxjn_bj02b.png", GREEN, True)

"""The commander screen's own parts: its buttons' signs, the places for equipment, the stage of the figure and the
level-up banner."""
from art.hud.plates import NAVY, RIM, cut_box, edge
from drawing import objects as o
from drawing.iso import BLUE, CYAN, GOLD, HULL, INK, VIOLET, Scene, cog, ngon, star, tone
from drawing.picture import Picture, centred, fitted


def head(material=HULL):
    s = Scene()
    s.relief([(-24, 30), (-22, 12), (-10, 4), (10, 4), (22, 12), (24, 30)], material, bevel=3)
    o.orb(s, 0, -12, 15, material)
    s.relief([(-10, -16), (10, -16), (8, -8), (-8, -8)], [tone(BLUE, 0.2), *BLUE[1:]], bevel=1.5)
    return s


def portrait_sign():
    return o.badged(head(), o.turning_arrow(GOLD))


def rename_sign():
    s = Scene()
    s.relief([(-26, 18), (14, -22), (24, -12), (-16, 28), (-28, 30)], GOLD, bevel=2.5)
    s.relief([(14, -22), (20, -28), (30, -18), (24, -12)], HULL, bevel=2)
    s.polygon([(-28, 30), (-26, 18), (-16, 28)], INK)
    return s


def rank_sign():
    s = Scene()
    s.relief([(-26, -22), (26, -22), (20, 6), (0, 16), (-20, 6)], GOLD, bevel=3)
    s.relief([(-8, 14), (8, 14), (10, 24), (-10, 24)], GOLD, bevel=2)
    s.relief([(-18, 24), (18, 24), (18, 30), (-18, 30)], HULL, bevel=2)
    s.relief(star(0, -6, 10, 5, 0.45), HULL, bevel=1.5)
    return s


def vip_sign():
    s = Scene()
    s.relief(ngon(0, 0, 30, 6, 0), GOLD, bevel=3)
    s.relief(ngon(0, 0, 23, 6, 0), VIOLET, shift=-0.2)
    s.place(o.crown(), 0, 2, 0.55)
    return s


def settings_sign():
    s = Scene()
    s.relief(cog(0, 0, 28, 8, 0.22), HULL, bevel=3)
    o.orb(s, 0, 0, 9, BLUE)
    return s


def slot():
    s = Scene()
    outline = cut_box(92, 92, 14, 2)
    s.polygon(outline, s.gradient(["#1a2c5c", "#0d1738", "#070b20"]), edge(INK, 4))
    s.polygon(outline, "none", edge(s.gradient(RIM[:2]), 1.6, 0.8))
    s.line([(16, 8), (76, 8)], "#ffffff", 1, 0.15)
    return Picture("commander_slot.png", s.svg(0, 0, 92, 92))


def slot_glow():
    s = Scene()
    outline = cut_box(92, 92, 14, 3)
    s.polygon(outline, "none", edge(CYAN, 4, 0.9))
    s.glow((46, 46), 44, CYAN, 0.45)
    return Picture("commander_slot_glow.png", s.svg(0, 0, 92, 92), density=1)


def stage():
    s = Scene()
    s.polygon([(0, 0), (600, 0), (600, 400), (0, 400)], s.gradient(["#10204a", "#0b1634", "#070b20"]))
    for radius, opacity in ((190, 0.16), (130, 0.22), (70, 0.3)):
        s.add(f'<ellipse cx="300" cy="352" rx="{radius}" ry="{radius * 0.24:.1f}" fill="none" stroke="{CYAN}" '
              f'stroke-width="2" stroke-opacity="{opacity}"/>')
    s.glow((300, 340), 170, "#2fa2f5", 0.35, squash=0.35)
    for x in range(0, 601, 60):
        s.line([(x, 0), (x, 400)], "#3a5b9e", 1, 0.12)
    s.polygon(cut_box(600, 400, 18, 1), "none", edge(s.gradient(RIM[:2]), 2, 0.7))
    return Picture("commander_stage.png", s.svg(0, 0, 600, 400), insets=(40, 40, 40, 40), density=1)


def backdrop():
    s = Scene()
    s.polygon([(0, 0), (64, 0), (64, 114), (0, 114)], s.gradient(["#050816e8", "#0b1640e0", "#050816e8"]))
    return Picture("commander_lvup_backdrop.png", s.svg(0, 0, 64, 114), density=1)


def glow():
    s = Scene()
    s.glow((300, 140), 280, AMBER_LIGHT, 0.7, squash=0.45)
    for turn in range(0, 360, 30):
        s.add(f'<polygon points="300,140 290,-120 310,-120" fill="{AMBER_LIGHT}" fill-opacity="0.10" '
              f'transform="rotate({turn} 300 140) scale(1 1)"/>')
    return Picture("commander_lvup_glow.png", s.svg(0, 0, 600, 280), density=1)


AMBER_LIGHT = "#ffc247"


def banner():
    s = Scene()
    outline = [(40, 20), (480, 20), (520, 56), (480, 92), (40, 92), (0, 56)]
    s.polygon([(0, 56), (40, 20), (40, 92)], s.gradient([tone(GOLD, 0.6), tone(GOLD, 0.3)]))
    s.polygon([(520, 56), (480, 20), (480, 92)], s.gradient([tone(GOLD, 0.6), tone(GOLD, 0.3)]))
    s.polygon(outline, s.gradient(["#3a2a80", "#20175a", "#120c38"]), edge(INK, 4))
    s.polygon([(46, 26), (474, 26), (508, 56), (474, 86), (46, 86), (12, 56)], "none", edge(s.gradient(GOLD[2:4]), 2.5))
    s.line([(60, 32), (460, 32)], "#ffffff", 1.2, 0.2)
    return Picture("commander_lvup_banner.png", s.svg(0, 0, 520, 112))


def level_badge():
    s = Scene()
    s.relief(ngon(0, 0, 70, 6, 0), GOLD, bevel=5)
    s.relief(ngon(0, 0, 58, 6, 0), ["#0a1230", "#172a58", "#2c477f", "#4a6cb0", "#9bb8f0"], shift=-0.25)
    s.glow((0, 0), 50, CYAN, 0.35)
    return centred("commander_lvup_badge.png", s, 150)


def reward_plate():
    s = Scene()
    outline = cut_box(88, 88, 12, 2)
    s.polygon(outline, s.gradient(["#2c477f", "#172a58", "#0e1a3d"]), edge(INK, 4))
    s.polygon(outline, "none", edge(s.gradient([tone(GOLD, 0.9), tone(GOLD, 0.5)]), 2))
    return Picture("commander_reward_plate.png", s.svg(0, 0, 88, 88))


def pictures():
    yield centred("commander_glyph_portrait.png", fitted(portrait_sign(), 30), 32)
    yield centred("commander_glyph_rename.png", fitted(rename_sign(), 30), 32)
    yield centred("commander_glyph_rank.png", fitted(rank_sign(), 46), 48)
    yield centred("commander_glyph_vip.png", fitted(vip_sign(), 46), 48)
    yield centred("commander_glyph_settings.png", fitted(settings_sign(), 46), 48)
    yield slot()
    yield slot_glow()
    yield stage()
    yield backdrop()
    yield glow()
    yield banner()
    yield level_badge()
    yield reward_plate()

"""The icons of mail rows, the emblems of the mailbox's categories and the banners of reports."""
from drawing import objects as o
from drawing.iso import BLUE, GLASS, GOLD, HULL, INK, IRON, ORANGE, RED, STEEL, TEAL, VIOLET, Scene, ngon, rect, star
from drawing.picture import Picture, centred, fitted


def envelope(paper=HULL, seal=RED):
    s = o.plate(rect(0, 4, 84, 58, 5), paper, 3)
    s.polygon([(-40, -22), (0, 10), (40, -22)], paper[2], f'stroke="{INK}" stroke-opacity=".7" stroke-width="1.5"')
    s.polygon([(-40, 31), (-8, 4), (8, 4), (40, 31)], paper[3], f'stroke="{INK}" stroke-opacity=".5"')
    o.orb(s, 0, 8, 9, seal)
    return s


def scroll():
    s = o.plate(rect(0, 0, 64, 78, 4), HULL, 3)
    for y in (-20, -8, 4, 16):
        s.line([(-20, y), (20 if y < 16 else 6, y)], STEEL[3], 4)
    o.tube(s, [(-38, -39), (38, -39)], GOLD, 9)
    o.tube(s, [(-38, 39), (38, 39)], GOLD, 9)
    return s


def megaphone():
    s = o.plate([(-30, -12), (26, -38), (26, 38), (-30, 12)], ORANGE, 3)
    s.relief(rect(-36, 0, 16, 30, 3), IRON, 2)
    s.relief(rect(-20, 26, 10, 26, 2), IRON, 1.8)
    for r in (14, 24):
        s.line(o.arc(r, 50, 130, 30, 0), GOLD[3], 3.5)
    return s


def bin_can():
    s = o.plate(rect(0, 8, 52, 64, 4), HULL, 3)
    for x in (-12, 0, 12):
        s.line([(x, -14), (x, 30)], STEEL[2], 4)
    s.relief(rect(0, -30, 66, 10, 3), HULL, 2)
    s.relief(rect(0, -39, 22, 8, 2), HULL, 1.5)
    return s


def outcome(main, won):
    return o.badged(main, o.check() if won else o.cross(RED))


def monster_den():
    return o.badged(o.alien(), o.shield(RED, GOLD), 88)


def banner(name, paint, emblem, width=608, height=150):
    """The wide head of a report: a plate of the outcome's colour under its emblem."""
    s = Scene()
    half, cut = width / 2 - 4, 26
    outline = [(-half + cut, -height / 2 + 4), (half, -height / 2 + 4), (half, height / 2 - 4 - cut),
               (half - cut, height / 2 - 4), (-half, height / 2 - 4), (-half, -height / 2 + 4 + cut)]
    s.relief(outline, paint, 4)
    s.glow((0, 0), height * 0.9, paint[3], 0.55, squash=0.35)
    for n in range(3):
        x = -half + 200 + n * 30
        s.polygon([(x, -16), (x + 22, 0), (x, 16), (x - 8, 16), (x + 14, 0), (x - 8, -16)], paint[4], 'fill-opacity=".35"')
    s.place(fitted(emblem, height * 0.78), -half + 100, 0)
    return centred(name, s, width, height)


def pictures():
    icons = {
        "eml_xtb03.png": envelope(),
        "eml_xtb071.png": o.chest(),
        "eml_xtb072.png": o.gift(),
        "eml_xtb073.png": o.crown(),
        "eml_xtb02.png": o.banner(BLUE),
        "eml_xtb05.png": o.badged(scroll(), o.gear()),
        "eml_xtb07.png": o.calendar(),
        "eml_xtb08.png": megaphone(),
        "eml_xtb09.png": o.radar_screen(),
        "eml_xtb074.png": outcome(o.swords(), True),
        "eml_xtb075.png": outcome(o.swords(), False),
        "eml_xtb13.png": outcome(o.shield(), True),
        "eml_xtb14.png": outcome(o.shield(), False),
        "eml_xtb_monster.png": o.alien(),
    }
    for name, scene in icons.items():
        yield centred(name, fitted(scene, 58), 64)

    dot = Scene()
    dot.glow((0, 0), 9, "#4fe3ff", 0.7)
    o.orb(dot, 0, 0, 6, GLASS)
    yield centred("mail_unread_dot.png", dot, 18)

    yield centred("mail_glyph_delete.png", fitted(bin_can(), 34), 36)

    # The head of a player's thread sits in this ring.
    ring = Scene()
    outline = ngon(0, 0, 36, 8)
    o.tube(ring, outline + outline[:1], GLASS, 6)
    yield centred("eml_txbjk01.png", ring, 80)

    categories = {
        "mailbox_usr.png": envelope(HULL, BLUE),
        "mailbox_union.png": o.banner(BLUE),
        "mailbox_fight.png": o.swords(),
        "mailbox_event.png": o.calendar(),
        "mailbox_studio.png": o.crest(),
        "mailbox_system.png": megaphone(),
        "mailbox_resrep.png": o.cargo(),
        "mailbox_monrep.png": o.alien(),
        "mailbox_aliensiege.png": monster_den(),
    }
    for name, scene in categories.items():
        yield centred(name, fitted(scene, 70), 80)

    ring = Scene()
    for n in range(12):
        ring.polygon(o.arc(44, n * 30 + 4, n * 30 + 22) + o.arc(36, n * 30 + 22, n * 30 + 4), GLASS[3 if n % 2 else 2])
    ring.polygon(ngon(0, 0, 33, 40), INK, 'fill-opacity=".75"')
    yield centred("mail_vs_ring.png", ring, 96)

    yield banner("mail_banner_victory.png", GOLD, o.crown())
    yield banner("mail_banner_defeat.png", RED, o.tilted(o.sword(), 180))
    yield banner("mail_banner_scout.png", TEAL, o.radar_screen())
    yield banner("mail_banner_scouted.png", VIOLET, o.badged(o.radar_screen(), o.target()))

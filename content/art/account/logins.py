"""A badge for each way of signing in from outside the game, a plate in the service's colour and a plain sign; the
signs of the settings, and their on-off switch."""
from drawing.iso import BLUE, GREEN, HULL, ORANGE, TEAL, VIOLET, RED, Scene
from drawing.picture import centred

WHITE = "#f4f8ff"


def plate(material):
    s = Scene()
    s.relief([(-30, -22), (-22, -30), (22, -30), (30, -22), (30, 22), (22, 30), (-22, 30), (-30, 22)], material, bevel=4)
    return s


def person(s):
    s.add(f'<circle cy="-8" r="9" fill="{WHITE}"/>')
    s.add(f'<path d="M-17 20 C-17 6 -9 2 0 2 C9 2 17 6 17 20 Z" fill="{WHITE}"/>')


def rings(s):
    for x, y, colour in ((-7, -6, "#ff6fae"), (8, -4, "#ffd04f"), (-4, 9, "#5fdfff"), (9, 10, "#8cff7a")):
        s.add(f'<circle cx="{x}" cy="{y}" r="9" fill="none" stroke="{colour}" stroke-width="4"/>')


def pad(s):
    s.add(f'<path d="M-20 -4 C-20 -12 -14 -13 -8 -11 H8 C14 -13 20 -12 20 -4 L22 10 C23 16 16 18 12 12 L8 7 '
          f'H-8 L-12 12 C-16 18 -23 16 -22 10 Z" fill="{WHITE}"/>')
    s.add('<path d="M-14 -4 H-6 M-10 -8 V0" stroke="#0a5647" stroke-width="3"/>')
    s.add('<circle cx="10" cy="-6" r="2.5" fill="#0a5647"/><circle cx="14" cy="-1" r="2.5" fill="#0a5647"/>')


def parcel(s):
    s.add(f'<path d="M-16 -10 L0 -17 L16 -10 V10 L0 17 L-16 10 Z" fill="{WHITE}"/>')
    s.add('<path d="M-16 -10 L0 -3 L16 -10 M0 -3 V17" stroke="#84300e" stroke-width="2.5" fill="none"/>')
    s.add(f'<path d="M-18 22 Q0 30 18 22" stroke="{WHITE}" stroke-width="3.5" fill="none" stroke-linecap="round"/>')


def bubble(s, x, y, radius):
    s.add(f'<ellipse cx="{x}" cy="{y}" rx="{radius}" ry="{radius * 0.8:.1f}" fill="{WHITE}"/>')
    s.add(f'<path d="M{x - radius * 0.5:.1f} {y + radius * 0.6:.1f} l-5 8 l10 -5 Z" fill="{WHITE}"/>')


def handset(s):
    s.add(f'<rect x="-12" y="-21" width="24" height="42" rx="5" fill="{WHITE}"/>')
    s.add('<rect x="-8" y="-15" width="16" height="26" rx="1.5" fill="#47188a"/>')
    s.add('<circle cy="16" r="2.2" fill="#47188a"/>')


def badge(material, draw):
    s = plate(material)
    draw(s)
    return s


LOGINS = {
    "facebook_icon.png": (BLUE, person),
    "gamecenter_icon.png": (HULL, rings),
    "googleplaygames_icon.png": (GREEN, pad),
    "amazonstore_icon.png": (ORANGE, parcel),
    "qq_icon.png": (TEAL, lambda s: bubble(s, 0, -2, 17)),
    "weixin_icon.png": (GREEN, lambda s: (bubble(s, -6, -5, 13), bubble(s, 9, 7, 10))),
    "phonebind_icon.png": (VIOLET, handset),
    "unbound_icon.png": (RED, lambda s: s.add(f'<path d="M-4 -18 H4 L3 6 H-3 Z M-4 11 H4 V19 H-4 Z" fill="{WHITE}"/>')),
}


def speaker(s):
    s.add(f'<path d="M-18 -7 H-9 L3 -18 V18 L-9 7 H-18 Z" fill="{WHITE}"/>')
    for radius in (9, 16):
        s.add(f'<path d="M{6 + radius * 0.4:.1f} {-radius * 0.8:.1f} Q{6 + radius:.1f} 0 {6 + radius * 0.4:.1f} '
              f'{radius * 0.8:.1f}" stroke="{WHITE}" stroke-width="3.5" fill="none" stroke-linecap="round"/>')


def note(s):
    s.add(f'<path d="M-6 12 V-16 L16 -20 V8" stroke="{WHITE}" stroke-width="4" fill="none" stroke-linejoin="round"/>')
    s.add(f'<ellipse cx="-11" cy="13" rx="7" ry="5.5" fill="{WHITE}"/><ellipse cx="11" cy="9" rx="7" ry="5.5" fill="{WHITE}"/>')


def question(s):
    s.add(f'<path d="M-9 -8 C-9 -22 11 -22 11 -9 C11 -1 2 0 2 9" stroke="{WHITE}" stroke-width="6" fill="none" '
          f'stroke-linecap="round"/><circle cx="2" cy="19" r="4" fill="{WHITE}"/>')


def signal(s):
    for step in range(4):
        x, top = -18 + step * 10, 14 - step * 9
        s.add(f'<rect x="{x}" y="{top}" width="7" height="{20 - top}" rx="1.5" fill="{WHITE}"/>')


def bell(s):
    s.add(f'<path d="M-15 12 C-11 8 -12 2 -12 -4 C-12 -12 -7 -17 0 -17 C7 -17 12 -12 12 -4 C12 2 11 8 15 12 Z" '
          f'fill="{WHITE}"/><circle cy="17" r="4.5" fill="{WHITE}"/>')


def card(s):
    s.add(f'<rect x="-21" y="-14" width="42" height="28" rx="4" fill="{WHITE}"/>')
    s.add('<circle cx="-9" cy="-2" r="5" fill="#075062"/><path d="M-17 9 Q-9 1 -1 9 Z" fill="#075062"/>')
    s.add('<path d="M4 -5 H16 M4 1 H16 M4 7 H12" stroke="#075062" stroke-width="2.5"/>')


def chain(s):
    for x, y in ((-8, 6), (8, -6)):
        s.add(f'<rect x="{x - 11}" y="{y - 7}" width="22" height="14" rx="7" fill="none" stroke="{WHITE}" '
              f'stroke-width="4.5" transform="rotate(-35 {x} {y})"/>')


def swap(s):
    s.add(f'<path d="M-16 -6 H12 M4 -14 L13 -6 L4 2" stroke="{WHITE}" stroke-width="4.5" fill="none" '
          f'stroke-linecap="round" stroke-linejoin="round"/>')
    s.add(f'<path d="M16 8 H-12 M-4 0 L-13 8 L-4 16" stroke="{WHITE}" stroke-width="4.5" fill="none" '
          f'stroke-linecap="round" stroke-linejoin="round"/>')


SETTINGS = {
    "account_link.png": (BLUE, chain),
    "account_switch.png": (VIOLET, swap),
    "settings_sound.png": (BLUE, speaker),
    "settings_music.png": (VIOLET, note),
    "settings_help.png": (GREEN, question),
    "settings_line.png": (TEAL, signal),
    "settings_bell.png": (ORANGE, bell),
    "settings_id.png": (TEAL, card),
}


def switch(is_on):
    s = Scene()
    track = [(-34, -14), (-26, -20), (26, -20), (34, -14), (34, 14), (26, 20), (-26, 20), (-34, 14)]
    s.relief(track, GREEN if is_on else HULL, bevel=3)
    x = 14 if is_on else -14
    s.relief([(x - 14, -13), (x - 9, -18), (x + 9, -18), (x + 14, -13), (x + 14, 13), (x + 9, 18), (x - 9, 18),
              (x - 14, 13)], HULL if is_on else RED, bevel=3)
    return s


def pictures():
    for name, (material, draw) in (LOGINS | SETTINGS).items():
        yield centred(name, badge(material, draw), 64)
    yield centred("switch_on.png", switch(True), 72, 44)
    yield centred("switch_off.png", switch(False), 72, 44)

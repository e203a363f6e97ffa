"""The member list's marks: the light of a member who is online."""
from drawing import objects as o
from drawing.iso import GREEN, Scene, ngon
from drawing.picture import centred


def online_light():
    s = Scene()
    s.polygon(ngon(0, 0, 30, 40), "#7df08a", 'fill-opacity=".22"')
    s.polygon(ngon(0, 0, 22, 40), "#7df08a", 'fill-opacity=".35"')
    o.orb(s, 0, 0, 15, GREEN)
    return s


def pictures():
    yield centred("alliance_online.png", online_light(), 64)

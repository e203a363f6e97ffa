"""The lines that marches fly along: a soft lane with chevrons that point the way, one colour for each relation.
Each repeats along its line, and the flow shader slides it forward."""
from drawing.iso import BLUE, GREEN, HULL, RED
from drawing.picture import Picture

WIDTH, HEIGHT = 128, 64
RELATIONS = {"": GREEN, "_ally": BLUE, "_enemy": RED, "_others": HULL}


def lane(colours):
    deep, light, glow = colours[2], colours[3], colours[4]
    mid = HEIGHT / 2
    parts = [
        f'<rect x="0" y="{mid - 9}" width="{WIDTH}" height="18" fill="{deep}" fill-opacity=".22"/>',
        f'<rect x="0" y="{mid - 1.2}" width="{WIDTH}" height="2.4" fill="{light}" fill-opacity=".35"/>',
    ]
    for left in (14, 78):
        arm = [(left, mid - 13), (left + 18, mid), (left, mid + 13), (left + 9, mid + 13), (left + 27, mid),
               (left + 9, mid - 13)]
        points = " ".join(f"{x:g},{y:g}" for x, y in arm)
        parts.append(f'<polygon points="{points}" fill="{deep}" fill-opacity=".55" transform="translate(1.5 1.5)"/>')
        parts.append(f'<polygon points="{points}" fill="{light}" fill-opacity=".92" stroke="{glow}" '
                     f'stroke-width="1.4" stroke-opacity=".8" stroke-linejoin="round"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
            f'viewBox="0 0 {WIDTH} {HEIGHT}">' + "".join(parts) + "</svg>")


def pictures():
    for suffix, colours in RELATIONS.items():
        yield Picture(f"map/png/flight_course{suffix}.png", lane(colours), alone=True)

"""Noise that wraps at the picture's edges, for textures that repeat, and raw pictures made of it."""
import base64
import math
import random
import struct
import zlib


def wrapping_noise(seed, side, cells, octaves=4):
    """Fractal gradient noise, `side` samples square, over a lattice of `cells` that wraps, so that the last row and
    column lead into the first; each octave doubles the lattice and halves the weight. Values lie about -1 to 1."""
    rng = random.Random(seed)
    layers = []
    for octave in range(octaves):
        count = cells << octave
        angles = [[rng.uniform(0, math.tau) for _ in range(count)] for _ in range(count)]
        layers.append((count, [[(math.cos(a), math.sin(a)) for a in row] for row in angles], 0.5 ** octave))

    def gradient_noise(u, v, count, gradients):
        x0, y0 = int(u), int(v)
        fx, fy = u - x0, v - y0
        sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

        def dot(ix, iy, dx, dy):
            gx, gy = gradients[iy % count][ix % count]
            return gx * dx + gy * dy

        top = dot(x0, y0, fx, fy) + sx * (dot(x0 + 1, y0, fx - 1, fy) - dot(x0, y0, fx, fy))
        bottom = dot(x0, y0 + 1, fx, fy - 1) + sx * (dot(x0 + 1, y0 + 1, fx - 1, fy - 1) - dot(x0, y0 + 1, fx, fy - 1))
        return top + sy * (bottom - top)

    return [[sum(weight * gradient_noise(x / side * count, y / side * count, count, gradients)
                 for count, gradients, weight in layers) for x in range(side)] for y in range(side)]


def enlarged(grid, factor):
    """The grid `factor` times larger, each new sample between the old ones, wrapping round the edges."""
    side = len(grid)
    out = []
    for y in range(side * factor):
        v = y / factor
        y0 = int(v)
        fy = v - y0
        top, bottom = grid[y0], grid[(y0 + 1) % side]
        row = []
        for x in range(side * factor):
            u = x / factor
            x0 = int(u)
            fx = u - x0
            x1 = (x0 + 1) % side
            upper = top[x0] + (top[x1] - top[x0]) * fx
            lower = bottom[x0] + (bottom[x1] - bottom[x0]) * fx
            row.append(upper + (lower - upper) * fy)
        out.append(row)
    return out


def png(width, height, rows):
    """A PNG of rows of (red, green, blue, alpha) bytes, each row from the left."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\0" + bytes(row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def image(width, height, data):
    """An SVG image of a PNG's bytes, filling the box exactly."""
    return (f'<image width="{width}" height="{height}" preserveAspectRatio="none" '
            f'href="data:image/png;base64,{base64.b64encode(data).decode()}"/>')

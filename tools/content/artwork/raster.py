"""From SVG to pixels, and from pixels to files. Pixels are rows of straight RGBA bytes, top row first."""
import struct
import subprocess
import zlib

from artwork.store import ArtError
from context import digest

JPEG_QUALITY = 90


def run(command, data, subject):
    try:
        result = subprocess.run(command, input=data, capture_output=True)
    except FileNotFoundError:
        raise ArtError(f"{command[0]} is not installed (see packages.txt)") from None
    if result.returncode:
        raise ArtError(f"{subject}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def magick(arguments, data, subject):
    return run(["convert", "-limit", "thread", "1", *arguments], data, subject)


def oversampling(frame):
    """Abutting facets leave hairlines, which vanish when scaled down: by the GPU for a dense picture, else here."""
    return 2 if frame.density < 2 and not frame.alone else 1


def pixels_key(frame):
    return digest("pixels", frame.svg, frame.width, frame.height, oversampling(frame))


def render(frame, store):
    subject, scale = f"{frame.origin}: {frame.name}", oversampling(frame)
    png = run(["rsvg-convert", "-w", str(frame.width * scale), "-h", str(frame.height * scale)],
              zlib.decompress(store.get(frame.svg)), subject)
    pixels = magick(["png:-", "-scale", f"{frame.width}x{frame.height}!", "-depth", "8", "rgba:-"], png, subject)
    store.put(pixels_key(frame), zlib.compress(pixels, 1))


def pixels_of(frame, store):
    return zlib.decompress(store.get(pixels_key(frame)))


def encode_png(pixels, width, height):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = b"".join(b"\0" + pixels[y * width * 4:(y + 1) * width * 4] for y in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 3)) + chunk(b"IEND", b""))


def encode_jpeg(pixels, width, height):
    return magick(["-size", f"{width}x{height}", "-depth", "8", "rgba:-", "-alpha", "off", "-sampling-factor", "1x1",
                   "-quality", str(JPEG_QUALITY), "jpeg:-"], bytes(pixels), "JPEG")

"""The one small PNG encoder of the project's picture generators (standard
library only): 8-bit RGBA, no interlace, rows filtered with "none"."""

import struct
import zlib


def png_bytes(width, height, pixel):
    """The PNG file of a width x height picture; pixel(x, y) gives (r, g, b, a)."""
    return png_from_rows(width, height,
                         (b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height)))


def png_from_rows(width, height, rows):
    """The PNG file of a picture given as its rows, top first, each width x 4 bytes of RGBA."""
    rows = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def write_png(path, width, height, pixel):
    with open(path, "wb") as f:
        f.write(png_bytes(width, height, pixel))

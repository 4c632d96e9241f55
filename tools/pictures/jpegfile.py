"""The one small JPEG encoder of the project's picture generators (standard
library only): baseline, three components without subsampling, and every
8 x 8 block of one colour, so that each block needs only its DC coefficient.
Pictures made of flat blocks decode to exactly their colours (up to the
colour conversion), which is all a placeholder needs."""

import struct

# The usual DC table (categories 0 to 11); the AC table holds only the
# end-of-block symbol, coded "0".
DC_BITS = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]
DC_VALUES = list(range(12))


def _dc_codes():
    codes, code, k = {}, 0, 0
    for length, count in enumerate(DC_BITS, start=1):
        for _ in range(count):
            codes[DC_VALUES[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


DC_CODES = _dc_codes()


class _Bits:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.count = 0

    def put(self, value, length):
        for i in range(length - 1, -1, -1):
            self.acc = (self.acc << 1) | ((value >> i) & 1)
            self.count += 1
            if self.count == 8:
                self.out.append(self.acc)
                if self.acc == 0xFF:
                    self.out.append(0)
                self.acc = 0
                self.count = 0

    def finish(self):
        while self.count:
            self.put(1, 1)
        return bytes(self.out)


def _segment(marker, body):
    return struct.pack(">BBH", 0xFF, marker, len(body) + 2) + body


def jpeg_bytes(width, height, block_colour):
    """The JPEG file of a width x height picture (both multiples of 8);
    block_colour(bx, by) gives the (r, g, b) of the block at column bx, row by."""
    assert width % 8 == 0 and height % 8 == 0
    header = b"\xff\xd8" + _segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    header += _segment(0xDB, b"\x00" + bytes([1] * 64))
    header += _segment(0xC0, struct.pack(">BHHB", 8, height, width, 3) +
                       b"".join(bytes([c, 0x11, 0]) for c in (1, 2, 3)))
    header += _segment(0xC4, b"\x00" + bytes(DC_BITS) + bytes(DC_VALUES))
    header += _segment(0xC4, b"\x10" + bytes([1] + [0] * 15) + b"\x00")
    header += _segment(0xDA, b"\x03" + b"".join(bytes([c, 0x00]) for c in (1, 2, 3)) + b"\x00\x3f\x00")
    bits = _Bits()
    previous = [0, 0, 0]
    for by in range(height // 8):
        for bx in range(width // 8):
            r, g, b = block_colour(bx, by)
            y = 0.299 * r + 0.587 * g + 0.114 * b
            cb = 128 - 0.168736 * r - 0.331264 * g + 0.5 * b
            cr = 128 + 0.5 * r - 0.418688 * g - 0.081312 * b
            for i, value in enumerate((y, cb, cr)):
                dc = int(round((min(255.0, max(0.0, value)) - 128) * 8))
                diff = dc - previous[i]
                previous[i] = dc
                category = abs(diff).bit_length()
                code, length = DC_CODES[category]
                bits.put(code, length)
                if category:
                    bits.put(diff if diff > 0 else diff + (1 << category) - 1, category)
                bits.put(0, 1)  # end of block: no AC coefficients
    return header + bits.finish() + b"\xff\xd9"

"""The placeholder pictures of the application shell: the logo, the title
screen with its age badge, and the loading screen with its 35 backgrounds
(JPEG, as the loading screen names them). The backgrounds are as tall as the
tallest screen fit (640 x 1386 design points) so that no screen shows an edge."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures"))
from jpegfile import jpeg_bytes  # noqa: E402

BACKGROUND_SIZE = (640, 1392)
LOADING_BACKGROUNDS = 35


def loading_background(number):
    """Diagonal bands of two shades of one hue, the hue changing with the number."""
    base = ((number * 53) % 160 + 80, (number * 97) % 120 + 110, (number * 29) % 140 + 100)
    light = tuple(min(255, c + 30) for c in base)

    def block(bx, by):
        return light if (bx + by) // 8 % 2 else base

    return jpeg_bytes(BACKGROUND_SIZE[0], BACKGROUND_SIZE[1], block)


FIXED = [
    ("ui/home/logo.png", 300, 300, (240, 120, 150, 255)),
    ("ui/home/home_bg.png", BACKGROUND_SIZE[0], BACKGROUND_SIZE[1], (170, 220, 160, 255)),
    ("ui/home/title.png", 480, 200, (250, 160, 190, 255)),
    ("ui/home/btn_play.png", 260, 100, (250, 150, 60, 255)),
    ("ui/home/btn_store.png", 200, 80, (110, 170, 230, 255)),
    ("ui/home/btn_more.png", 100, 100, (190, 120, 220, 255)),
    ("bg/8.png", 400, 500, (60, 170, 90, 255)),
    ("ui/loading/loading_icon.png", 80, 80, (255, 230, 120, 255)),
]


def build(out, png):
    """Hands every picture to out.write(path under Resources/, bytes); png(width,
    height, rgba) makes the framed flat pictures of the other screens."""
    for path, width, height, colour in FIXED:
        out.write(path, png(width, height, colour))
    for number in range(1, LOADING_BACKGROUNDS + 1):
        out.write("ui/loading/bg/30010%02d.jpg" % number, loading_background(number))

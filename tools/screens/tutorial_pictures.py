"""The placeholder pictures of the tutorial overlay, the help pages, the
settings panel and the grade details. The tutorial's spotlight is a disc whose
alpha is full inside and 0 outside, so that the overlay's alpha threshold cuts
a round hole; its rim is a ring; the drag arrow is 51 points wide at least, as
its cap insets need."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures"))
from pngfile import png_bytes  # noqa: E402

HELP_PAGES = 11
HELP_PAGE_SIZE = (560, 640)

FIXED = [
    # tutorial
    ("guidance/hint_bg.png", 560, 150, (255, 248, 225, 255)),
    ("guidance/click.png", 60, 60, (255, 255, 255, 230)),
    # help
    ("ui/help/help_bg.png", 600, 820, (250, 235, 215, 255)),
    ("ui/help/arrow_left.png", 40, 80, (120, 90, 60, 255)),
    ("ui/help/arrow_right.png", 40, 80, (120, 90, 60, 255)),
    # settings
    ("ui/setting/setting_bg.png", 520, 700, (250, 235, 215, 255)),
    ("ui/setting/switch_on.png", 100, 50, (110, 200, 110, 255)),
    ("ui/setting/switch_off.png", 100, 50, (170, 170, 170, 255)),
    ("ui/setting/radio_bg.png", 44, 44, (250, 250, 250, 255)),
    ("ui/setting/radio_mark.png", 44, 44, (230, 110, 150, 255)),
    ("ui/setting/volume_bar.png", 300, 20, (200, 190, 180, 255)),
    ("ui/setting/volume_progress.png", 300, 20, (240, 150, 170, 255)),
    ("ui/setting/volume_thumb.png", 36, 36, (230, 90, 130, 255)),
    ("ui/setting/btn_rateus.png", 200, 64, (250, 190, 80, 255)),
    ("ui/setting/btn_visitus.png", 200, 64, (110, 170, 230, 255)),
    ("ui/setting/btn_user_center.png", 200, 64, (150, 130, 220, 255)),
    ("ui/setting/btn_regard.png", 200, 64, (120, 200, 190, 255)),
    # grade details
    ("ui/public/grade/title_c.png", 120, 40, (200, 130, 80, 255)),
    ("ui/public/grade/grade_bg.png", 560, 680, (255, 245, 225, 255)),
    ("ui/public/grade/exp_bar.png", 360, 24, (160, 110, 230, 255)),
    ("ui/public/grade/icon_select.png", 110, 110, (255, 120, 60, 110)),
    ("ui/public/grade/achievement/locked.png", 100, 100, (150, 150, 150, 255)),
    ("ui/public/grade/detail_bg.png", 280, 140, (90, 60, 40, 230)),
]


def disc(size, inside):
    """A size x size picture: `inside(distance from the centre / radius)` gives
    each pixel's colour."""
    r = size / 2.0

    def pixel(x, y):
        return inside(math.hypot(x + 0.5 - r, y + 0.5 - r) / r)

    return png_bytes(size, size, pixel)


def arrow(width, height):
    """A right-pointing arrow: a shaft across the lower-middle band of the
    cap insets and a head at the right end."""
    def pixel(x, y):
        mid = height / 2.0
        head = width - x <= 20 and abs(y + 0.5 - mid) <= (width - x)
        shaft = abs(y + 0.5 - mid) <= 8 and x < width - 10
        return (255, 230, 90, 255) if head or shaft else (0, 0, 0, 0)

    return png_bytes(width, height, pixel)


def build(out, png):
    for path, width, height, colour in FIXED:
        out.write(path, png(width, height, colour))
    out.write("guidance/shade.png", disc(50, lambda d: (255, 255, 255, 255) if d <= 1 else (0, 0, 0, 0)))
    out.write("guidance/shade_shadow.png",
              disc(50, lambda d: (255, 240, 160, 200) if 0.86 <= d <= 1 else (0, 0, 0, 0)))
    out.write("guidance/hint_move.png", arrow(60, 58))
    for n in range(1, HELP_PAGES + 1):
        colour = (150 + n * 9, 200 - n * 6, 170 + n * 5, 255)
        out.write("guide/%d.png" % n, png(HELP_PAGE_SIZE[0], HELP_PAGE_SIZE[1], colour, border=6))

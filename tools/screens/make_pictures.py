#!/usr/bin/env python3
"""Writes the small placeholder pictures of the store, the dialogs, the counter
strip, the award popups and the collected-item popup under Resources/ (and,
through the modules beside it, those of the shell, the garden and the
tutorial, help, settings and grade screens).

Each picture is a flat colour with a darker frame, so that a screen drawn in a
test or in the player shows where each widget sits. The seed, suit, model-girl
and background pictures follow the ids of the shipped tables. Run it from the
repository root after the tables change; the output is committed."""

import csv
import os
import sys

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path[:0] = [TOOLS, os.path.join(TOOLS, "pictures")]
from generated.output import Output  # noqa: E402
from pngfile import png_bytes  # noqa: E402
import collection_pictures  # noqa: E402
import dressing_room_pictures  # noqa: E402
import garden_pictures  # noqa: E402
import garden_scene_pictures  # noqa: E402
import reward_pictures  # noqa: E402
import shell_pictures  # noqa: E402
import tutorial_pictures  # noqa: E402

OUT = Output("tools/screens/make_pictures.py", "Resources")


def png(width, height, rgba, border=2):
    """A PNG of one colour with a frame one shade darker."""
    r, g, b, a = rgba
    dark = (r * 3 // 5, g * 3 // 5, b * 3 // 5, a)

    def pixel(x, y):
        edge = x < border or y < border or x >= width - border or y >= height - border
        return dark if edge else rgba

    return png_bytes(width, height, pixel)


def write(path, width, height, rgba):
    OUT.write(path, png(width, height, rgba))


def ids(table, column):
    """The ids of a shipped table (rows end with CR LF)."""
    with open(OUT.path(os.path.join("config", table)), newline="", encoding="utf-8") as handle:
        return [int(row[column]) for row in csv.DictReader(handle) if row.get(column, "").strip()]


FIXED = [
    # counter strip and amount popup
    ("ui/plant/currency/gold.png", 40, 40, (250, 200, 40, 255)),
    ("ui/plant/currency/diamond.png", 40, 40, (80, 200, 250, 255)),
    ("ui/plant/currency/panel.png", 200, 56, (90, 60, 40, 220)),
    ("ui/plant/currency/btn_plus.png", 44, 44, (90, 200, 90, 255)),
    ("ui/public/exp_icon.png", 40, 40, (160, 110, 230, 255)),
    # dialogs
    ("ui/public/popup_bg.png", 480, 320, (250, 235, 215, 255)),
    ("ui/public/btn_confirm.png", 160, 64, (100, 190, 100, 255)),
    ("ui/public/btn_cancel.png", 160, 64, (200, 110, 100, 255)),
    ("ui/public/btn_gostore.png", 160, 64, (230, 170, 60, 255)),
    ("ui/public/btn_close.png", 64, 64, (200, 80, 80, 255)),
    # store
    ("ui/store/store_frame.png", 600, 700, (245, 225, 200, 255)),
    ("ui/store/tab_seed.png", 160, 64, (150, 200, 120, 255)),
    ("ui/store/tab_gold.png", 160, 64, (230, 200, 90, 255)),
    ("ui/store/tab_mark.png", 160, 64, (255, 255, 255, 120)),
    ("ui/store/store_bg3.png", 540, 250, (215, 180, 140, 255)),
    ("ui/store/arrow_left.png", 40, 80, (120, 90, 60, 255)),
    ("ui/store/arrow_right.png", 40, 80, (120, 90, 60, 255)),
    ("ui/store/seed_item.png", 120, 190, (250, 245, 230, 255)),
    ("ui/store/icon_select.png", 120, 190, (255, 120, 60, 110)),
    ("ui/store/new.png", 40, 20, (230, 60, 60, 255)),
    ("ui/store/gold_bg.png", 100, 34, (240, 200, 60, 255)),
    ("ui/store/diamond_bg.png", 100, 34, (100, 190, 240, 255)),
    ("ui/store/lock.png", 120, 190, (60, 60, 60, 150)),
    ("ui/store/A.png", 40, 40, (230, 70, 70, 255)),
    ("ui/store/B.png", 40, 40, (70, 110, 230, 255)),
    ("ui/store/btn_minus.png", 36, 36, (200, 120, 80, 255)),
    ("ui/store/btn_plus.png", 36, 36, (90, 190, 90, 255)),
    ("ui/store/btn_buy.png", 100, 40, (90, 160, 220, 255)),
    ("ui/store/intro_bg.png", 560, 160, (250, 240, 220, 255)),
    ("ui/store/package.png", 240, 140, (250, 215, 120, 255)),
    # grades and awards
    ("ui/public/grade/title_a.png", 120, 40, (230, 80, 80, 255)),
    ("ui/public/grade/title_b.png", 120, 40, (80, 120, 230, 255)),
    ("ui/public/grade/upgrade_bg.png", 480, 360, (255, 240, 200, 255)),
]

GRADE_COLOURS = {"c": (200, 130, 80, 255), "b": (190, 190, 200, 255), "a": (240, 200, 60, 255)}


def main():
    for path, width, height, colour in FIXED:
        write(path, width, height, colour)
    for kind in (1, 2, 3):
        for letter, colour in GRADE_COLOURS.items():
            write("ui/public/grade/achievement/%d_%s.png" % (kind, letter), 100, 100, colour)
    for seed in ids("flower_data.csv", "id"):
        write("seed/%d.png" % seed, 90, 90, (120 + seed % 7 * 18, 200, 100 + seed % 5 * 30, 255))
        write("handbook/suit/%d.png" % seed, 120, 120, (230, 150 + seed % 6 * 15, 200, 255))
    for girl in ids("girl_des_cn.csv", "girl_id"):
        write("handbook/girl/%d.png" % girl, 120, 120, (250, 190, 170 + girl % 5 * 15, 255))
    for scene in ids("scene_des_cn.csv", "id"):
        write("handbook/scene/%d.png" % scene, 120, 120, (140, 180 + scene % 6 * 12, 230, 255))
    shell_pictures.build(OUT, png)
    garden_pictures.build(OUT, png)
    dressing_room_pictures.build(OUT, png)
    tutorial_pictures.build(OUT, png)
    collection_pictures.build(OUT, ids)
    garden_scene_pictures.build(OUT, png)
    reward_pictures.build(OUT, png)
    return OUT.finish()


if __name__ == "__main__":
    sys.exit(main())

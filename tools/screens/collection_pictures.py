"""The placeholder pictures of the dressing room's wardrobe and of the
collection screens: one picture per slot of the model for every shipped
wardrobe item ("dress/<category>/<id>_<n>.png", sized as the slot, so the
skirt's mesh takes it without stretching) and its icon
("dress/<category>/icon/<id>.png"), the handbook's flower and default
pictures, each background's picture and list icon, and the full picture of
every model girl the loading screen does not already ship. Items come from the
shipped database script, slots from the model's generator."""

import os
import re
import sys

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path[:0] = [os.path.join(TOOLS, "model"), os.path.join(TOOLS, "pictures")]
import make_model  # noqa: E402
import shell_pictures  # noqa: E402
from pngfile import png_from_rows  # noqa: E402

ITEM_ROW = re.compile(r"INSERT INTO SuitComponent \([^)]*\) VALUES \((\d+), (\d+), '[^']*', '(\w+)'")
ICON_SIZE = (96, 96)
BACKGROUND_SIZE = (640, 1392)

FIXED = [
    ("handbook/icon/default_suit.png", 120, 120, (200, 200, 200, 255)),
    ("handbook/icon/default_girl.png", 120, 120, (190, 190, 200, 255)),
    ("handbook/looks/bg.png", 120, 120, (250, 230, 240, 255)),
    ("scene/scene_more.png", 560, 120, (230, 220, 200, 255)),
]


def flat(width, height, rgba):
    """One colour with a two-pixel frame one shade darker (fast for large pictures)."""
    fill, frame = bytes(rgba), bytes(tuple(c * 3 // 5 for c in rgba[:3]) + (rgba[3],))
    edge = frame * width
    middle = frame * 2 + fill * (width - 4) + frame * 2
    return png_from_rows(width, height, [edge if y < 2 or y >= height - 2 else middle for y in range(height)])


def shipped_items(resources):
    """(id, category) of every wardrobe item of the database script, in file order."""
    with open(os.path.join(resources, "db", "ZorvikDB.sql"), encoding="utf-8") as script:
        return [(int(m.group(1)), m.group(3)) for m in ITEM_ROW.finditer(script.read())]


def slot_sizes():
    return {slot[0]: (slot[4], slot[5]) for slot in make_model.SLOTS}


def item_colour(item_id, number):
    return (80 + item_id * 37 % 170, 80 + item_id * 53 % 170, 80 + (item_id + number * 71) % 170, 255)


def build(out, ids):
    """Hands every picture to out.write(path under Resources/, bytes); ids(table,
    column) gives the ids of a shipped table."""
    for path, width, height, colour in FIXED:
        out.write(path, flat(width, height, colour))
    sizes = slot_sizes()
    for item_id, category in shipped_items(out.path("")):
        for number in range(1, make_model.CATEGORY_SLOTS.get(category, 0) + 1):
            width, height = sizes["%s_%d" % (category, number)]
            out.write("dress/%s/%d_%d.png" % (category, item_id, number),
                      flat(width, height, item_colour(item_id, number)))
        out.write("dress/%s/icon/%d.png" % (category, item_id), flat(*ICON_SIZE, item_colour(item_id, 0)))
    for flower in sorted(set(ids("flower_data.csv", "id"))):
        out.write("handbook/flower/%d.png" % flower, flat(120, 120, (250, 140 + flower % 7 * 15, 160, 255)))
    for girl in sorted(set(ids("girl_des_cn.csv", "girl_id"))):
        number = girl - 3001000
        if not 1 <= number <= shell_pictures.LOADING_BACKGROUNDS:
            out.write("ui/loading/bg/%d.jpg" % girl, shell_pictures.loading_background(number))
    for scene in sorted(set(ids("scene_des_cn.csv", "id"))):
        tint = (140 + scene % 5 * 20, 190 + scene % 4 * 15, 210, 255)
        out.write("scene/%d.png" % scene, flat(*BACKGROUND_SIZE, tint))
        out.write("scene/icon/%d.png" % scene, flat(520, 150, tint))

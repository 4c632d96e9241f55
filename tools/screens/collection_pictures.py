"""The placeholder pictures of the dressing room's wardrobe and of the
collection screens: one picture per slot of the model for every shipped
wardrobe item ("dress/<category>/<id>_<n>.png", sized as the slot, so the
skirt's mesh takes it without stretching; the icons come with the garden's
pictures), the pictures of the side menu, the handbook and the background
chooser, the handbook's flower and default pictures, each background's
picture and list icon, and the full picture of every model girl the loading
screen does not already ship. Items come from the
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
# Wide enough for a 1536 x 2048 frame (720 points), tall enough for 1125 x 2436.
BACKGROUND_SIZE = (720, 1392)

FIXED = [
    ("handbook/icon/default_suit.png", 120, 120, (200, 200, 200, 255)),
    ("handbook/icon/default_girl.png", 120, 120, (190, 190, 200, 255)),
    ("handbook/looks/bg.png", 120, 200, (250, 230, 240, 255)),  # tall enough for the dressed preview
    ("scene/scene_more.png", 560, 120, (230, 220, 200, 255)),
    # side menu and handbook column; the marker is the red notice dot
    ("ui/public/guidance.png", 30, 30, (230, 40, 40, 255)),
    ("ui/fold/btn_fold.png", 80, 80, (250, 190, 90, 255)),
    ("ui/fold/btn_fold_on.png", 80, 80, (250, 150, 60, 255)),
    ("ui/fold/btn_handbook.png", 90, 90, (200, 120, 200, 255)),
] + [("ui/fold/%s.png" % name, 80, 80, (100 + i * 14, 200 - i * 10, 160 + i * 7, 255))
     for i, name in enumerate(["btn_setting", "btn_help", "btn_camera", "btn_scenario", "btn_store", "btn_flower",
                               "btn_suit", "btn_girl", "btn_scene", "btn_looks", "btn_savelooks"])] + [
    # handbook and its detail pages
    ("ui/handbook/book_bg.png", 640, 960, (245, 235, 220, 255)),
    ("ui/handbook/tab.png", 104, 60, (220, 200, 180, 255)),
    ("ui/handbook/tab_on.png", 104, 60, (250, 170, 120, 255)),
    ("ui/handbook/btn_back.png", 80, 64, (200, 150, 110, 255)),
    ("ui/handbook/btn_delete.png", 160, 64, (220, 100, 100, 255)),
    ("ui/handbook/btn_looks.png", 160, 64, (110, 190, 120, 255)),
    ("ui/handbook/btn_save.png", 160, 64, (110, 160, 220, 255)),
    ("ui/handbook/btn_share.png", 160, 64, (120, 200, 200, 255)),
    ("ui/handbook/category_off.png", 90, 90, (200, 200, 200, 255)),
    ("ui/handbook/category_on.png", 90, 90, (250, 200, 120, 255)),
    ("ui/handbook/complete.png", 40, 40, (90, 200, 90, 255)),
    ("ui/handbook/unfinished.png", 40, 40, (230, 170, 60, 255)),
    ("ui/handbook/collect_all.png", 200, 70, (90, 200, 90, 255)),
    ("ui/handbook/star_off.png", 48, 48, (190, 190, 190, 255)),
    ("ui/handbook/star_on.png", 48, 48, (250, 210, 60, 255)),
    ("ui/handbook/suit_bg.png", 640, 960, (235, 220, 240, 255)),
    # background chooser
    ("ui/scene/bg_1.png", 480, 60, (150, 210, 130, 255)),
    ("ui/scene/bg_2.png", 480, 60, (230, 160, 200, 255)),
    ("ui/scene/tab.png", 200, 64, (220, 200, 180, 255)),
    ("ui/scene/tab_on.png", 200, 64, (250, 170, 120, 255)),
    ("ui/scene/item_bg.png", 520, 170, (250, 245, 235, 255)),
    ("ui/scene/selected.png", 320, 100, (255, 120, 60, 110)),
    ("ui/scene/btn_use.png", 120, 56, (110, 190, 120, 255)),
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

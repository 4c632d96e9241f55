"""The garden screen's placeholder pictures: its strip and sow panel buttons,
the reward popup's panel and button, the first-seed hand, and for every
background of the background table (whose picture "scene/<id>.png" comes
with the collection's pictures) the animated skeleton of its folder
"scene/<id>/" (skeleton.json, skeleton.atlas and its page, looping the
animation "animation": two leaves swaying and a butterfly crossing)."""

import csv
import json
import os

BACKGROUND_TABLE = os.path.join("config", "scene_des_cn.csv")

FIXED = [
    ("ui/plant/ui/btn_grade.png", 80, 80, (240, 190, 80, 255)),
    ("ui/plant/ui/grade_bar.png", 140, 20, (120, 200, 90, 255)),
    ("ui/plant/ui/btn_daliy.png", 72, 72, (240, 130, 120, 255)),
    ("ui/plant/ui/btn_task.png", 72, 72, (130, 170, 240, 255)),
    ("ui/plant/ui/btn_store.png", 72, 72, (240, 200, 90, 255)),
    ("ui/plant/ui/btn_dress.png", 72, 72, (230, 130, 200, 255)),
    ("ui/plant/ui/sow_bg1.png", 520, 200, (245, 225, 190, 235)),
    ("ui/plant/ui/btn_back.png", 64, 64, (200, 110, 100, 255)),
    ("ui/plant/ui/btn_remove.png", 64, 64, (150, 150, 150, 255)),
    ("ui/plant/ui/btn_sow.png", 100, 100, (120, 200, 110, 255)),
    ("ui/plant/ui/hand.png", 50, 70, (255, 220, 190, 255)),
    ("ui/plant/ui/btn_moregame.png", 80, 80, (250, 160, 60, 255)),
    ("ui/plant/popup/reward_bg.png", 440, 420, (250, 240, 220, 255)),
    ("ui/plant/popup/btn_double.png", 180, 64, (240, 120, 80, 255)),
]

# The skeleton's regions on its 64 x 32 page: (name, x in the page, width, height).
REGIONS = [("leaf", 0, 24, 32), ("butterfly", 24, 20, 16)]


def background_ids(out):
    with open(out.path(BACKGROUND_TABLE), newline="", encoding="utf-8") as handle:
        return [int(row["id"]) for row in csv.DictReader(handle) if row.get("id", "").strip()]


def atlas():
    lines = ["", "skeleton.png", "size: 64,32", "format: RGBA8888", "filter: Linear,Linear", "repeat: none"]
    for name, x, width, height in REGIONS:
        lines += [name, "  rotate: false", "  xy: %d, 0" % x, "  size: %d, %d" % (width, height),
                  "  orig: %d, %d" % (width, height), "  offset: 0, 0", "  index: -1"]
    return "\n".join(lines) + "\n"


def skeleton(number):
    """Two leaves at the screen's lower corners and a butterfly crossing; the
    skeleton sits at the screen's centre, so positions are from the centre."""
    flight = 4 + number % 3
    bones = [{"name": "root"},
             {"name": "leaf_left", "parent": "root", "x": -260, "y": -420},
             {"name": "leaf_right", "parent": "root", "x": 260, "y": -420, "scaleX": -1},
             {"name": "butterfly", "parent": "root", "x": -300, "y": 200 + number % 5 * 20}]
    slots = [{"name": "leaf_left", "bone": "leaf_left", "attachment": "leaf"},
             {"name": "leaf_right", "bone": "leaf_right", "attachment": "leaf"},
             {"name": "butterfly", "bone": "butterfly", "attachment": "butterfly"}]
    attachments = {"leaf_left": {"leaf": {"x": 0, "y": 16, "width": 24, "height": 32}},
                   "leaf_right": {"leaf": {"x": 0, "y": 16, "width": 24, "height": 32}},
                   "butterfly": {"butterfly": {"x": 0, "y": 0, "width": 20, "height": 16}}}
    sway = [{"time": 0, "angle": 0}, {"time": flight / 2, "angle": 8}, {"time": flight, "angle": 0}]
    animation = {"bones": {
        "leaf_left": {"rotate": sway},
        "leaf_right": {"rotate": sway},
        "butterfly": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": flight / 2, "x": 300, "y": 40},
                                    {"time": flight, "x": 600, "y": 0}]},
    }}
    return json.dumps({"skeleton": {"spine": "3.5", "width": 640, "height": 960}, "bones": bones, "slots": slots,
                       "skins": {"default": attachments}, "animations": {"animation": animation}},
                      indent=1) + "\n"


def build(out, png):
    from pngfile import png_bytes

    for path, width, height, colour in FIXED:
        out.write(path, png(width, height, colour))

    def page(x, y):
        for name, left, width, height in REGIONS:
            if left <= x < left + width and y < height:
                return (90, 180, 90, 255) if name == "leaf" else (240, 150, 220, 255)
        return (0, 0, 0, 0)

    page_bytes = png_bytes(64, 32, page)
    for number in background_ids(out):
        out.write("scene/%d/skeleton.png" % number, page_bytes)
        out.write("scene/%d/skeleton.atlas" % number, atlas())
        out.write("scene/%d/skeleton.json" % number, skeleton(number))

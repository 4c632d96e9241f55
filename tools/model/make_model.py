#!/usr/bin/env python3
"""Writes the dressing room's model girl: Resources/animations/dress/skeleton.json,
its atlas skeleton.atlas and the atlas page skeleton.png, in the skeleton
formats of docs/skeleton-formats.md. Run it from anywhere; the output is
committed. With --check it writes nothing and fails when a committed file is
missing or differs.

The girl stands on the model's origin, about 300 x 680 points at scale 1.
Each wardrobe category owns the slots "<category>_<n>" from 1 without gaps
(SLOTS below); "top" and "bottoms" are slot groups without a wardrobe tab;
"body" and "head" are the girl herself. Every slot shows a region of the page
at setup except "dress_2", the skirt, a mesh. Animations: "animation", the
looping idle, and "animation2" to "animation10", one-shot reactions."""

import json
import os
import sys

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path[:0] = [TOOLS, os.path.join(TOOLS, "pictures")]
from generated.output import Output  # noqa: E402
from pngfile import png_from_rows  # noqa: E402

OUT = Output("tools/model/make_model.py", "Resources/animations/dress")
PAGE = (512, 1024)

BONES = [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": 230},
    {"name": "chest", "parent": "hip", "y": 170},
    {"name": "head", "parent": "chest", "y": 140},
]

# Draw order, back to front: (slot, bone, x, y, width, height, colour) with
# x, y the picture's centre in its bone's space.
SLOTS = [
    ("hair_style_2", "head", 0, -10, 160, 200, (120, 70, 40)),
    ("body", "hip", 0, 70, 110, 360, (250, 215, 190)),
    ("bottoms_1", "hip", 0, -40, 130, 180, (70, 90, 160)),
    ("top_1", "chest", 0, 0, 150, 140, (240, 240, 240)),
    ("dress_2", "hip", 0, -20, 240, 220, (230, 120, 160)),
    ("dress_1", "chest", 0, 0, 170, 150, (230, 110, 150)),
    ("dress_3", "chest", 0, 40, 230, 60, (220, 100, 140)),
    ("necklace_1", "chest", 0, 60, 80, 30, (250, 220, 90)),
    ("bracelet_1", "hip", -110, 100, 24, 16, (200, 200, 220)),
    ("bracelet_2", "hip", 110, 100, 24, 16, (200, 200, 220)),
    ("shoes_1", "root", -30, 15, 50, 30, (90, 50, 40)),
    ("shoes_2", "root", 30, 15, 50, 30, (90, 50, 40)),
    ("handbag_1", "hip", 120, 70, 70, 70, (160, 100, 60)),
    ("head", "head", 0, 0, 120, 130, (250, 220, 200)),
    ("makeup_1", "head", 0, -10, 80, 40, (240, 150, 150)),
    ("hair_style_1", "head", 0, 50, 140, 60, (130, 80, 45)),
    ("earring_1", "head", -62, -20, 16, 24, (250, 230, 120)),
    ("earring_2", "head", 62, -20, 16, 24, (250, 230, 120)),
    ("headwear_1", "head", 0, 90, 160, 60, (200, 60, 80)),
]

# Slots per category; the picture generator ships one picture per slot.
CATEGORY_SLOTS = {}
for _slot in SLOTS:
    _category, _, _number = _slot[0].rpartition("_")
    if _category:
        CATEGORY_SLOTS[_category] = max(CATEGORY_SLOTS.get(_category, 0), int(_number))

MESH = "dress_2"


def pack():
    """Shelf-packs the slots' pictures into the page: name -> (x, y, w, h)."""
    places, x, y, shelf = {}, 0, 0, 0
    for name, _, _, _, w, h, _ in sorted(SLOTS, key=lambda s: -s[5]):
        if x + w > PAGE[0]:
            x, y, shelf = 0, y + shelf, 0
        places[name] = (x, y, w, h)
        x, shelf = x + w, max(shelf, h)
    if y + shelf > PAGE[1]:
        sys.exit("the model's pictures do not fit a %d x %d page" % PAGE)
    return places


def page_png(places):
    """Each picture a flat colour with a darker frame; the rest clear."""
    width, height = PAGE
    rows = [bytearray(width * 4) for _ in range(height)]
    colours = {s[0]: s[6] for s in SLOTS}
    for name, (x, y, w, h) in places.items():
        fill = bytes(colours[name] + (255,))
        frame = bytes(tuple(c * 3 // 5 for c in colours[name]) + (255,))
        for row in range(y, y + h):
            edge = row - y < 2 or y + h - row <= 2
            line = frame * w if edge else frame * 2 + fill * (w - 4) + frame * 2
            rows[row][x * 4:(x + w) * 4] = line
    return png_from_rows(width, height, rows)


def atlas_text(places):
    lines = ["", "skeleton.png", "size: %d,%d" % PAGE, "format: RGBA8888", "filter: Linear,Linear", "repeat: none"]
    for name, _, _, _, _, _, _ in SLOTS:
        x, y, w, h = places[name]
        lines += [name, "  rotate: false", "  xy: %d, %d" % (x, y), "  size: %d, %d" % (w, h),
                  "  orig: %d, %d" % (w, h), "  offset: 0, 0", "  index: -1"]
    return "\n".join(lines) + "\n"


def attachment(name, x, y, w, h):
    if name != MESH:
        return {"x": x, "y": y, "width": w, "height": h}
    # A trapezoid skirt: narrower at the waist, in the hip bone's space.
    top, bottom = w * 0.3, w * 0.5
    return {"type": "mesh", "uvs": [0, 1, 0, 0, 1, 0, 1, 1], "triangles": [0, 1, 2, 2, 3, 0],
            "vertices": [x - bottom, y - h / 2, x - top, y + h / 2, x + top, y + h / 2, x + bottom, y - h / 2],
            "hull": 4, "width": w, "height": h}


def animations():
    def rotate(keys):
        return {"rotate": [{"time": t, "angle": a} for t, a in keys]}

    result = {"animation": {"bones": {
        "chest": rotate([(0, 0), (1, 2), (2, 0)]),
        "head": rotate([(0, -2), (1, 2), (2, -2)]),
    }}}
    for n in range(2, 11):
        swing = 4 + n
        result["animation%d" % n] = {"bones": {
            "head": rotate([(0, 0), (0.3, swing), (0.7, -swing), (1.2, 0)]),
            "hip": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": 0, "y": 2 * n},
                                  {"time": 1.2, "x": 0, "y": 0}]},
        }}
    return result


def skeleton_json():
    skin = {name: {name: attachment(name, x, y, w, h)} for name, _, x, y, w, h, _ in SLOTS}
    model = {
        "skeleton": {"spine": "3.6.53", "width": 300, "height": 680},
        "bones": BONES,
        "slots": [{"name": name, "bone": bone, "attachment": name} for name, bone, _, _, _, _, _ in SLOTS],
        "skins": {"default": skin},
        "animations": animations(),
    }
    return json.dumps(model, indent=1) + "\n"


def main():
    places = pack()
    OUT.write("skeleton.json", skeleton_json())
    OUT.write("skeleton.atlas", atlas_text(places))
    OUT.write("skeleton.png", page_png(places))
    OUT.orphans("", "is not written by tools/model/make_model.py")
    return OUT.finish()


if __name__ == "__main__":
    sys.exit(main())

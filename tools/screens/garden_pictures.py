"""The garden's placeholder pictures and models: the plot grounds (authored so
that no two plots' hit polygons overlap at their places), the hint buttons,
the popups' pictures, the land icons and bottles, the wardrobe item and
category icons, the per-flower pictures of levels 3 to 5 for every picture-set
number of the flower table, the shared skeletal flower model with its atlas,
and the two particle files."""

import csv
import json
import os

FLOWER_TABLE = os.path.join("config", "flower_data.csv")
DATABASE = os.path.join("db", "ZorvikDB.sql")
CATEGORIES = ["hair_style", "makeup", "headwear", "earring", "necklace", "bracelet", "dress", "shoes", "handbag"]

FIXED = [
    # plots: 200 x 120, so the hit polygons (a slanted strip 105 wide and 90 high) keep apart
    ("floriculture/plant/ground_d.png", 200, 120, (150, 110, 70, 255)),
    ("floriculture/plant/ground_s.png", 200, 120, (250, 230, 120, 200)),
    ("floriculture/plant/ground_dried.png", 200, 120, (110, 100, 90, 255)),
    ("floriculture/plant/hint/hint_bg.png", 64, 64, (255, 255, 255, 230)),
    ("floriculture/plant/hint/hint_watering.png", 30, 30, (70, 150, 240, 255)),
    ("floriculture/plant/hint/hint_grow.png", 50, 50, (120, 200, 90, 255)),
    ("floriculture/plant/hint/hint_complete.png", 50, 50, (250, 120, 170, 255)),
    ("floriculture/plant/hint/hint_bg_time.png", 100, 16, (90, 200, 120, 255)),
    ("floriculture/plant/particle.png", 8, 8, (255, 250, 200, 255)),
    ("floriculture/plant/seed_drop.png", 40, 40, (200, 160, 90, 255)),
    ("floriculture/plant/sow/seed_frame.png", 110, 130, (250, 240, 220, 200)),
    ("floriculture/plant/watering_can.png", 80, 60, (90, 150, 230, 255)),
    # popups
    ("ui/plant/popup/flower_bg.png", 520, 600, (250, 240, 225, 255)),
    ("ui/plant/popup/arrows.png", 40, 30, (220, 150, 80, 255)),
    ("ui/plant/popup/par_bg.png", 200, 20, (200, 190, 170, 255)),
    ("ui/plant/popup/par_sub.png", 16, 24, (240, 90, 90, 255)),
    ("ui/plant/popup/state_water.png", 200, 40, (120, 180, 240, 255)),
    ("ui/plant/popup/variation.png", 80, 40, (200, 80, 220, 255)),
    ("ui/plant/popup/odds_bar.png", 160, 16, (240, 180, 60, 255)),
    ("ui/plant/popup/name_bg.png", 160, 40, (240, 220, 190, 255)),
    ("ui/plant/popup/btn_watering.png", 180, 64, (90, 160, 230, 255)),
    ("ui/plant/popup/btn_skip.png", 180, 64, (120, 200, 240, 255)),
    ("ui/plant/popup/btn_speed.png", 180, 64, (240, 160, 80, 255)),
    ("ui/plant/popup/btn_buy_g.png", 180, 70, (240, 200, 60, 255)),
    ("ui/plant/popup/btn_buy_d.png", 180, 70, (90, 200, 250, 255)),
    ("ui/plant/popup/btn_gonow.png", 160, 64, (230, 120, 170, 255)),
    ("ui/plant/popup/btn_sell.png", 160, 64, (240, 200, 60, 255)),
    ("ui/plant/popup/btn_video.png", 160, 64, (240, 120, 80, 255)),
    ("ui/plant/popup/btn_use.png", 160, 64, (100, 190, 100, 255)),
    ("ui/plant/popup/btn_use_off.png", 160, 64, (175, 175, 170, 255)),
    ("ui/plant/popup/check_bg.png", 36, 36, (230, 230, 230, 255)),
    ("ui/plant/popup/check_mark.png", 36, 36, (80, 190, 80, 255)),
    ("ui/plant/popup/title.png", 300, 50, (230, 150, 120, 255)),
]

# Each level's slot picture on the skeleton atlas: (x in the page, width, height).
SKELETON_REGIONS = [("lv1", 0, 24, 24), ("lv2", 24, 32, 48), ("lv3", 56, 40, 64), ("lv4", 96, 48, 72),
                    ("lv5", 144, 56, 80)]


def flower_spine_ids(out):
    with open(out.path(FLOWER_TABLE), newline="", encoding="utf-8") as handle:
        return sorted({int(row["ani_name"]) for row in csv.DictReader(handle) if row.get("ani_name", "").strip()})


def wardrobe_items(out):
    """(id, category key) of every item of the packaged database."""
    items = []
    with open(out.path(DATABASE), encoding="utf-8") as handle:
        for line in handle:
            if line.startswith("INSERT INTO SuitComponent"):
                values = line.split("VALUES (", 1)[1].split(",")
                items.append((int(values[0]), values[3].strip().strip("'")))
    return items


def atlas():
    lines = ["", "skeleton.png", "size: 200,80", "format: RGBA8888", "filter: Linear,Linear", "repeat: none"]
    for name, x, width, height in SKELETON_REGIONS:
        lines += ["flower_" + name, "  rotate: false", "  xy: %d, 0" % x, "  size: %d, %d" % (width, height),
                  "  orig: %d, %d" % (width, height), "  offset: 0, 0", "  index: -1"]
    return "\n".join(lines) + "\n"


def skeleton():
    """One bone to sway, one slot a level; levels 3 to 5 loop their own animation."""
    slots, attachments = [], {}
    for name, _, width, height in SKELETON_REGIONS:
        slot = "flower_" + name
        slots.append({"name": slot, "bone": "stem", "attachment": slot})
        attachments[slot] = {slot: {"x": 0, "y": height / 2, "width": width, "height": height}}
    animations = {}
    for level, angle in (("3", 3), ("4", 4), ("5", 5)):
        animations[level] = {"bones": {"stem": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": angle},
                                                           {"time": 1, "angle": 0}]}}}
    return json.dumps({"skeleton": {"spine": "3.5", "width": 60, "height": 80},
                       # The model's origin is the flower's place on the plot,
                       # 58 points below the plot; its stem stands on the ground.
                       "bones": [{"name": "root", "y": 100}, {"name": "stem", "parent": "root"}],
                       "slots": slots, "skins": {"default": attachments}, "animations": animations},
                      indent=1) + "\n"


def particles(count, life, speed, rgba, duration):
    r, g, b, a = rgba
    entries = [("maxParticles", count), ("duration", duration), ("particleLifespan", life),
               ("particleLifespanVariance", life / 4), ("angle", 90), ("angleVariance", 40), ("speed", speed),
               ("speedVariance", speed / 3), ("gravityx", 0), ("gravityy", -20), ("sourcePositionVariancex", 30),
               ("sourcePositionVariancey", 10), ("startParticleSize", 10), ("startParticleSizeVariance", 4),
               ("finishParticleSize", 2), ("startColorRed", r), ("startColorGreen", g), ("startColorBlue", b),
               ("startColorAlpha", a), ("finishColorRed", r), ("finishColorGreen", g), ("finishColorBlue", b),
               ("finishColorAlpha", 0)]
    body = "".join("\t<key>%s</key>\n\t<real>%g</real>\n" % (k, v) for k, v in entries)
    body += "\t<key>textureFileName</key>\n\t<string>particle.png</string>\n"
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n<dict>\n' + body +
            "</dict>\n</plist>\n")


def build(out, png):
    for path, width, height, colour in FIXED:
        out.write(path, png(width, height, colour))
    for plot in range(1, 5):
        out.write("ui/plant/land/icon_%d.png" % plot, png(160, 100, (150, 110 + plot * 20, 70, 255)))
        out.write("ui/plant/land/bottle/bottle%d_up.png" % plot, png(60, 40, (120 + plot * 30, 200, 230, 255)))
        out.write("ui/plant/land/bottle/bottle%d_down.png" % plot, png(60, 50, (90 + plot * 30, 160, 210, 255)))
    for key in CATEGORIES:
        out.write("ui/handbook/girl/element_%s_s.png" % key, png(48, 48, (230, 140, 160 + len(key) * 8, 255)))
    for item, key in wardrobe_items(out):
        out.write("dress/%s/icon/%d.png" % (key, item), png(64, 64, (200, 120 + item % 9 * 14, 180, 255)))
    for number in flower_spine_ids(out):
        for level, (width, height) in ((3, (40, 64)), (4, (48, 72)), (5, (56, 80))):
            colour = (200 + number % 5 * 10, 80 + number % 7 * 20, 120 + level * 20, 255)
            out.write("floriculture/plant/lv%d/%d.png" % (level, number), png(width, height, colour))

    def page(x, y):
        for name, left, width, height in SKELETON_REGIONS:
            if left <= x < left + width and y < height:
                return (90, 170 + int(name[2]) * 15, 80, 255)
        return (0, 0, 0, 0)

    from pngfile import png_bytes
    out.write("floriculture/spine/skeleton.png", png_bytes(200, 80, page))
    out.write("floriculture/spine/skeleton.atlas", atlas())
    out.write("floriculture/spine/skeleton.json", skeleton())
    out.write("floriculture/plant/change_state.plist", particles(30, 0.8, 80, (1, 0.9, 0.4, 1), 0.3))
    out.write("floriculture/plant/flower_growing.plist", particles(20, 1.2, 30, (0.5, 1, 0.6, 1), -1))

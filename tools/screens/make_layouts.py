#!/usr/bin/env python3
"""Writes the layout files of the counter strip, the amount popup, the message,
question and price dialogs, the store with its seed and gold pages, the
collected-item popup and the level-up and achievement popups into
Resources/csb/. Widget names and animation names are the ones the screens look
up; positions are design points of the 640 x 960 screen. Run it from anywhere;
the output is committed. With --check it writes nothing and fails when a
committed layout is missing or differs."""

import csv
import json
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Resources", "csb")
CHECK = False
STALE = []


def save(name, root, timeline):
    text = json.dumps({"format": "gardenrobe-layout", "version": 1, "root": root, "timeline": timeline},
                      ensure_ascii=False, indent=1) + "\n"
    path = os.path.join(OUT, name)
    try:
        with open(path, encoding="utf-8", newline="") as existing:
            if existing.read() == text:
                return
    except OSError:
        pass
    if CHECK:
        STALE.append(name)
        return
    os.makedirs(OUT, exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def keys(target, prop, frames):
    return {"target": target, "property": prop, "frames": frames}


def popup_timeline(target="frame", names=("in", "out")):
    """Grow and fade in over frames 0-10, shrink and fade out over 11-20."""
    return {
        "duration": 20,
        "animations": [{"name": names[0], "start": 0, "end": 10}, {"name": names[1], "start": 11, "end": 20}],
        "tracks": [
            keys(target, "scale", [{"frame": 0, "value": 0.6, "ease": "backOut"}, {"frame": 10, "value": 1},
                                   {"frame": 11, "value": 1, "ease": "in"}, {"frame": 20, "value": 0.6}]),
            keys(target, "opacity", [{"frame": 0, "value": 0}, {"frame": 10, "value": 255},
                                     {"frame": 11, "value": 255}, {"frame": 20, "value": 0}]),
        ],
    }


def mask(name, children):
    """A full-screen dimmed panel that keeps touches from the screens below."""
    return {"kind": "panel", "name": name, "size": [640, 960], "touchEnabled": True,
            "background": {"color": [0, 0, 0], "opacity": 140}, "children": children}


def frame(children, picture="ui/public/popup_bg.png", size=(480, 320)):
    return {"kind": "panel", "name": "frame", "size": list(size), "anchor": [0.5, 0.5], "position": [320, 480],
            "layout": {"percentX": 0.5, "percentY": 0.5}, "cascadeOpacity": True,
            "background": {"picture": picture}, "children": children}


def button(name, pos, size, picture, **extra):
    b = {"kind": "button", "name": name, "position": list(pos), "fixedSize": True, "size": list(size),
         "pictures": {"normal": picture}}
    b.update(extra)
    return b


def text(name, pos, size, value, font=26, **extra):
    t = {"kind": "text", "name": name, "position": list(pos), "text": value, "fontSize": font,
         "fixedArea": True, "size": list(size), "hAlign": "center", "vAlign": "center", "textColor": [90, 60, 40]}
    t.update(extra)
    return t


def sprite(name, pos, picture, **extra):
    s = {"kind": "sprite", "name": name, "position": list(pos), "picture": picture}
    s.update(extra)
    return s


def counter_strip():
    def panel(name, icon, percent_x, x):
        return {"kind": "node", "name": name, "size": [200, 56], "anchor": [0.5, 0.5], "position": [x, 920],
                "layout": {"percentX": percent_x, "verticalEdge": "top", "top": 12},
                "children": [
                    {"kind": "imageview", "name": name + "_bg", "picture": "ui/plant/currency/panel.png",
                     "position": [100, 28]},
                    sprite("icon", (28, 28), icon),
                    text("quantity", (110, 28), (110, 40), "0", 24, hAlign="right", textColor=[255, 255, 255]),
                    button("btn_plus", (186, 28), (44, 44), "ui/plant/currency/btn_plus.png"),
                ]}

    grow = [{"frame": 0, "value": 0.6, "ease": "backOut"}, {"frame": 12, "value": 1}]
    save("currency.csb",
         {"kind": "panel", "name": "currency", "size": [640, 960],
          "children": [panel("gold", "ui/plant/currency/gold.png", 0.265625, 170),
                       panel("diamond", "ui/plant/currency/diamond.png", 0.65625, 420)]},
         {"duration": 12, "animations": [{"name": "in", "start": 0, "end": 12}],
          "tracks": [keys("gold", "scale", grow), keys("diamond", "scale", grow)]})


def amount_popup():
    save("get.csb",
         {"kind": "node", "name": "get", "size": [640, 960],
          "children": [{"kind": "node", "name": "content", "size": [220, 80], "anchor": [0.5, 0.5],
                        "position": [320, 540], "layout": {"percentX": 0.5, "percentY": 0.5625},
                        "cascadeOpacity": True,
                        "children": [
                            sprite("seed_icon", (50, 40), "seed/2001001.png", scale=0.6),
                            sprite("exp_icon", (50, 40), "ui/public/exp_icon.png"),
                            sprite("gold", (50, 40), "ui/plant/currency/gold.png"),
                            text("quantity", (150, 40), (120, 50), "0", 30, hAlign="left",
                                 textColor=[255, 230, 120]),
                        ]}]},
         {"duration": 45, "animations": [{"name": "in", "start": 0, "end": 45}],
          "tracks": [keys("content", "scale", [{"frame": 0, "value": 0.5, "ease": "backOut"},
                                               {"frame": 12, "value": 1}]),
                     keys("content", "opacity", [{"frame": 0, "value": 0}, {"frame": 8, "value": 255},
                                                 {"frame": 30, "value": 255}, {"frame": 45, "value": 0}])]})


def dialogs():
    save("affirm_1.csb", mask("affirm_1", [frame([
        text("Text_1", (240, 190), (420, 150), ""),
        button("btn_confirm", (240, 60), (160, 64), "ui/public/btn_confirm.png"),
        button("btn_gostore", (240, 60), (160, 64), "ui/public/btn_gostore.png"),
        button("btn_close", (450, 290), (64, 64), "ui/public/btn_close.png"),
    ])]), popup_timeline())
    save("affirm_0.csb", mask("affirm_0", [frame([
        text("Text_1", (240, 190), (420, 150), ""),
        button("btn_confirm", (140, 60), (160, 64), "ui/public/btn_confirm.png"),
        button("btn_cancel", (340, 60), (160, 64), "ui/public/btn_cancel.png"),
    ])]), popup_timeline())
    save("affirm.csb", mask("affirm", [frame([
        sprite("currency", (190, 190), "ui/plant/currency/gold.png"),
        text("price", (290, 190), (140, 50), "0", 32, hAlign="left"),
        button("btn_confirm", (140, 60), (160, 64), "ui/public/btn_confirm.png"),
        button("btn_cancel", (340, 60), (160, 64), "ui/public/btn_cancel.png"),
    ])]), popup_timeline())


def collected_popup():
    timeline = popup_timeline()
    timeline["duration"] = 70
    timeline["animations"] = [{"name": "in", "start": 0, "end": 10}, {"name": "standby", "start": 11, "end": 60},
                              {"name": "out", "start": 61, "end": 70}]
    for track in timeline["tracks"]:
        for key in track["frames"][2:]:
            key["frame"] += 50
    timeline["tracks"].append(keys("frame/suit_icon", "scale", [
        {"frame": 11, "value": 1, "ease": "sineInOut"}, {"frame": 35, "value": 1.08, "ease": "sineInOut"},
        {"frame": 60, "value": 1}]))
    save("gain.csb", mask("gain", [frame([
        text("Text_1", (240, 290), (440, 50), "", 28),
        sprite("suit_icon", (240, 175), "handbook/suit/2001001.png"),
        button("btn_ok", (240, 50), (160, 64), "ui/public/btn_confirm.png"),
    ], size=(480, 340))]), timeline)


def award_popups():
    timeline = popup_timeline()
    timeline["duration"] = 80
    timeline["animations"] = [{"name": "upgrade_in", "start": 0, "end": 10},
                              {"name": "upgrade_standby", "start": 11, "end": 60},
                              {"name": "out", "start": 61, "end": 80}]
    for track in timeline["tracks"]:
        track["frames"][2]["frame"] = 61
        track["frames"][3]["frame"] = 80
    timeline["tracks"].append(keys("frame/class_0", "scale", [
        {"frame": 11, "value": 1, "ease": "sineInOut"}, {"frame": 35, "value": 1.15, "ease": "sineInOut"},
        {"frame": 60, "value": 1}]))
    save("upgrade.csb", mask("upgrade", [frame([
        text("class", (140, 270), (120, 60), "1", 40),
        text("class_0", (340, 270), (120, 60), "2", 48),
        sprite("suit_icon", (240, 195), "ui/public/grade/title_a.png"),
        sprite("diamond_icon", (200, 125), "ui/plant/currency/diamond.png"),
        text("quantity", (290, 125), (120, 50), "0", 32, hAlign="left"),
        button("btn_ok", (240, 45), (160, 64), "ui/public/btn_confirm.png"),
    ], picture="ui/public/grade/upgrade_bg.png", size=(480, 360))]), timeline)
    save("grade_get.csb", mask("grade_get", [frame([
        sprite("achievement_icon", (240, 255), "ui/public/grade/achievement/1_c.png"),
        text("Text", (240, 170), (440, 60), "", 24),
        sprite("diamond_icon", (200, 110), "ui/plant/currency/diamond.png"),
        text("quantity", (290, 110), (120, 50), "0", 32, hAlign="left"),
        button("btn_ok", (240, 45), (160, 64), "ui/public/btn_confirm.png"),
    ], picture="ui/public/grade/upgrade_bg.png", size=(480, 360))]), popup_timeline())


def gold_packages():
    """(id, diamond, coin, present) of each row of the shipped exchange table."""
    path = os.path.join(OUT, "..", "config", "GoldExchange.csv")
    with open(path, newline="", encoding="utf-8") as handle:
        return [(int(row["id"]), int(row["diamond"]), int(row["coin"]), int(row["present"]))
                for row in csv.DictReader(handle)]


def slide(target, start, end, frames):
    """Slides the target up into place over the first half, down again over the second."""
    return keys(target, "position", [{"frame": 0, "value": start, "ease": "out"},
                                     {"frame": frames, "value": end},
                                     {"frame": frames + 1, "value": end, "ease": "in"},
                                     {"frame": 2 * frames + 1, "value": start}])


def store():
    # The store: a dimmed full screen below its own counter strip, the two
    # tabs and the close button; the pages come on top of it.
    save("store_bg.csb", mask("store_bg", [
        {"kind": "panel", "name": "frame", "size": [640, 960], "cascadeOpacity": True,
         "layout": {"percentWidth": 1, "percentHeight": 1},
         "children": [
             {"kind": "imageview", "name": "store_frame", "picture": "ui/store/store_frame.png",
              "position": [320, 450]},
             {"kind": "checkbox", "name": "btn_seed", "position": [200, 830], "size": [160, 64],
              "pictures": {"background": "ui/store/tab_seed.png", "mark": "ui/store/tab_mark.png"}},
             {"kind": "checkbox", "name": "btn_gold", "position": [380, 830], "size": [160, 64],
              "pictures": {"background": "ui/store/tab_gold.png", "mark": "ui/store/tab_mark.png"}},
             button("btn_close", (590, 830), (64, 64), "ui/public/btn_close.png"),
         ]}]),
        {"duration": 21, "animations": [{"name": "in", "start": 0, "end": 10}, {"name": "out", "start": 11, "end": 21}],
         "tracks": [slide("frame", [0, -120], [0, 0], 10),
                    keys("frame", "opacity", [{"frame": 0, "value": 0}, {"frame": 10, "value": 255},
                                              {"frame": 11, "value": 255}, {"frame": 21, "value": 0}])]})

    # Seed page: a page view of 560 x 560 at (40, 200) between two arrows.
    save("store_seed.csb",
         {"kind": "panel", "name": "store_seed", "size": [640, 960],
          "children": [
              {"kind": "pageview", "name": "PageView_1", "position": [40, 200], "size": [560, 560],
               "anchor": [0, 0], "clipping": True},
              button("btn_back", (20, 480), (40, 80), "ui/store/arrow_left.png"),
              button("btn_next", (620, 480), (40, 80), "ui/store/arrow_right.png"),
          ]},
         {"duration": 21, "animations": [{"name": "in", "start": 0, "end": 10}, {"name": "out", "start": 11, "end": 21}],
          "tracks": [keys("PageView_1", "opacity", [{"frame": 0, "value": 0}, {"frame": 10, "value": 255},
                                                    {"frame": 11, "value": 255}, {"frame": 21, "value": 0}])]})

    # One seed: a card of 120 x 190 centred on the item's position. "click"
    # reveals the count and its buttons, "out" hides them again.
    controls = [
        button("btn_minus", (20, -22), (36, 36), "ui/store/btn_minus.png", visible=False),
        text("count", (60, -22), (44, 36), "1", 24, visible=False),
        button("btn_plus", (100, -22), (36, 36), "ui/store/btn_plus.png", visible=False),
        button("btn_buy", (60, -64), (100, 40), "ui/store/btn_buy.png", visible=False),
    ]
    hidden_tracks = []
    for control in ("btn_minus", "count", "btn_plus", "btn_buy"):
        hidden_tracks.append(keys("Panel/" + control, "visible", [
            {"frame": 0, "value": False}, {"frame": 30, "value": True}, {"frame": 46, "value": False}]))
    save("seed.csb",
         {"kind": "node", "name": "seed",
          "children": [{"kind": "panel", "name": "Panel", "size": [120, 190], "anchor": [0.5, 0.5],
                        "background": {"picture": "ui/store/seed_item.png"},
                        "children": [
                            button("seed_icon", (60, 122), (90, 90), "seed/2001001.png"),
                            sprite("new_icon", (22, 178), "ui/store/new.png"),
                            {"kind": "sprite", "name": "gold_bg", "picture": "ui/store/gold_bg.png",
                             "position": [60, 40],
                             "children": [text("Text_1", (50, 17), (90, 30), "0", 22)]},
                            {"kind": "node", "name": "grade_lock", "size": [120, 190],
                             "children": [
                                 sprite("lock", (60, 95), "ui/store/lock.png"),
                                 sprite("A", (60, 122), "ui/store/B.png"),
                                 sprite("title_icon", (60, 40), "ui/public/grade/title_b.png"),
                             ]},
                            sprite("icon_select", (60, 95), "ui/store/icon_select.png", visible=False),
                        ] + controls}]},
         {"duration": 60,
          "animations": [{"name": "default", "start": 0, "end": 29}, {"name": "click", "start": 30, "end": 45},
                         {"name": "out", "start": 46, "end": 60}],
          "tracks": hidden_tracks + [
              keys("Panel/seed_icon", "scale", [{"frame": 0, "value": 1, "ease": "sineInOut"},
                                                {"frame": 15, "value": 1.04, "ease": "sineInOut"},
                                                {"frame": 29, "value": 1},
                                                {"frame": 30, "value": 1, "ease": "backOut"},
                                                {"frame": 40, "value": 1.12}, {"frame": 45, "value": 1.08},
                                                {"frame": 46, "value": 1.08}, {"frame": 60, "value": 1}])]})

    save("store_intro.csb",
         {"kind": "node", "name": "store_intro", "size": [560, 160], "position": [40, 30], "cascadeOpacity": True,
          "children": [
              {"kind": "imageview", "name": "intro_bg", "picture": "ui/store/intro_bg.png", "position": [280, 80]},
              text("name_0", (140, 128), (240, 36), "", 26, hAlign="left"),
              text("count_0", (470, 128), (150, 36), "0", 26, hAlign="right"),
              text("intro_0", (280, 58), (520, 80), "", 20, hAlign="left", vAlign="top"),
          ]},
         {"duration": 10, "animations": [{"name": "in", "start": 0, "end": 10}],
          "tracks": [keys("", "opacity", [{"frame": 0, "value": 0}, {"frame": 10, "value": 255}])]})

    # Gold page: one button per package of config/GoldExchange.csv, its id
    # in the custom property.
    packages = gold_packages()
    buttons = []
    for index, (package, diamond, coin, present) in enumerate(packages):
        x = 180 if index % 2 == 0 else 460
        y = 640 - 170 * (index // 2)
        buttons.append(button("btn_package_%d" % package, (x, y), (240, 140), "ui/store/package.png",
                              customProperty=str(package),
                              children=[
                                  sprite("gold_icon", (40, 100), "ui/plant/currency/gold.png"),
                                  text("coin", (140, 100), (170, 36), "%d+%d" % (coin, present), 24),
                                  sprite("diamond_icon", (80, 36), "ui/plant/currency/diamond.png"),
                                  text("price", (150, 36), (120, 36), str(diamond), 24, hAlign="left"),
                              ]))
    save("store_gold.csb",
         {"kind": "panel", "name": "store_gold", "size": [640, 960],
          "children": [{"kind": "node", "name": "packages", "size": [640, 960], "cascadeOpacity": True,
                        "children": buttons}]},
         {"duration": 21, "animations": [{"name": "in", "start": 0, "end": 10}, {"name": "out", "start": 11, "end": 21}],
          "tracks": [keys("packages", "opacity", [{"frame": 0, "value": 0}, {"frame": 10, "value": 255},
                                                  {"frame": 11, "value": 255}, {"frame": 21, "value": 0}])]})


def main():
    global CHECK
    CHECK = sys.argv[1:] == ["--check"]
    counter_strip()
    amount_popup()
    dialogs()
    collected_popup()
    award_popups()
    store()
    for name in STALE:
        print("not what tools/screens/make_layouts.py writes: Resources/csb/" + name)
    return 1 if STALE else 0


if __name__ == "__main__":
    sys.exit(main())

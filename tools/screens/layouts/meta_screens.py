"""The layouts of the meta screens: the counter strip, the amount popup, the
message, question and price dialogs, the store with its seed and gold pages,
the tutorial's tap hint and text box, the help pages, the settings panel,
the grade details and the reward screens (fortune wheel, daily missions, free
store, login bonus and rating prompt)."""

import csv
import math
import os


from layouts.widgets import Layouts, button, frame, keys, mask, popup_timeline, resource, slide, sprite, text


def counter_strip(out):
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
    out.save("currency.csb",
         {"kind": "panel", "name": "currency", "size": [640, 960],
          "children": [panel("gold", "ui/plant/currency/gold.png", 0.265625, 170),
                       panel("diamond", "ui/plant/currency/diamond.png", 0.65625, 420)]},
         {"duration": 12, "animations": [{"name": "in", "start": 0, "end": 12}],
          "tracks": [keys("gold", "scale", grow), keys("diamond", "scale", grow)]})


def amount_popup(out):
    out.save("get.csb",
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


def dialogs(out):
    out.save("affirm_1.csb", mask("affirm_1", [frame([
        text("Text_1", (240, 190), (420, 150), ""),
        button("btn_confirm", (240, 60), (160, 64), "ui/public/btn_confirm.png"),
        button("btn_gostore", (240, 60), (160, 64), "ui/public/btn_gostore.png"),
        button("btn_close", (450, 290), (64, 64), "ui/public/btn_close.png"),
    ])]), popup_timeline())
    out.save("affirm_0.csb", mask("affirm_0", [frame([
        text("Text_1", (240, 190), (420, 150), ""),
        button("btn_confirm", (140, 60), (160, 64), "ui/public/btn_confirm.png"),
        button("btn_cancel", (340, 60), (160, 64), "ui/public/btn_cancel.png"),
    ])]), popup_timeline())
    out.save("affirm.csb", mask("affirm", [frame([
        sprite("currency", (190, 190), "ui/plant/currency/gold.png"),
        text("price", (290, 190), (140, 50), "0", 32, hAlign="left"),
        button("btn_confirm", (140, 60), (160, 64), "ui/public/btn_confirm.png"),
        button("btn_cancel", (340, 60), (160, 64), "ui/public/btn_cancel.png"),
    ])]), popup_timeline())


def gold_packages():
    """(id, diamond, coin, present) of each row of the shipped exchange table."""
    path = resource("config", "GoldExchange.csv")
    with open(path, newline="", encoding="utf-8") as handle:
        return [(int(row["id"]), int(row["diamond"]), int(row["coin"]), int(row["present"]))
                for row in csv.DictReader(handle)]


def store(out):
    # The store: a dimmed full screen below its own counter strip, the two
    # tabs and the close button; the pages come on top of it.
    out.save("store_bg.csb", mask("store_bg", [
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
    out.save("store_seed.csb",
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
    out.save("seed.csb",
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

    out.save("store_intro.csb",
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
    out.save("store_gold.csb",
         {"kind": "panel", "name": "store_gold", "size": [640, 960],
          "children": [{"kind": "node", "name": "packages", "size": [640, 960], "cascadeOpacity": True,
                        "children": buttons}]},
         {"duration": 21, "animations": [{"name": "in", "start": 0, "end": 10}, {"name": "out", "start": 11, "end": 21}],
          "tracks": [keys("packages", "opacity", [{"frame": 0, "value": 0}, {"frame": 10, "value": 255},
                                                  {"frame": 11, "value": 255}, {"frame": 21, "value": 0}])]})


def timeline_of(target, animations, duration):
    """The popup's grow-in and shrink-out on the target, plus further named
    ranges (name, start, end) that only hold their frames: over those the
    target stays at full size and opacity (not at the end of "out")."""
    timeline = popup_timeline(target)
    timeline["duration"] = duration
    for track in timeline["tracks"]:
        full = 1 if track["property"] == "scale" else 255
        track["frames"] += [{"frame": 21, "value": full}, {"frame": duration, "value": full}]
    timeline["animations"] += [{"name": name, "start": start, "end": end} for name, start, end in animations]
    return timeline


def free_store_offers():
    """(name, description, type, count) of each row of the shipped offers table."""
    with open(resource("config", "AdsRewardConfig.csv"), newline="", encoding="utf-8") as handle:
        return [(row["name"], row["description"], int(row["type"]), int(row["count"]))
                for row in csv.DictReader(handle)]


PRIZE_LABELS = ["seed", "seed", "10", "500", "seed", "seed"]


def fortune_wheel(out):
    # The garden's button: "in" and then "standby"; a tap rests it on frame 30.
    # It sits left of the first row of plots, above the side menu (the layer
    # it is added to spans the screen).
    out.save("btn_raffle_ui.csb",
         {"kind": "node", "name": "btn_raffle_ui", "size": [100, 100],
          "children": [button("btn_raffle", (65, 690), (100, 100), "ui/plant/raffle/btn_raffle.png",
                              children=[sprite("lock_getfree", (80, 90), "ui/plant/raffle/free.png",
                                               visible=False)])]},
         {"duration": 40, "animations": [{"name": "in", "start": 0, "end": 10},
                                         {"name": "standby", "start": 11, "end": 40}],
          "tracks": [keys("btn_raffle", "scale", [{"frame": 0, "value": 0.6, "ease": "backOut"},
                                                  {"frame": 10, "value": 1}, {"frame": 11, "value": 1},
                                                  {"frame": 25, "value": 1.08}, {"frame": 40, "value": 1}])]})

    # The disc: segment i sits where a rotation of 60 x i degrees (clockwise)
    # brings it under the pointer at the top.
    segments = []
    for i, label in enumerate(PRIZE_LABELS):
        angle = -60 * i
        x = 210 + 150 * math.sin(math.radians(angle))
        y = 210 + 150 * math.cos(math.radians(angle))
        segments.append(sprite("segment_%d" % i, (round(x, 2), round(y, 2)), "ui/plant/raffle/segment.png",
                               rotation=angle, children=[text("prize", (45, 45), (86, 40), label, 22)]))
    out.save("raffle.csb", mask("raffle_wheel", [frame([
        sprite("raffle", (290, 480), "ui/plant/raffle/disc.png", children=segments),
        sprite("pointer", (290, 700), "ui/plant/raffle/pointer.png"),
        button("btn_start", (290, 160), (160, 80), "ui/plant/raffle/btn_start.png", children=[
            {"kind": "node", "name": "diamond_start", "size": [160, 80], "children": [
                sprite("diamond_icon", (50, 40), "ui/plant/currency/diamond.png"),
                text("price", (105, 40), (60, 40), "10", 26)]},
            {"kind": "node", "name": "getfree_start", "size": [160, 80], "visible": False, "children": [
                text("free", (80, 40), (140, 40), "FREE", 26)]}]),
        {"kind": "node", "name": "hint", "size": [240, 40], "position": [170, 80], "children": [
            sprite("hint_bg", (120, 20), "ui/plant/raffle/hint.png"),
            text("time", (120, 20), (220, 36), "", 22, textColor=[255, 255, 255])]},
        button("btn_close", (540, 780), (64, 64), "ui/public/btn_close.png"),
    ], size=(580, 820))]), timeline_of("frame", [("standby", 21, 40), ("start", 41, 60)], 60))

    out.save("raffle_probability_pop.csb", mask("raffle_probability_pop", [frame(
        [text("odds_%d" % i, (210, 400 - 50 * i), (380, 40), "%s  %d%%" % (label, weight), 22)
         for i, (label, weight) in enumerate(zip(PRIZE_LABELS, [12, 52, 7, 20, 3, 6]))] +
        [button("btnclose", (390, 450), (64, 64), "ui/public/btn_close.png")],
        picture="ui/plant/raffle/odds.png", size=(420, 480))]), popup_timeline())


def daily_missions(out):
    rows = []
    for i in range(3):
        rows.append({"kind": "node", "name": "task_%d" % (i + 1), "size": [520, 150],
                     "position": [20, 500 - 160 * i],
                     "children": [
                         {"kind": "imageview", "name": "row_bg", "picture": "ui/plant/task/row.png",
                          "position": [260, 75]},
                         # A taken reward greys the row under its texts.
                         sprite("done", (260, 75), "ui/plant/task/row_done.png", visible=False),
                         text("name", (80, 120), (140, 30), "", 22, hAlign="left"),
                         text("content", (230, 75), (300, 60), "", 22, hAlign="left"),
                         sprite("schedule", (300, 30), "ui/plant/task/bar.png"),
                         text("plan", (440, 30), (90, 30), "0/0", 22, hAlign="right"),
                         button("btn_get", (450, 90), (120, 56), "ui/plant/task/btn_get.png", visible=False),
                         button("btn_gonow", (450, 90), (120, 56), "ui/plant/task/btn_gonow.png"),
                         sprite("task_complete", (450, 90), "ui/plant/task/done.png", visible=False),
                     ]})
    extra = {"kind": "node", "name": "award_extra", "size": [520, 120], "position": [20, 20], "children": [
        text("quantity", (300, 60), (80, 40), "30", 26),
        text("plan", (120, 60), (100, 40), "0/3", 24),
        button("btn_diamond", (440, 60), (120, 56), "ui/plant/task/btn_diamond.png"),
        sprite("done", (440, 60), "ui/plant/task/done.png", visible=False),
    ]}
    bars = [sprite("bar_%d" % (i + 1), (110 + 150 * i, 160), "ui/plant/task/bar.png", visible=False)
            for i in range(3)]
    out.save("task.csb", mask("task", [frame(rows + [extra] + bars + [
        sprite("currency_icon", (250, 80), "ui/plant/currency/diamond.png"),
        text("mul_2", (360, 80), (40, 30), "x", 22),
        button("btn_cloes", (530, 730), (64, 64), "ui/public/btn_close.png"),
    ], picture="ui/plant/task/task_bg.png", size=(560, 760))]),
        timeline_of("frame", [("standby", 21, 40), ("satndby_complete", 41, 60)], 60))


def free_store(out):
    pictures = {1: "ui/plant/currency/gold.png", 2: "ui/plant/currency/diamond.png"}
    rows = []
    for index, (name, description, kind, count) in enumerate(free_store_offers()):
        label = {1: "%d gold" % count, 2: "%d diamonds" % count}.get(kind, "")
        rows.append({"kind": "node", "name": name, "size": [540, 170], "position": [30, 620 - 180 * index],
                     "children": [
                         {"kind": "imageview", "name": "row_bg", "picture": "ui/plant/freestore/row.png",
                          "position": [270, 85]},
                         sprite("icon", (70, 95), pictures.get(kind, "ui/plant/freestore/icon.png")),
                         text("name_1", (70, 25), (130, 30), label, 20),
                         text("description", (280, 130), (280, 40), description, 20, hAlign="left"),
                         {"kind": "loadingbar", "name": "LoadingBar_1", "position": [280, 80],
                          "picture": "ui/plant/freestore/bar.png", "percent": 0},
                         text("grade", (280, 50), (120, 30), "0/0", 20),
                         button("btn_watch", (460, 70), (130, 56), "ui/plant/freestore/btn_watch.png",
                                pictures={"normal": "ui/plant/freestore/btn_watch.png",
                                          "disabled": "ui/public/btn_cancel.png"}),
                         button("btn_get", (460, 70), (130, 56), "ui/plant/freestore/btn_get.png", visible=False),
                     ]})
    out.save("freestore.csb", mask("freestore", [frame([
        {"kind": "node", "name": "bg_1", "size": [600, 800], "children": rows},
        {"kind": "node", "name": "Panel_2", "size": [300, 50], "position": [150, 20], "visible": False,
         "children": [text("time", (50, 25), (60, 40), "0", 24), text("minute", (150, 25), (60, 40), "0", 24),
                      text("sec", (250, 25), (60, 40), "0", 24)]},
        button("btn_close", (570, 830), (64, 64), "ui/public/btn_close.png"),
    ], picture="ui/plant/freestore/freestore_bg.png", size=(600, 860))]), popup_timeline())

    # The garden's button: at the right edge, beside the second row of plots,
    # clear of the wheel's button.
    out.save("btn_freestore.csb",
         {"kind": "node", "name": "btn_freestore_ui", "size": [100, 100],
          "children": [button("btn_freestore", (585, 530), (100, 100), "ui/plant/freestore/btn_freestore.png")]},
         {"duration": 40, "animations": [{"name": "in", "start": 0, "end": 10},
                                         {"name": "standby", "start": 11, "end": 40}],
          "tracks": [keys("btn_freestore", "scale", [{"frame": 0, "value": 0.6, "ease": "backOut"},
                                                     {"frame": 10, "value": 1}, {"frame": 11, "value": 1},
                                                     {"frame": 25, "value": 1.06}, {"frame": 40, "value": 1}])]})


def login_bonus(out):
    boxes = []
    for i in range(7):
        wide = i == 6
        x, y = (290, 120) if wide else (100 + 190 * (i % 3), 520 - 180 * (i // 3))
        picture = "ui/plant/daily/box7.png" if wide else "ui/plant/daily/box.png"
        width = 260 if wide else 120
        boxes.append(button("day_%d" % (i + 1), (x, y), (width, 150), picture, children=[
            text("day", (width / 2, 135), (100, 24), "Day %d" % (i + 1), 18),
            sprite("icon", (width / 2, 80), "seed/2001001.png", scale=0.6),
            text("txt_number", (width / 2, 24), (80, 30), "0", 22),
            sprite("today", (width / 2, 150), "ui/plant/daily/today.png", visible=False),
            sprite("box_day_p", (width / 2, 75), "ui/plant/daily/claimed.png", visible=False),
        ]))
    out.save("daliy.csb", mask("daliy", [frame(boxes + [
        button("btn_close", (550, 610), (64, 64), "ui/public/btn_close.png")],
        picture="ui/plant/daily/daily_bg.png", size=(580, 640))]), popup_timeline())


def rating_prompt(out):
    out.save("reputation.csb", mask("reputation", [frame([
        text("Text_1", (240, 220), (420, 120), "Enjoying the garden? Rate us for 200 gold!", 24),
        sprite("gold_icon", (170, 130), "ui/plant/currency/gold.png"),
        text("gold", (250, 130), (100, 40), "200", 26),
        button("btn_reputation", (240, 60), (200, 70), "ui/plant/reputation/btn_reputation.png"),
        button("btn_close", (450, 330), (64, 64), "ui/public/btn_close.png"),
    ], picture="ui/plant/reputation/reputation_bg.png", size=(480, 360))]), popup_timeline())


def build(out):
    counter_strip(out)
    amount_popup(out)
    dialogs(out)
    store(out)
    fortune_wheel(out)
    daily_missions(out)
    free_store(out)
    login_bonus(out)
    rating_prompt(out)
    tutorial(out)
    help_pages(out)
    settings(out)
    grade(out)


# ---------------------------------------------------------------- tutorial, help, settings, grade

def fade_timeline(target, names=("in", "out"), frames=10):
    """Fades the target in over the first animation and out over the second."""
    return {"duration": 2 * frames + 1,
            "animations": [{"name": names[0], "start": 0, "end": frames},
                           {"name": names[1], "start": frames + 1, "end": 2 * frames + 1}],
            "tracks": [keys(target, "opacity", [{"frame": 0, "value": 0}, {"frame": frames, "value": 255},
                                                {"frame": frames + 1, "value": 255},
                                                {"frame": 2 * frames + 1, "value": 0}])]}


def tutorial(out):
    """The tutorial's tap hint and text box, under Resources/guidance/."""
    guidance = Layouts(out.script)
    guidance.base = os.path.join("Resources", "guidance")
    # The tap hint: a hand that pulses on the point it is put at.
    guidance.save("click.csb",
                  {"kind": "node", "name": "click",
                   "children": [sprite("hand", (0, 0), "guidance/click.png")]},
                  {"duration": 40, "animations": [{"name": "animation0", "start": 0, "end": 40}],
                   "tracks": [keys("hand", "scale", [{"frame": 0, "value": 1, "ease": "sineInOut"},
                                                     {"frame": 20, "value": 0.8, "ease": "sineInOut"},
                                                     {"frame": 40, "value": 1}])]})
    # The text box: its origin at the bottom-left corner of "hint_bg_1", which
    # gives the box's size.
    guidance.save("Node.csb",
                  {"kind": "node", "name": "guidance_box", "size": [560, 150], "cascadeOpacity": True,
                   "children": [
                       sprite("hint_bg_1", (0, 0), "guidance/hint_bg.png", anchor=[0, 0]),
                       text("Text_1", (280, 75), (520, 120), "", 26, hAlign="left", vAlign="top"),
                   ]},
                  {"duration": 12, "animations": [{"name": "in", "start": 0, "end": 12}],
                   "tracks": [keys("", "opacity", [{"frame": 0, "value": 0}, {"frame": 12, "value": 255}])]})
    out.problems.extend(guidance.problems)


def help_pages(out):
    # The pages come from the code: one per picture, in a page view as big
    # as the pictures.
    out.save("help.csb", mask("help", [
        {"kind": "panel", "name": "frame", "size": [600, 820], "anchor": [0.5, 0.5], "position": [320, 480],
         "layout": {"percentX": 0.5, "percentY": 0.5}, "cascadeOpacity": True,
         "background": {"picture": "ui/help/help_bg.png"},
         "children": [
             {"kind": "pageview", "name": "PageView", "position": [20, 90], "size": [560, 640], "anchor": [0, 0],
              "clipping": True},
             button("btn_back", (40, 45), (40, 80), "ui/help/arrow_left.png"),
             button("btn_next", (560, 45), (40, 80), "ui/help/arrow_right.png"),
             button("btn_close", (570, 790), (64, 64), "ui/public/btn_close.png"),
         ]}]), popup_timeline())


def settings(out):
    def switch(name, y):
        return {"kind": "checkbox", "name": name, "position": [360, y], "size": [100, 50],
                "pictures": {"background": "ui/setting/switch_on.png", "mark": "ui/setting/switch_off.png"}}

    def radio(name, x):
        return {"kind": "checkbox", "name": name, "position": [x, 400], "size": [44, 44],
                "pictures": {"background": "ui/setting/radio_bg.png", "mark": "ui/setting/radio_mark.png"}}

    out.save("setting.csb", mask("setting", [
        {"kind": "panel", "name": "frame", "size": [520, 700], "anchor": [0.5, 0.5], "position": [320, 480],
         "layout": {"percentX": 0.5, "percentY": 0.5}, "cascadeOpacity": True,
         "background": {"picture": "ui/setting/setting_bg.png"},
         "children": [
             text("music_title", (160, 620), (200, 40), "♪", 28),
             switch("btn_music", 620),
             text("effect_title", (160, 550), (200, 40), "♫", 28),
             switch("btn_effect", 550),
             {"kind": "slider", "name": "volume", "position": [260, 480], "size": [300, 20],
              "pictures": {"bar": "ui/setting/volume_bar.png", "progress": "ui/setting/volume_progress.png",
                           "thumb": "ui/setting/volume_thumb.png"}, "percent": 100, "maxPercent": 100},
             radio("condition_cn", 150),
             text("cn_title", (230, 400), (100, 40), "中文", 26),
             radio("condition_en", 320),
             text("en_title", (400, 400), (100, 40), "English", 26),
             button("btn_rateus", (140, 290), (200, 64), "ui/setting/btn_rateus.png"),
             button("btn_visitus", (380, 290), (200, 64), "ui/setting/btn_visitus.png"),
             button("user_center", (140, 190), (200, 64), "ui/setting/btn_user_center.png"),
             button("btn_regard", (380, 190), (200, 64), "ui/setting/btn_regard.png"),
             button("btn_cloes", (490, 670), (64, 64), "ui/public/btn_close.png"),
         ]}]), popup_timeline())


def grade(out):
    # The award icons take no touch: the popup's own listener, behind them,
    # hit-tests them (front-most listeners come first and would swallow the tap).
    awards = []
    for i in range(9):
        kind, letter = i // 3 + 1, "cba"[i % 3]
        x, y = 130 + 150 * (i % 3), 330 - 125 * (i // 3)
        awards.append({"kind": "node", "name": "content_%d" % (i + 1), "position": [x, y], "children": [
            sprite("icon_select", (0, 0), "ui/public/grade/icon_select.png", visible=False),
            button("icon", (0, 0), (100, 100), "ui/public/grade/achievement/%d_%s.png" % (kind, letter),
                   touchEnabled=False,
                   pictures={"normal": "ui/public/grade/achievement/%d_%s.png" % (kind, letter),
                             "disabled": "ui/public/grade/achievement/locked.png"}),
        ]})
    out.save("grade.csb",
             {"kind": "panel", "name": "grade", "size": [640, 960],
              "background": {"color": [0, 0, 0], "opacity": 140},
              "children": [
                  {"kind": "sprite", "name": "grade_bg", "picture": "ui/public/grade/grade_bg.png",
                   "position": [320, 480], "layout": {"percentX": 0.5, "percentY": 0.5}, "cascadeOpacity": True,
                   "children": [
                       sprite("title_icon", (200, 630), "ui/public/grade/title_c.png"),
                       sprite("title_icon_sub", (360, 630), "ui/public/grade/title_b.png", visible=False),
                       text("class", (470, 630), (80, 40), "1", 30),
                       {"kind": "loadingbar", "name": "progress_bar", "position": [280, 560],
                        "picture": "ui/public/grade/exp_bar.png", "percent": 0},
                       # The experience and the experience needed, apart: "0 / 10".
                       text("Text_4", (230, 525), (100, 30), "0", 22, hAlign="right"),
                       text("exp_slash", (292, 525), (24, 30), "/", 22),
                       text("Text_4_0", (354, 525), (100, 30), "0", 22, hAlign="left"),
                       sprite("diamond", (230, 470), "ui/plant/currency/diamond.png"),
                       text("quantity", (300, 470), (100, 36), "0", 26, hAlign="left"),
                   ] + awards}]},
             popup_timeline("grade_bg"))
    out.save("grade_detail.csb",
             {"kind": "node", "name": "grade_detail", "cascadeOpacity": True, "children": [
                 {"kind": "sprite", "name": "detail_bg", "picture": "ui/public/grade/detail_bg.png",
                  "anchor": [0.5, 0], "position": [0, 0], "cascadeOpacity": True, "children": [
                      text("Text_1", (140, 108), (260, 36), "", 20, textColor=[255, 255, 255]),
                      text("Text_2", (140, 70), (260, 30), "", 18, textColor=[255, 230, 160]),
                      sprite("diamond", (110, 30), "ui/plant/currency/diamond.png", scale=0.6),
                      text("quantity", (170, 30), (80, 30), "0", 20, hAlign="left", textColor=[255, 255, 255]),
                  ]}]},
             {"duration": 120, "animations": [{"name": "in", "start": 0, "end": 120}],
              "tracks": [keys("", "opacity", [{"frame": 0, "value": 0}, {"frame": 10, "value": 255},
                                              {"frame": 100, "value": 255}, {"frame": 120, "value": 0}])]})

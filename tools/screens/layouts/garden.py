"""The layouts of the garden: the level-up and achievement popups, the plots' sowing,
watering and progress hints, the seed tray's item, and the plot popups (growing
and grown flower, summon results, variation, plot unlock and its bottle)."""

from layouts.widgets import button, frame, keys, mask, popup_timeline, sprite, text


def award_popups(out):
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
    out.save("upgrade.csb", mask("upgrade", [frame([
        text("class", (140, 270), (120, 60), "1", 40),
        text("class_0", (340, 270), (120, 60), "2", 48),
        sprite("suit_icon", (240, 195), "ui/public/grade/title_a.png"),
        sprite("diamond_icon", (200, 125), "ui/plant/currency/diamond.png"),
        text("quantity", (290, 125), (120, 50), "0", 32, hAlign="left"),
        button("btn_ok", (240, 45), (160, 64), "ui/public/btn_confirm.png"),
    ], picture="ui/public/grade/upgrade_bg.png", size=(480, 360))]), timeline)
    out.save("grade_get.csb", mask("grade_get", [frame([
        sprite("achievement_icon", (240, 255), "ui/public/grade/achievement/1_c.png"),
        text("Text", (240, 170), (440, 60), "", 24),
        sprite("diamond_icon", (200, 110), "ui/plant/currency/diamond.png"),
        text("quantity", (290, 110), (120, 50), "0", 32, hAlign="left"),
        button("btn_ok", (240, 45), (160, 64), "ui/public/btn_confirm.png"),
    ], picture="ui/public/grade/upgrade_bg.png", size=(480, 360))]), popup_timeline())


def build(out):
    award_popups(out)
    plot_hints(out)
    seed_item(out)
    growing_popup(out)
    grown_popup(out)
    summon_results(out)
    variation_popup(out)
    land_popups(out)
    reward_popup(out)
    scene_layouts(out)


# The timeline of a layout that does not move.
STILL = {"duration": 0, "animations": [], "tracks": []}


def timeline_of(names, tracks, target="frame"):
    """Named ranges of 10 frames ("in", "out") or 30 ("standby", "variation") in
    the given order, with the popup's grow-in and shrink-out on the target."""
    animations, frame = [], 0
    for name in names:
        length = 10 if name in ("in", "out") else 30
        animations.append({"name": name, "start": frame, "end": frame + length})
        frame += length + 1
    ranges = {a["name"]: a for a in animations}
    scale, opacity = [], []
    if "in" in ranges:
        scale += [{"frame": ranges["in"]["start"], "value": 0.6, "ease": "backOut"},
                  {"frame": ranges["in"]["end"], "value": 1}]
        opacity += [{"frame": ranges["in"]["start"], "value": 0}, {"frame": ranges["in"]["end"], "value": 255}]
    if "out" in ranges:
        scale += [{"frame": ranges["out"]["start"], "value": 1, "ease": "in"},
                  {"frame": ranges["out"]["end"], "value": 0.6}]
        opacity += [{"frame": ranges["out"]["start"], "value": 255}, {"frame": ranges["out"]["end"], "value": 0}]
    all_tracks = [keys(target, "scale", scale), keys(target, "opacity", opacity)] if scale else []
    for track in tracks(ranges):
        all_tracks.append(track)
    return {"duration": frame - 1, "animations": animations, "tracks": all_tracks}


def badge_pulse(ranges):
    if "variation" not in ranges:
        return []
    r = ranges["variation"]
    return [keys("frame/variation_1", "scale", [{"frame": r["start"], "value": 1, "ease": "sineInOut"},
                                                 {"frame": (r["start"] + r["end"]) // 2, "value": 1.3},
                                                 {"frame": r["end"], "value": 1}])]


def plot_hints(out):
    """What a plot puts on the garden: the sowing and watering animations and
    the progress bar of its grow/collect button."""
    out.save("sow.csb",
             {"kind": "node", "name": "sow",
              "children": [sprite("Sprite_11", (0, 90), "seed/2001001.png", scale=0.6)]},
             {"duration": 30, "animations": [{"name": "in", "start": 0, "end": 30}],
              "tracks": [keys("Sprite_11", "position", [{"frame": 0, "value": [0, 90], "ease": "in"},
                                                        {"frame": 24, "value": [0, 0]}]),
                         keys("Sprite_11", "opacity", [{"frame": 0, "value": 255}, {"frame": 24, "value": 255},
                                                       {"frame": 30, "value": 0}])]})
    out.save("watering.csb",
             {"kind": "node", "name": "watering_anim",
              "children": [sprite("can", (40, 80), "floriculture/plant/watering_can.png", opacity=0)]},
             {"duration": 40, "animations": [{"name": "watering", "start": 0, "end": 40}],
              "tracks": [keys("can", "rotation", [{"frame": 0, "value": 0, "ease": "sineInOut"},
                                                  {"frame": 20, "value": -30}, {"frame": 40, "value": 0}]),
                         keys("can", "opacity", [{"frame": 0, "value": 255}, {"frame": 34, "value": 255},
                                                 {"frame": 40, "value": 0}])]})
    out.save("hint_bg_time.csb",
             {"kind": "node", "name": "hint_time", "size": [100, 16], "anchor": [0.5, 0.5],
              "children": [{"kind": "loadingbar", "name": "hint_bg_time", "position": [50, -30],
                            "picture": "floriculture/plant/hint/hint_bg_time.png", "percent": 0}]},
             STILL)


def seed_item(out):
    """One seed of the tray; the tray takes its touches, so the icon takes none."""
    out.save("seed_sow.csb",
             {"kind": "node", "name": "seed_sow",
              "children": [
                  sprite("icon_select", (0, 0), "floriculture/plant/sow/seed_frame.png"),
                  button("seed_icon", (0, 14), (90, 90), "seed/2001001.png", touchEnabled=False),
                  text("Text_1", (0, -52), (110, 28), "", 20),
                  text("Text_2", (40, 46), (40, 26), "0", 20, textColor=[255, 255, 255]),
              ]},
             STILL)


def growing_popup(out):
    out.save("flower_introduce.csb", mask("flower_introduce", [frame([
        {"kind": "node", "name": "place", "position": [150, 330]},
        text("name", (370, 540), (240, 40), "", 30),
        text("text_stage", (310, 470), (60, 40), "1", 30),
        sprite("arrows", (370, 470), "ui/plant/popup/arrows.png"),
        text("text_stage_0", (430, 470), (60, 40), "2", 30),
        sprite("gold_icon", (320, 410), "ui/plant/currency/gold.png"),
        text("text_number", (400, 410), (100, 40), "0", 28, hAlign="left"),
        sprite("variation_1", (80, 540), "ui/plant/popup/variation.png", visible=False),
        {"kind": "node", "name": "count_down", "position": [370, 330], "children": [
            sprite("par_bg", (0, 20), "ui/plant/popup/par_bg.png"),
            sprite("par_sub", (-91, 20), "ui/plant/popup/par_sub.png"),
            text("time", (0, -20), (200, 36), "00:00:00", 26),
        ]},
        sprite("state_water", (370, 330), "ui/plant/popup/state_water.png"),
        {"kind": "node", "name": "watering", "position": [260, 150],
         "children": [button("btn_watering", (0, 0), (180, 64), "ui/plant/popup/btn_watering.png")]},
        {"kind": "node", "name": "speed", "position": [260, 150],
         "children": [button("btn_speed", (0, 0), (180, 64), "ui/plant/popup/btn_speed.png")]},
        {"kind": "node", "name": "skip", "position": [260, 150], "children": [
            button("btn_skip", (0, 0), (180, 64), "ui/plant/popup/btn_skip.png"),
            sprite("diamond_icon", (-40, 0), "ui/plant/currency/diamond.png"),
            text("price", (30, 0), (90, 40), "0", 26, hAlign="left"),
        ]},
        button("btn_close", (490, 570), (64, 64), "ui/public/btn_close.png"),
    ], picture="ui/plant/popup/flower_bg.png", size=(520, 600))]),
        timeline_of(["in", "out", "variation"], badge_pulse))


def grown_popup(out):
    out.save("flower_accomplish.csb", mask("flower_accomplish", [frame([
        {"kind": "node", "name": "place", "position": [150, 330]},
        text("name", (370, 540), (240, 40), "", 30),
        text("Text_2_0", (370, 490), (260, 36), "", 24),
        sprite("variation_1", (80, 540), "ui/plant/popup/variation.png", visible=False),
        {"kind": "loadingbar", "name": "odds_1", "position": [370, 420], "picture": "ui/plant/popup/odds_bar.png"},
        text("probability_coin", (370, 390), (120, 30), "0%", 22),
        {"kind": "loadingbar", "name": "odds_2", "position": [370, 340], "picture": "ui/plant/popup/odds_bar.png"},
        text("probability_crystale", (370, 310), (120, 30), "0%", 22),
        button("btn_buy_g", (150, 120), (180, 70), "ui/plant/popup/btn_buy_g.png", children=[
            sprite("gold_icon", (40, 35), "ui/plant/currency/gold.png"),
            text("price_coin", (115, 35), (100, 36), "0", 26, hAlign="left")]),
        button("btn_buy_d", (370, 120), (180, 70), "ui/plant/popup/btn_buy_d.png", children=[
            sprite("diamond_icon", (40, 35), "ui/plant/currency/diamond.png"),
            text("price_crystale", (115, 35), (100, 36), "0", 26, hAlign="left")]),
        button("btn_close", (490, 570), (64, 64), "ui/public/btn_close.png"),
    ], picture="ui/plant/popup/flower_bg.png", size=(520, 600))]),
        timeline_of(["in", "out", "variation"], badge_pulse))


def summon_results(out):
    def detail(name, with_price):
        children = [text("Text_name", (0, 40), (300, 36), "", 26)]
        if with_price:
            children += [sprite("gold", (-40, -10), "ui/plant/currency/gold.png"),
                         text("text_number", (30, -10), (100, 36), "+0", 26, hAlign="left"),
                         button("btn_sell", (0, -80), (160, 64), "ui/plant/popup/btn_sell.png")]
        else:
            children += [button("btn_gonow", (0, -80), (160, 64), "ui/plant/popup/btn_gonow.png")]
        return {"kind": "node", "name": name, "position": [260, 200], "children": children}

    def standby(ranges):
        r = ranges["standby"]
        return [keys("frame/suit_icon", "scale", [
            {"frame": r["start"], "value": 1, "ease": "sineInOut"},
            {"frame": (r["start"] + r["end"]) // 2, "value": 1.06}, {"frame": r["end"], "value": 1}])]

    for suffix in ("", "_d"):
        out.save("summon_win%s.csb" % suffix, mask("summon_win", [frame([
            sprite("suit_icon", (260, 420), "dress/dress/icon/1000007.png", scale=2),
            sprite("element_icon", (120, 520), "ui/handbook/girl/element_dress_s.png"),
            detail("have", False),
            detail("not_have", True),
            button("btn_close", (490, 570), (64, 64), "ui/public/btn_close.png"),
        ], picture="ui/plant/popup/flower_bg.png", size=(520, 600))]), timeline_of(["in", "standby"], standby))
        out.save("summon_nothing%s.csb" % suffix, mask("summon_nothing", [frame([
            sprite("suit_icon", (260, 420), "ui/plant/popup/variation.png", scale=2),
            text("Text_1", (260, 300), (420, 60), "", 26),
            button("btn_video", (260, 150), (160, 64), "ui/plant/popup/btn_video.png"),
            button("btn_close", (490, 570), (64, 64), "ui/public/btn_close.png"),
        ], picture="ui/plant/popup/flower_bg.png", size=(520, 600))]), timeline_of(["in", "standby"], standby))


def variation_popup(out):
    def side(index, x):
        return [{"kind": "sprite", "name": "seed_namebg_%d" % index, "picture": "ui/plant/popup/name_bg.png",
                 "position": [x, 150], "children": [text("name", (80, 20), (150, 36), "", 24)]},
                {"kind": "imageview", "name": "flower_%d" % index, "position": [x, 300],
                 "picture": "floriculture/plant/lv5/1.png"}]

    out.save("variation.csb", mask("variation", [frame(
        [text("Text_1_0", (260, 540), (440, 40), "", 28)] + side(1, 140) + side(2, 380) +
        [sprite("arrows", (260, 300), "ui/plant/popup/arrows.png"),
         button("btn_ok", (260, 60), (160, 64), "ui/public/btn_confirm.png")],
        picture="ui/plant/popup/flower_bg.png", size=(520, 600))]),
        timeline_of(["in", "standby", "out"], lambda ranges: []))


def land_popups(out):
    def title(name, stars, level):
        # The plot's rank as stars and, beside the level condition's check box
        # below, the level it asks for: the same in every language.
        return {"kind": "panel", "name": name, "position": [90, 400], "size": [300, 50],
                "background": {"picture": "ui/plant/popup/title.png"},
                "children": [text("Text", (150, 25), (280, 40), "\u2605" * stars, 28),
                             text("level_" + name[-1], (170, -150), (280, 36), "Lv %d" % level, 22,
                                  hAlign="left")]}

    def check(name, y):
        # Authored unselected: the popup selects what the player meets.
        return {"kind": "checkbox", "name": name, "position": [90, y], "size": [36, 36], "selected": False,
                "touchEnabled": False,
                "pictures": {"background": "ui/plant/popup/check_bg.png", "mark": "ui/plant/popup/check_mark.png"}}

    out.save("land.csb", mask("land", [frame([
        {"kind": "imageview", "name": "icon", "position": [240, 335], "picture": "ui/plant/land/icon_1.png"},
        title("title_a", 3, 20), title("title_b", 2, 10), title("title_c", 1, 1),
        check("condition_1", 250),
        check("condition_2", 190), sprite("cry_icon", (150, 190), "ui/plant/currency/gold.png"),
        text("quantity", (260, 190), (160, 36), "0", 24, hAlign="left"),
        # Greyed while a condition is not met (the popup disables it).
        button("btn_use", (240, 70), (160, 64), "ui/plant/popup/btn_use.png",
               pictures={"normal": "ui/plant/popup/btn_use.png", "disabled": "ui/plant/popup/btn_use_off.png"}),
        button("btn_close", (450, 450), (64, 64), "ui/public/btn_close.png"),
    ], size=(480, 480))]), timeline_of(["in", "standby", "out"], lambda ranges: []))
    out.save("land_bottle.csb",
             {"kind": "node", "name": "land_bottle", "children": [
                 sprite("bottle4_up_1_0", (0, 40), "ui/plant/land/bottle/bottle1_down.png"),
                 sprite("bottle4_up_1", (0, 85), "ui/plant/land/bottle/bottle1_up.png")]},
             {"duration": 60, "animations": [{"name": "in", "start": 0, "end": 60}],
              "tracks": [keys("bottle4_up_1", "rotation", [{"frame": 0, "value": 0, "ease": "sineInOut"},
                                                           {"frame": 30, "value": -60}, {"frame": 45, "value": -60}]),
                         keys("", "opacity", [{"frame": 0, "value": 0}, {"frame": 10, "value": 255},
                                              {"frame": 50, "value": 255}, {"frame": 60, "value": 0}])]})


def reward_popup(out):
    """The shared reward popup: one of three groups with its amount, the
    doubling video's button, and a tip under the panel shown after a while."""
    def group(name, icon, visible, extra=()):
        return {"kind": "node", "name": name, "position": [220, 230], "visible": visible,
                "children": [icon, text("quantity", (0, -80), (200, 44), "0", 34)] + list(extra)}

    out.save("gain_raffle.csb", {
        "kind": "panel", "name": "gain_raffle", "size": [640, 960],
        "background": {"color": [0, 0, 0], "opacity": 140}, "children": [
            {"kind": "panel", "name": "Panel_2", "size": [440, 420], "anchor": [0.5, 0.5], "position": [320, 480],
             "layout": {"percentX": 0.5, "percentY": 0.5}, "touchEnabled": True, "cascadeOpacity": True,
             "background": {"picture": "ui/plant/popup/reward_bg.png"}, "children": [
                 text("Text_title", (220, 380), (400, 40), "", 28),
                 group("award_gold", sprite("gold_icon", (0, 20), "ui/plant/currency/gold.png", scale=2), False),
                 group("award_diamond", sprite("diamond_icon", (0, 20), "ui/plant/currency/diamond.png", scale=2),
                       False),
                 group("award_seed", sprite("seed_random", (0, 20), "seed/2001001.png"), True,
                       [text("Text_1", (0, 90), (300, 36), "", 26)]),
                 button("btn_double", (220, 60), (180, 64), "ui/plant/popup/btn_double.png"),
             ]},
            text("txt_tip", (320, 220), (440, 36), "", 24, textColor=[255, 255, 255],
                 layout={"percentX": 0.5, "percentY": 0.23}),
        ]}, timeline_of(["in", "standby", "out"], lambda ranges: [], target="Panel_2"))


def scene_layouts(out):
    """The garden screen: its upper strip (also the dressing room's top bar),
    the sow panel with the seed tray's picture, the first-seed pointing hand
    and the more-games button."""
    def shortcut(name, x, picture):
        return button(name, (x, 50), (72, 72), picture)

    bar = {"kind": "node", "name": "top_bar", "size": [640, 100], "position": [0, 790],
           "layout": {"verticalEdge": "top", "top": 70}, "cascadeOpacity": True, "children": [
               button("btn_grade", (55, 50), (80, 80), "ui/plant/ui/btn_grade.png",
                      children=[text("class", (40, 40), (60, 40), "1", 30, textColor=[255, 255, 255])]),
               {"kind": "loadingbar", "name": "btn_grade_bar", "position": [175, 50],
                "picture": "ui/plant/ui/grade_bar.png", "percent": 0},
               shortcut("btn_daliy", 330, "ui/plant/ui/btn_daliy.png"),
               shortcut("btn_task", 410, "ui/plant/ui/btn_task.png"),
               shortcut("btn_store", 490, "ui/plant/ui/btn_store.png"),
               shortcut("btn_dress", 580, "ui/plant/ui/btn_dress.png"),
           ]}
    out.save("plant_ui_up.csb", {"kind": "node", "name": "plant_ui_up", "size": [640, 960], "children": [bar]}, {
        "duration": 75,
        "animations": [{"name": "in", "start": 0, "end": 15}, {"name": "default", "start": 16, "end": 75}],
        "tracks": [
            keys("top_bar", "opacity", [{"frame": 0, "value": 0}, {"frame": 15, "value": 255}]),
            keys("top_bar", "scale", [{"frame": 0, "value": 0.9, "ease": "backOut"}, {"frame": 15, "value": 1}]),
            keys("top_bar/btn_dress", "scale", [{"frame": 16, "value": 1, "ease": "sineInOut"},
                                                {"frame": 45, "value": 1.08, "ease": "sineInOut"},
                                                {"frame": 75, "value": 1}]),
        ]})

    hidden, shown = [0, -230], [0, 0]
    panel = {"kind": "node", "name": "sow_panel", "size": [640, 220], "position": hidden, "children": [
        # Keeps taps on the panel from the plots behind it.
        {"kind": "panel", "name": "sow_mask", "size": [640, 220], "touchEnabled": True},
        # Right of the side menu's fold box, which stays at the lower left over the panel.
        sprite("sow_bg1", (375, 110), "ui/plant/ui/sow_bg1.png"),
        button("btn_back", (600, 200), (64, 64), "ui/plant/ui/btn_back.png"),
        button("btn_remove", (40, 200), (64, 64), "ui/plant/ui/btn_remove.png"),
    ]}
    out.save("plant_ui_down.csb", {"kind": "node", "name": "plant_ui_down", "size": [640, 960], "children": [
        panel,
        # Left of the side menu's handbook button, which the garden keeps at the lower right.
        button("btn_sow", (440, 70), (100, 100), "ui/plant/ui/btn_sow.png")]}, {
        "duration": 41,
        "animations": [{"name": "in", "start": 0, "end": 10}, {"name": "sow_in", "start": 11, "end": 25},
                       {"name": "sow_out", "start": 26, "end": 41}],
        "tracks": [
            keys("btn_sow", "scale", [{"frame": 0, "value": 0, "ease": "backOut"}, {"frame": 10, "value": 1}]),
            keys("sow_panel", "position", [{"frame": 11, "value": hidden, "ease": "out"},
                                           {"frame": 25, "value": shown},
                                           {"frame": 26, "value": shown, "ease": "in"},
                                           {"frame": 41, "value": hidden}]),
            keys("btn_sow", "visible", [{"frame": 0, "value": True}, {"frame": 11, "value": False},
                                        {"frame": 41, "value": True}]),
        ]})

    out.save("haul.csb", {"kind": "node", "name": "haul",
                          "children": [sprite("hand", (0, 0), "ui/plant/ui/hand.png", anchor=[0.2, 1])]},
             {"duration": 40, "animations": [{"name": "guide", "start": 0, "end": 40}],
              "tracks": [keys("hand", "position", [{"frame": 0, "value": [0, 0], "ease": "sineInOut"},
                                                   {"frame": 20, "value": [0, -30], "ease": "sineInOut"},
                                                   {"frame": 40, "value": [0, 0]}])]})
    out.save("btn_moregame.csb", {"kind": "node", "name": "btn_moregame_root", "size": [640, 960], "children": [
        button("btn_moregame", (60, 700), (80, 80), "ui/plant/ui/btn_moregame.png",
               layout={"horizontalEdge": "left", "left": 20, "verticalEdge": "top", "top": 220})]}, STILL)

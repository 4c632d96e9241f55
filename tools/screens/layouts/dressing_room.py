"""The layouts of the dressing room: the room with its category tabs and the
wardrobe panel, the long-press card, the naming popup and the photo screen
with its reward mark."""

from layouts.widgets import button, keys, mask, popup_timeline, sprite, text

CATEGORIES = ["hair_style", "makeup", "headwear", "earring", "necklace", "bracelet", "dress", "shoes", "handbag"]


def checkbox(name, pos, size, background, mark):
    return {"kind": "checkbox", "name": name, "position": list(pos), "size": list(size),
            "pictures": {"background": background, "mark": mark}, "selected": False}


def position_keys(target, frames):
    return keys(target, "position", [{"frame": f, "value": list(v), "ease": "out"} for f, v in frames])


def room(out):
    """The wardrobe panel stands at the right edge: the tab column (a scroll
    view) and the grid's frame "dress_table_bg2". "dress_popup_in" slides the
    whole panel in from the right, "dress_popup_standby_out" puts the grid's
    frame away to the right and "dress_popup_standby_in" brings it back;
    "dress_popup_standby_out_sub" nudges the done button."""
    # Between the side menu's handbook column (up to y 260 at the right edge)
    # and the top bar (from y 790).
    tabs = [checkbox(key, (35, 425 - 50 * i), (48, 48), "ui/dress/tab.png", "ui/dress/tab_on.png")
            for i, key in enumerate(CATEGORIES)]
    column = {"kind": "scrollview", "name": "dress_ScrollView", "size": [70, 450], "innerSize": [70, 450],
              "position": [566, 275], "direction": "vertical", "bounce": True, "scrollBar": True,
              "children": tabs}
    shown, away = (410, 275), (660, 275)
    frame = {"kind": "panel", "name": "dress_table_bg2", "size": [150, 450], "position": list(shown),
             "background": {"picture": "ui/dress/table_bg.png"}}
    panel_in, panel_out = (0, 0), (260, 0)
    panel = {"kind": "node", "name": "dress_popup", "size": [640, 960], "position": list(panel_in),
             "children": [frame, column]}
    # The model stands at the middle of the screen's height: on a taller
    # screen the panel and the buttons below her stay at her side and feet
    # (640 x 960 boxes centred on the screen's height); on a wider one the
    # panel keeps to the right edge, clear of her.
    side = {"kind": "node", "name": "dress_side", "size": [640, 960], "anchor": [0, 0.5],
            "layout": {"horizontalEdge": "right", "right": 0, "verticalEdge": "center"}, "children": [panel]}
    below = {"kind": "node", "name": "dress_below", "size": [640, 960], "anchor": [0, 0.5],
             "layout": {"horizontalEdge": "center", "verticalEdge": "center"}, "children": [
                 # Below the model, whose shoes reach down to 110 points.
                 button("btn_done", (265, 60), (90, 64), "ui/dress/btn_done.png"),
                 button("btn_pre", (375, 60), (90, 64), "ui/dress/btn_pre.png"),
             ]}
    root = {"kind": "node", "name": "dress_root", "size": [640, 960], "children": [
        side,
        below,
        # Where the garden's top bar has its way to the room (hidden here), so
        # it stays clear of the tab column below it at every screen size.
        button("btn_in", (585, 840), (90, 90), "ui/public/btn/btn_plant.png",
               layout={"verticalEdge": "top", "top": 75, "horizontalEdge": "right", "right": 10}),
    ]}
    out.save("dress.csb", root, {
        "duration": 70,
        "animations": [{"name": "dress_popup_in", "start": 0, "end": 15},
                       {"name": "dress_popup_standby_in", "start": 16, "end": 30},
                       {"name": "dress_popup_standby_out", "start": 31, "end": 45},
                       {"name": "dress_popup_standby_out_sub", "start": 46, "end": 70}],
        "tracks": [
            position_keys("dress_popup", [(0, panel_out), (15, panel_in)]),
            position_keys("dress_table_bg2", [(0, shown), (15, shown), (16, away), (30, shown), (31, shown), (45, away)]),
            keys("btn_done", "scale", [{"frame": 46, "value": 1, "ease": "sineInOut"},
                                       {"frame": 58, "value": 1.2, "ease": "sineInOut"},
                                       {"frame": 70, "value": 1}]),
        ]})


def card(out):
    boxes = [dict(checkbox("rarity_%d" % i, (30 + 34 * (i - 1), 30), (30, 30), "ui/dress/star_off.png",
                           "ui/dress/star_on.png"), touchEnabled=False) for i in range(1, 6)]
    out.save("intro.csb", {"kind": "node", "name": "intro", "size": [200, 110], "children": [
        sprite("intro_bg", (100, 55), "ui/dress/intro_bg.png"),
        text("name", (100, 88), (190, 30), "", 20),
        sprite("icon", (170, 30), "ui/store/C.png"),
    ] + boxes}, {"duration": 0, "animations": [], "tracks": []})


def naming_popup(out):
    timeline = popup_timeline()
    timeline["duration"] = 60
    timeline["animations"] = [{"name": "in", "start": 0, "end": 10}, {"name": "standby", "start": 11, "end": 50},
                              {"name": "out", "start": 51, "end": 60}]
    for track in timeline["tracks"]:
        for key in track["frames"][2:]:
            key["frame"] += 40
    frame = {"kind": "panel", "name": "frame", "size": [480, 520], "anchor": [0.5, 0.5], "position": [320, 480],
             "layout": {"percentX": 0.5, "percentY": 0.5}, "cascadeOpacity": True,
             "background": {"picture": "ui/public/popup_bg.png"}, "children": [
                 sprite("suit_icon", (240, 330), "handbook/looks/bg.png", scale=1.5),
                 {"kind": "imageview", "name": "name_bg", "position": [240, 150], "size": [320, 44],
                  "picture": "ui/dress/name_bg.png"},
                 {"kind": "textfield", "name": "name", "position": [240, 150], "size": [300, 40], "text": "",
                  "fontSize": 18, "maxLength": 15},
                 button("btn_examine", (240, 60), (160, 64), "ui/public/btn_confirm.png"),
                 button("btn_close", (450, 490), (64, 64), "ui/public/btn_close.png"),
             ]}
    out.save("gain_looks.csb", mask("gain_looks", [frame]), timeline)


def photo_screen(out):
    backdrop = {"kind": "panel", "name": "Panel", "size": [640, 960], "touchEnabled": True,
                "background": {"color": [0, 0, 0], "opacity": 160}}
    frame = {"kind": "node", "name": "photos_frame", "size": [640, 960], "cascadeOpacity": True, "children": [
        {"kind": "panel", "name": "photos_abs", "size": [500, 620], "anchor": [0.5, 0.5], "position": [320, 520],
         "touchEnabled": True, "background": {"picture": "ui/public/photos/frame.png"}, "children": [
             sprite("photos", (250, 310), "ui/public/photos/photo.png"),
             sprite("logo", (420, 60), "ui/public/photos/logo.png"),
         ]},
        button("btn_save", (200, 140), (160, 64), "ui/public/photos/btn_save.png"),
        button("btn_share", (440, 140), (160, 64), "ui/public/photos/btn_share.png"),
    ]}
    root = {"kind": "node", "name": "photos_root", "size": [640, 960], "children": [backdrop, frame]}
    out.save("photos.csb", root, {
        "duration": 24,
        "animations": [{"name": "photos_in", "start": 0, "end": 12}, {"name": "photos_out", "start": 13, "end": 24}],
        "tracks": [
            keys("photos_frame", "opacity", [{"frame": 0, "value": 0}, {"frame": 12, "value": 255},
                                             {"frame": 13, "value": 255}, {"frame": 24, "value": 0}]),
            position_keys("photos_frame", [(0, (0, -200)), (12, (0, 0)), (13, (0, 0)), (24, (0, -200))]),
        ]})
    out.save("share.csb", {"kind": "node", "name": "share", "size": [48, 48], "anchor": [0.5, 0.5], "children": [
        sprite("share_gold", (24, 24), "ui/public/photos/share_gold.png")]}, {
        "duration": 40,
        "animations": [{"name": "in", "start": 0, "end": 10}, {"name": "standby", "start": 11, "end": 40}],
        "tracks": [keys("share_gold", "scale", [{"frame": 0, "value": 0.3, "ease": "backOut"},
                                                {"frame": 10, "value": 1}, {"frame": 11, "value": 1, "ease": "sineInOut"},
                                                {"frame": 25, "value": 1.15, "ease": "sineInOut"},
                                                {"frame": 40, "value": 1}])]})


def build(out):
    room(out)
    card(out)
    naming_popup(out)
    photo_screen(out)

"""The layouts of the collection: the collected-item popup, the side menu with
its handbook column, the handbook with its entries and detail pages, and the
background chooser."""

from layouts.widgets import button, frame, keys, mask, popup_timeline, sprite, text

CATEGORIES = ["hair_style", "makeup", "headwear", "earring", "necklace", "bracelet", "dress", "shoes", "handbag"]


def collected_popup(out):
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
    out.save("gain.csb", mask("gain", [frame([
        text("Text_1", (240, 290), (440, 50), "", 28),
        sprite("suit_icon", (240, 175), "handbook/suit/2001001.png"),
        button("btn_ok", (240, 50), (160, 64), "ui/public/btn_confirm.png"),
    ], size=(480, 340))]), timeline)


def checkbox(name, pos, size, background, mark, selected=False, **extra):
    c = {"kind": "checkbox", "name": name, "position": list(pos), "size": list(size),
         "pictures": {"background": background, "mark": mark}, "selected": selected}
    c.update(extra)
    return c


def position_keys(target, frames):
    return keys(target, "position", [{"frame": f, "value": list(v), "ease": "out"} for f, v in frames])


def side_menu(out):
    """The side menu: its fold box at the bottom left and a column of buttons
    that slides in from the left edge ("unfold") and out again ("fold")."""
    # The fold box stays inside the screen when a tall screen moves the menu
    # down by 65 points; the column starts above it.
    folded, unfolded = (-60, 150), (50, 150)
    column = {"kind": "node", "name": "menu", "size": [90, 560], "anchor": [0.5, 0], "position": list(folded),
              "children": [button(name, (45, 45 + 95 * i), (80, 80), "ui/fold/%s.png" % name)
                           for i, name in enumerate(["btn_setting", "btn_help", "btn_camera", "btn_scenario",
                                                     "btn_store"])]}
    out.save("fold.csb",
             {"kind": "node", "name": "fold", "size": [640, 960], "children": [
                 column,
                 checkbox("btn_fold", (50, 108), (80, 80), "ui/fold/btn_fold.png", "ui/fold/btn_fold_on.png"),
             ]},
             {"duration": 44,
              "animations": [{"name": "default", "start": 0, "end": 1}, {"name": "in", "start": 2, "end": 12},
                             {"name": "unfold", "start": 13, "end": 28}, {"name": "fold", "start": 29, "end": 44}],
              "tracks": [
                  position_keys("menu", [(0, folded), (1, folded), (13, folded), (28, unfolded), (29, unfolded),
                                         (44, folded)]),
                  keys("btn_fold", "scale", [{"frame": 2, "value": 0.5, "ease": "backOut"}, {"frame": 12, "value": 1}]),
              ]})
    # The handbook column: the handbook button at the bottom right and the
    # tab buttons above it, which slide in from the right edge.
    tabs_in, tabs_out = (800, 150), (575, 150)
    # 86 points apart: in the dressing room, which raises the column by 125,
    # the last one stays below the room's way back at the top right.
    tabs = {"kind": "node", "name": "tabs", "size": [90, 600], "anchor": [0.5, 0], "position": list(tabs_in),
            "children": [button(name, (45, 45 + 86 * i), (80, 80), "ui/fold/%s.png" % name)
                         for i, name in enumerate(["btn_flower", "btn_suit", "btn_girl", "btn_scene", "btn_looks",
                                                   "btn_savelooks"])]}
    handbook = {"kind": "node", "name": "handbook", "size": [90, 90], "anchor": [0.5, 0.5], "position": [575, 90],
                "children": [button("btn_handbook", (45, 45), (90, 90), "ui/fold/btn_handbook.png")]}
    column = {"kind": "node", "name": "column", "size": [640, 960], "children": [tabs, handbook]}
    sow_shown, sow_hidden = (0, 0), (0, -260)
    out.save("handbook.csb",
             {"kind": "node", "name": "handbook_column", "size": [640, 960], "children": [column]},
             {"duration": 60,
              "animations": [{"name": "in", "start": 0, "end": 10},
                             {"name": "handbook_unfold", "start": 11, "end": 22},
                             {"name": "handbook_fold", "start": 23, "end": 34},
                             {"name": "sow_in", "start": 35, "end": 47},
                             {"name": "sow_out", "start": 48, "end": 60}],
              "tracks": [
                  keys("handbook", "scale", [{"frame": 0, "value": 0.5, "ease": "backOut"},
                                             {"frame": 10, "value": 1}]),
                  position_keys("tabs", [(0, tabs_in), (11, tabs_in), (22, tabs_out), (23, tabs_out),
                                         (34, tabs_in)]),
                  position_keys("column", [(0, sow_shown), (35, sow_shown), (47, sow_hidden), (48, sow_hidden),
                                           (60, sow_shown)]),
              ]})


def handbook(out):
    tab_names = ["btn_flower", "btn_suit", "btn_girl", "btn_scene", "btn_mylooks"]
    tabs = [checkbox(name, (96 + 112 * i, 880), (104, 60), "ui/handbook/tab.png", "ui/handbook/tab_on.png")
            for i, name in enumerate(tab_names)]
    page_view = {"kind": "pageview", "name": "PageView_1", "size": [560, 620], "position": [40, 190],
                 "children": []}
    panel = {"kind": "panel", "name": "frame", "size": [640, 960], "anchor": [0.5, 0.5], "position": [320, 480],
             "cascadeOpacity": True, "background": {"picture": "ui/handbook/book_bg.png"},
             "children": tabs + [
                 page_view,
                 button("btn_close", (596, 920), (64, 64), "ui/public/btn_close.png"),
                 # The arrows pulse up to 1.3 times their size: still inside the screen.
                 button("btn_back", (30, 500), (44, 90), "ui/store/arrow_left.png", visible=False),
                 button("btn_next", (610, 500), (44, 90), "ui/store/arrow_right.png"),
                 button("btn_delete", (200, 110), (160, 64), "ui/handbook/btn_delete.png", visible=False),
                 button("btn_looks", (440, 110), (160, 64), "ui/handbook/btn_looks.png", visible=False),
                 text("Text_1", (180, 830), (200, 40), "Collected: ", 24, hAlign="right"),
                 text("number", (340, 830), (120, 40), "0/0", 24, hAlign="left"),
                 text("page", (320, 160), (160, 36), "1/1", 22),
             ]}
    out.save("handbook_ui.csb", {"kind": "panel", "name": "handbook_ui", "size": [640, 960], "touchEnabled": True,
                                 "background": {"color": [0, 0, 0], "opacity": 120}, "children": [panel]},
             popup_timeline())
    # One entry: the part that goes onto a page is its button.
    out.save("collectionitem.csb",
             {"kind": "node", "name": "collectionitem", "size": [240, 280], "cascadeColor": True, "children": [
                 button("Button", (120, 140), (240, 280), "handbook/icon/default_suit.png", propagateTouches=True,
                        cascadeColor=True, children=[
                            text("title", (120, 30), (220, 36), "", 22),
                            text("text", (90, 250), (120, 30), "Grown:", 18),
                            text("count", (180, 250), (60, 30), "0", 18),
                            sprite("complete", (200, 240), "ui/handbook/complete.png", visible=False),
                            {"kind": "node", "name": "unfinished", "position": [200, 240], "visible": False,
                             "children": [sprite("unfinished_mark", (0, 0), "ui/handbook/unfinished.png")]},
                        ])]},
             {"duration": 0, "animations": [], "tracks": []})
    out.save("looks_name.csb",
             {"kind": "node", "name": "looks_name", "size": [400, 50], "anchor": [0.5, 0.5], "children": [
                 text("name", (200, 25), (400, 50), "", 28)]},
             {"duration": 0, "animations": [], "tracks": []})


def detail_pages(out):
    def page(name, children):
        frame_panel = {"kind": "panel", "name": "frame", "size": [640, 960], "anchor": [0.5, 0.5],
                       "position": [320, 480], "cascadeOpacity": True,
                       "background": {"picture": "ui/handbook/book_bg.png"},
                       "children": children + [button("btn_back", (60, 900), (80, 64), "ui/handbook/btn_back.png")]}
        root = {"kind": "panel", "name": name, "size": [640, 960], "touchEnabled": True,
                "background": {"color": [0, 0, 0], "opacity": 120}, "children": [frame_panel]}
        out.save(name + ".csb", root, popup_timeline())

    boxes = lambda prefix, y: [checkbox("%s_%d" % (prefix, i), (200 + 56 * i, y), (48, 48),
                                        "ui/handbook/star_off.png", "ui/handbook/star_on.png")
                               for i in range(1, 6)]
    page("handbook_ui2", [
        sprite("flower_icon", (320, 640), "handbook/flower/2001001.png", scale=2),
        text("name", (320, 460), (400, 44), "", 30),
        text("rarity", (120, 400), (140, 40), "Rarity", 22),
        text("speed", (120, 340), (140, 40), "Speed", 22),
        text("text_intro", (320, 220), (520, 140), "", 22),
    ] + boxes("rarity", 400) + boxes("speed", 340))
    page("handbook_ui3", [
        sprite("flower_icon", (320, 640), "handbook/icon/default_girl.png", scale=2),
        text("Text_5", (320, 460), (400, 44), "", 30),
        text("text_intro", (320, 370), (520, 100), "", 22),
        text("text_intro_0", (320, 280), (520, 60), "", 22),
        button("btn_save", (200, 150), (160, 64), "ui/handbook/btn_save.png"),
        button("btn_share", (440, 150), (160, 64), "ui/handbook/btn_share.png"),
        text("Text_11", (200, 100), (160, 30), "Save", 20),
        text("Text_11_0", (440, 100), (160, 30), "Share", 20),
    ])
    categories = []
    for i, category in enumerate(CATEGORIES):
        x, y = 110 + 105 * (i % 5), 420 - 100 * (i // 5)
        categories.append(checkbox(category, (x, y), (90, 90), "ui/handbook/category_off.png",
                                   "ui/handbook/category_on.png", children=[
                                       sprite("hint_complete", (70, 70), "ui/handbook/complete.png",
                                              visible=False)]))
    page("handbook_ui4", [
        {"kind": "panel", "name": "bg", "size": [640, 960], "visible": False,
         "background": {"picture": "ui/handbook/suit_bg.png"}},
        sprite("flower_icon", (320, 680), "handbook/icon/default_suit.png", scale=2),
        text("Text_5", (320, 540), (400, 44), "", 30),
    ] + categories + [
        button("btn_buy_d", (320, 150), (200, 70), "ui/plant/popup/btn_buy_d.png"),
        text("price", (340, 150), (120, 40), "0", 26),
        {"kind": "node", "name": "collect_all", "position": [320, 150], "visible": False,
         "children": [sprite("collect_all_mark", (0, 0), "ui/handbook/collect_all.png")]},
        text("text_intro", (320, 240), (520, 60), "", 22),
    ])
    page("handbook_ui5", [
        sprite("flower_icon", (320, 640), "handbook/scene/4001001.png", scale=2),
        text("Text_5", (320, 460), (400, 44), "", 30),
        text("text_intro", (320, 370), (520, 100), "", 22),
        text("text_intro_0", (320, 280), (520, 60), "", 22),
    ])


def chooser(out):
    out.save("scene.csb", mask("scene", [frame([
        # Left of the close button at the top right.
        checkbox("btn_flowerbg", (140, 760), (180, 64), "ui/scene/tab.png", "ui/scene/tab_on.png"),
        checkbox("btn_dressbg", (370, 760), (180, 64), "ui/scene/tab.png", "ui/scene/tab_on.png"),
        sprite("bg_1", (280, 690), "ui/scene/bg_2.png"),
        {"kind": "scrollview", "name": "ScrollView_2", "size": [520, 600], "innerSize": [520, 600],
         "position": [20, 40], "direction": "vertical", "bounce": True, "scrollBar": True},
        button("btn_cloes", (530, 770), (64, 64), "ui/public/btn_close.png"),
    ], size=(560, 820))]), popup_timeline())
    out.save("scene_sub.csb",
             {"kind": "node", "name": "scene_sub", "size": [520, 180], "children": [
                 {"kind": "panel", "name": "Panel_1", "size": [520, 170], "anchor": [0.5, 0.5],
                  "position": [260, 90], "touchEnabled": True, "propagateTouches": True,
                  "background": {"picture": "ui/scene/item_bg.png"}, "children": [
                      sprite("scene_icon", (180, 85), "scene/icon/4001001.png", scale=0.6),
                      sprite("scene_icon_d", (180, 85), "ui/scene/selected.png", visible=False),
                      text("name", (180, 20), (300, 30), "", 22),
                      button("btn_buy_d", (440, 120), (120, 50), "ui/plant/popup/btn_buy_d.png",
                             propagateTouches=True, children=[text("price", (70, 25), (70, 40), "0", 22)]),
                      button("btn_buy_g", (440, 55), (120, 50), "ui/plant/popup/btn_buy_g.png",
                             propagateTouches=True, children=[text("price", (70, 25), (70, 40), "0", 22)]),
                      button("btn_use", (440, 85), (120, 56), "ui/scene/btn_use.png", propagateTouches=True),
                  ]}]},
             {"duration": 0, "animations": [], "tracks": []})


def build(out):
    collected_popup(out)
    side_menu(out)
    handbook(out)
    detail_pages(out)
    chooser(out)

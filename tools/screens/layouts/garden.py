"""The layouts of the garden: the level-up and achievement popups."""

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

"""The layouts of the collection: the collected-item popup."""

from layouts.widgets import button, frame, keys, mask, popup_timeline, sprite, text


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


def build(out):
    collected_popup(out)

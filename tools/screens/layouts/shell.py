"""The layouts of the application shell: the loading screen, the title screen
and its age-tips popup."""

from layouts.widgets import button, keys, mask, popup_timeline, frame, sprite, text


def loading(out):
    # The background picture is swapped for a random one on arrival; the
    # flower under it turns while "loading" loops.
    out.save("loading.csb",
             {"kind": "panel", "name": "loading", "size": [640, 960],
              "children": [
                  sprite("bg", (320, 480), "ui/loading/bg/3001001.jpg",
                         layout={"percentX": 0.5, "percentY": 0.5}),
                  sprite("loading_icon", (320, 150), "ui/loading/loading_icon.png"),
                  text("loading_text", (320, 80), (400, 40), "Loading...", 26, textColor=[255, 255, 255]),
              ]},
             {"duration": 60, "animations": [{"name": "loading", "start": 0, "end": 60}],
              "tracks": [keys("loading_icon", "rotation", [{"frame": 0, "value": 0}, {"frame": 60, "value": 360}])]})


def home(out):
    grow = [{"frame": 0, "value": 0.5, "ease": "backOut"}, {"frame": 20, "value": 1}]
    pulse = [{"frame": 21, "value": 1, "ease": "sineInOut"}, {"frame": 50, "value": 1.06, "ease": "sineInOut"},
             {"frame": 80, "value": 1}]
    out.save("home.csb",
             {"kind": "panel", "name": "home", "size": [640, 960],
              "children": [
                  sprite("home_bg", (320, 480), "ui/home/home_bg.png", layout={"percentX": 0.5, "percentY": 0.5}),
                  sprite("title", (320, 740), "ui/home/title.png", layout={"percentX": 0.5, "percentY": 0.77}),
                  button("btn_play", (320, 400), (260, 100), "ui/home/btn_play.png",
                         layout={"percentX": 0.5, "percentY": 0.4167}),
                  button("btn_store", (320, 270), (200, 80), "ui/home/btn_store.png",
                         layout={"percentX": 0.5, "percentY": 0.28125}),
                  {"kind": "node", "name": "top_right", "size": [120, 120], "anchor": [1, 1], "position": [640, 960],
                   "layout": {"horizontalEdge": "right", "verticalEdge": "top"},
                   "children": [button("btn_store_0", (60, 60), (100, 100), "ui/home/btn_more.png")]},
              ]},
             {"duration": 80, "animations": [{"name": "in", "start": 0, "end": 20},
                                             {"name": "standby", "start": 21, "end": 80}],
              "tracks": [keys("title", "scale", grow), keys("btn_play", "scale", grow + pulse),
                         keys("btn_store", "scale", grow)]})


def age_tips(out):
    # A dimmed full screen that keeps touches from the title screen below.
    out.save("app_tips.csb", mask("app_tips", [frame([
        text("Text", (240, 190), (420, 180), "本游戏适合8周岁以上的用户。请合理安排游戏时间，注意休息。", 24),
        button("btn_ok", (240, 50), (160, 64), "ui/public/btn_confirm.png"),
    ], size=(480, 320))]), popup_timeline())


def build(out):
    loading(out)
    home(out)
    age_tips(out)

"""The widget builders every screen's layout is made of, and the writer of the
layout files. Positions are design points of the 640 x 960 screen."""

import json
import os

from generated.output import ROOT, Output


class Layouts(Output):
    """Writes layout files into Resources/csb/."""

    def __init__(self, script):
        super().__init__(script, os.path.join("Resources", "csb"))

    def save(self, name, root, timeline):
        self.write(name, json.dumps({"format": "gardenrobe-layout", "version": 1, "root": root,
                                     "timeline": timeline}, ensure_ascii=False, indent=1) + "\n")


def resource(*parts):
    """The path of a committed file under Resources/ (a table a layout follows)."""
    return os.path.join(ROOT, "Resources", *parts)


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


def slide(target, start, end, frames):
    """Slides the target up into place over the first half, down again over the second."""
    return keys(target, "position", [{"frame": 0, "value": start, "ease": "out"},
                                     {"frame": frames, "value": end},
                                     {"frame": frames + 1, "value": end, "ease": "in"},
                                     {"frame": 2 * frames + 1, "value": start}])



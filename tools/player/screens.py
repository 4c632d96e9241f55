#!/usr/bin/env python3
"""The pictures of the game's screens under docs/screens/: the tour
(sessions/tour.session) at 640 x 960, and the title, the garden and the
dressing room (sessions/frame.session) at 1080 x 1920, 1125 x 2436 and 1536 x 2048, each run
from a fresh folder with a fixed clock, zone and language so they repeat.

  screens.py PLAYER --update          renders them into docs/screens/
  screens.py PLAYER --check WORKDIR   renders them into WORKDIR and fails when
                                      one differs from the committed picture
                                      beyond a small tolerance, naming it"""
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SCREENS = os.path.join(ROOT, "docs", "screens")
FIXED = ["--clock", "2026-01-01T08:00:00", "--tz", "+08:00", "--lang", "zh"]
FRAMES = ["1080x1920", "1125x2436", "1536x2048"]
# A pixel differs when a channel moves by more than this; a picture differs
# when more than this share of its pixels do.
CHANNEL_TOLERANCE = 8
SHARE_TOLERANCE = 0.002
PLAYER = [""]


def render(player, out):
    """Every picture into out (out/<frame>/ for the other frame sizes)."""
    shutil.rmtree(out, ignore_errors=True)
    work = out + ".data"
    runs = [(os.path.join(HERE, "sessions", "tour.session"), "640x960", out, ["--android"])]
    runs += [(os.path.join(HERE, "sessions", "frame.session"), f, os.path.join(out, f), []) for f in FRAMES]
    for session, frame, shots, extra in runs:
        code = subprocess.run([player, "--fresh", "--data", work, "--frame", frame, "--shots", shots,
                               "--session", session] + extra + FIXED, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode
        if code != 0:
            raise SystemExit("the %s run at %s failed (%d)" % (os.path.basename(session), frame, code))
    shutil.rmtree(work, ignore_errors=True)


def pictures(folder):
    found = []
    for base, _, files in os.walk(folder):
        found += [os.path.relpath(os.path.join(base, f), folder) for f in files if f.endswith(".png")]
    return sorted(found)


def differs(a, b):
    """Why two pictures differ beyond the tolerance, or None."""
    compare = os.path.join(os.path.dirname(PLAYER[0]), "gardenrobe-compare")
    result = subprocess.run([compare, a, b, str(CHANNEL_TOLERANCE), str(SHARE_TOLERANCE)], capture_output=True,
                            text=True)
    return result.stdout.strip() if result.returncode != 0 else None


def main():
    if len(sys.argv) < 3 or sys.argv[2] not in ("--update", "--check"):
        print(__doc__)
        return 2
    player = sys.argv[1]
    PLAYER[0] = player
    if sys.argv[2] == "--update":
        render(player, SCREENS)
        print("updated %d pictures in %s" % (len(pictures(SCREENS)), SCREENS))
        return 0
    out = sys.argv[3]
    render(player, out)
    committed, fresh = pictures(SCREENS), pictures(out)
    changed = []
    for name in sorted(set(committed) | set(fresh)):
        if name not in fresh:
            changed.append("%s: no longer made" % name)
        elif name not in committed:
            changed.append("%s: new, not committed" % name)
        else:
            why = differs(os.path.join(SCREENS, name), os.path.join(out, name))
            if why:
                changed.append("%s: %s" % (name, why))
    for line in changed:
        print("changed screen " + line)
    print("%d passed, %d failed" % (len(committed) - len([c for c in changed if "new, not" not in c]),
                                     len(changed)))
    if changed:
        print("if the change is meant: scripts/update-screens")
    return 1 if changed else 0


if __name__ == "__main__":
    sys.exit(main())

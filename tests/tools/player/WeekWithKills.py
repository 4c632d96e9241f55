#!/usr/bin/env python3
"""A week of play with kills: the player plays day after day on one writable
folder and is killed with SIGKILL at random instants; after every kill the game
is started again on the same folder and must find everything in order.

After each restart: the settings store parses, the database passes
PRAGMA integrity_check, the outfit file parses (when there is one), no
".damaged" file appeared, no stale temporary file is left, and the balances the
restarted game reports equal the last ones the killed game reported (the first
gift credited once, nothing earned lost or paid twice).

usage: WeekWithKills.py PLAYER WORKDIR [ROUNDS] [SEED]"""
import glob
import os
import plistlib
import random
import re
import signal
import sqlite3
import subprocess
import sys
import threading
import time

DAY = """wait scene HomeScene 5s
print balances
seconds 1
tap btn_play
wait scene garden 8s
print balances
seconds 3
background
print balances
foreground
seconds 2
print balances
"""

CHECK = """wait scene HomeScene 5s
print balances
"""

START = 1767254400  # 2026-01-01T08:00:00Z


def balances(lines):
    found = [tuple(map(int, m.groups())) for m in
             (re.match(r"balances gold (-?\d+) diamonds (-?\d+)", l) for l in lines) if m]
    return found


def run(player, data, session, clock, kill_after=None, fresh=False):
    """Runs the player; returns (lines printed, killed?)."""
    args = [player, "--data", data, "--session", session, "--clock", str(clock)]
    if fresh:
        args.append("--fresh")
    game = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    lines = []
    reader = threading.Thread(target=lambda: lines.extend(l.rstrip() for l in game.stdout))
    reader.start()
    killed = False
    try:
        game.wait(timeout=kill_after)
    except subprocess.TimeoutExpired:
        game.send_signal(signal.SIGKILL)
        game.wait()
        killed = True
    if kill_after is None and game.returncode != 0:
        raise SystemExit("the player ended with %d:\n%s" % (game.returncode, "\n".join(lines)))
    reader.join()
    return lines, killed


def check_files(data, after_restart):
    problems = []
    settings = os.path.join(data, "settings.plist")
    if os.path.exists(settings):
        try:
            with open(settings, "rb") as f:
                plistlib.load(f)
        except Exception as error:  # any parse failure is the fault looked for
            problems.append("the settings store does not parse: %s" % error)
    elif after_restart:
        problems.append("no settings store after a launch")
    database = os.path.join(data, "ZorvikDB.db")
    if os.path.exists(database):
        try:
            connection = sqlite3.connect("file:%s?mode=ro" % database, uri=True)
            result = connection.execute("PRAGMA integrity_check").fetchall()
            connection.close()
            if result != [("ok",)]:
                problems.append("the database fails its integrity check: %s" % result)
        except sqlite3.Error as error:
            problems.append("the database cannot be read: %s" % error)
    outfits = os.path.join(data, "DressDataFileName.plist")
    if os.path.exists(outfits):
        try:
            with open(outfits, "rb") as f:
                plistlib.load(f)
        except Exception as error:
            problems.append("the outfit file does not parse: %s" % error)
    damaged = glob.glob(os.path.join(data, "**", "*.damaged*"), recursive=True)
    if damaged:
        problems.append("damaged files appeared: %s" % damaged)
    if after_restart:
        stale = glob.glob(os.path.join(data, "**", "*.tmp-*"), recursive=True)
        if stale:
            problems.append("stale temporary files are left: %s" % stale)
    return problems


def main():
    player, work = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 8
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 20260101
    rng = random.Random(seed)
    os.makedirs(work, exist_ok=True)
    day_session = os.path.join(work, "day.session")
    check_session = os.path.join(work, "check.session")
    with open(day_session, "w") as f:
        f.write(DAY)
    with open(check_session, "w") as f:
        f.write(CHECK)
    data = os.path.join(work, "data")

    # How long a whole day takes here, so the kills land anywhere in it.
    started = time.monotonic()
    run(player, os.path.join(work, "measure"), day_session, START, fresh=True)
    length = time.monotonic() - started
    print("a day runs %.1f s; %d rounds, seed %d" % (length, rounds, seed))

    known = None  # the balances the game last reported
    failures = 0
    for round_ in range(rounds):
        clock = START + round_ * 86400 // max(1, rounds // 7) + round_ * 600
        delay = rng.uniform(0.02, length)
        lines, killed = run(player, data, day_session, clock, kill_after=delay, fresh=round_ == 0)
        reported = balances(lines)
        if reported:
            known = reported[-1]
        problems = check_files(data, after_restart=False)
        check_lines, _ = run(player, data, check_session, clock + 60)
        restarted = balances(check_lines)
        problems += check_files(data, after_restart=True)
        if not restarted:
            problems.append("the restarted game reported no balances")
        elif known is not None and restarted[-1] != known:
            problems.append("balances %s after the restart, %s reported before the kill" % (restarted[-1], known))
        elif known is None and restarted[-1] != (200, 10):
            problems.append("the first gift is %s, not 200 gold and 10 diamonds" % (restarted[-1],))
        if restarted:
            known = restarted[-1]
        print("round %d: %s after %.2f s; %s" % (round_, "killed" if killed else "ended", delay,
                                                 "; ".join(problems) if problems else "all in order"))
        failures += bool(problems)
    print("%d passed, %d failed" % (rounds - failures, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

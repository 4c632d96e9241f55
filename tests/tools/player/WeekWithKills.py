#!/usr/bin/env python3
"""A week of play with kills: the player plays day after day on one writable
folder and is killed with SIGKILL at a random instant of each day; after every
kill the game is started again on the same folder and must find everything in
order.

A day (one round) is played first on a copy of the folder, to its end, by a
driver that reads the stored state the game reports after every step
(`print state`) and decides the next step from it: the launch to the garden,
the login bonus, a wheel spin, sowing, watering, collecting, summoning, the
wall clock moved so that flowers grow, the daily missions (a claim, the extra
award) and an outfit saved in the dressing room. Those very commands are then
played again on the folder itself, as a session file, and the game is killed
at a random instant of a random step. The game is deterministic (a fixed
clock, random numbers seeded from it), so the killed game's reports are the
first reports of the played day, and the state it left is that of the last
report it finished or that of the next one: the step in flight is either not
yet stored or stored.
Rewards still owed ("OWED_REWARDS") are credited by the launch, so a state is
compared with its owed rewards credited.

After each restart: the settings store parses, the database passes
PRAGMA integrity_check, the outfit file parses, no ".damaged" file appeared,
no stale temporary file is left, and the balances, seed counts, unlocked
items, outfits, mission states and plots the restarted game reports equal
those of the last report before the kill or of the next one (owed rewards
credited once, nothing earned lost or paid twice); flowers growing on their
own plots during the step in flight may each be on either side.

usage: WeekWithKills.py PLAYER WORKDIR [ROUNDS] [SEED]"""
import csv
import glob
import os
import plistlib
import queue
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

START = 1767254400  # 2026-01-01T08:00:00Z
COMPARED = ("balances", "seeds", "items", "outfits", "missions", "plots")


class StepFailed(Exception):
    pass


def parse_state(line):
    """The parts of a "state ..." line by their first word."""
    parts = {}
    for part in line[len("state "):].split(" | "):
        word, _, rest = part.partition(" ")
        parts[word] = rest
    return parts


def balances_of(parts):
    words = parts["balances"].split()
    return int(words[1]), int(words[3])


def seeds_of(parts):
    if parts["seeds"] == "(none)":
        return {}
    return {int(k): int(v) for k, v in (w.split(":") for w in parts["seeds"].split())}


def plots_of(parts):
    """plot id -> "locked", "empty" or (flower, level, watered, ready)."""
    plots = {}
    for word in parts["plots"].split():
        plot, _, what = word.partition("=")
        if what in ("locked", "empty"):
            plots[int(plot)] = what
        else:
            fields = what.split(":")
            plots[int(plot)] = (int(fields[0]), int(fields[1][1:]), fields[2] == "watered", "ready" in fields[3:])
    return plots


def timers_of(parts):
    words = parts["timers"].split()
    return {words[i]: int(words[i + 1]) for i in range(0, len(words) - 1, 2)}


def missions_of(parts):
    """(today's picks, extra award taken, type -> (progress, done, rewarded))."""
    words = parts["missions"].split()
    picks = [] if words[1] == "-" else [int(p) for p in words[1].split(",")]
    states = {}
    for word in words[4:]:
        kind, progress, done, rewarded = word.split(":")
        states[kind] = (int(progress), done == "done", rewarded == "rewarded")
    return picks, words[3] == "1", states


def credited(parts):
    """The compared state with every owed reward credited as the launch credits it."""
    gold, diamonds = balances_of(parts)
    seeds = seeds_of(parts)
    items = set(int(i) for i in parts["items"].split()[1:])
    if parts["owed"] != "(none)":
        for piece in parts["owed"].split():
            fields = piece.split("|")
            if len(fields) != 5:
                return None  # an unreadable entry: the launch keeps it
            kind, amount, seed, before = (int(f) for f in fields[1:])
            if kind == 0:
                gold += amount
            elif kind == 1:
                diamonds += amount
            elif kind == 3:
                items.add(seed)  # a wardrobe item won: the id is the item's
            elif before < 0 or seeds.get(seed, 0) == before:
                seeds[seed] = seeds.get(seed, 0) + amount
    view = {k: parts[k] for k in COMPARED}
    view["balances"] = "gold %d diamonds %d" % (gold, diamonds)
    view["items"] = " ".join(str(i) for i in [len(items)] + sorted(items))
    view["seeds"] = " ".join("%d:%d" % kv for kv in sorted(seeds.items()) if kv[1] > 0) or "(none)"
    return view


LEDGER = ("balances", "seeds", "items", "outfits", "missions")


def plot_words(view):
    return dict(w.split("=", 1) for w in view["plots"].split())


def coupled(before, after):
    """Whether a plot's change goes with a change of the ledger: sown, freed, or its reward collected."""
    if before == after:
        return False
    if "empty" in (before, after) or "locked" in (before, after):
        return True
    return before.endswith(":ready") and not after.endswith(":ready")


def acceptable(got, before, after):
    """The restarted state is the step in flight not stored or stored, never half. A step may hold
    changes that do not go together (the flowers growing, each on its own plot, while a day's
    missions are drawn): a plot that only grew or was watered may be either side by itself; a
    plot sown, freed or collected goes with the balances, seeds and missions of the same side."""
    if got in (before, after):
        return True
    got_plots, old, new = plot_words(got), plot_words(before), plot_words(after)
    for side, plots in ((before, old), (after, new)):
        if any(got[k] != side[k] for k in LEDGER):
            continue
        if all(got_plots[p] == plots[p] if coupled(old[p], new[p]) else got_plots[p] in (old[p], new[p])
               for p in old):
            return True
    return False


def differences(a, b):
    return "; ".join("%s: %s / %s" % (k, a[k], b[k]) for k in COMPARED if a[k] != b[k])


class Game:
    """The player driven line by line through its standard input."""

    def __init__(self, player, data, clock, android, fresh=False):
        args = [player, "--data", data, "--session", "-", "--clock", str(clock)]
        if android:
            args.append("--android")
        if fresh:
            args.append("--fresh")
        self.data = data
        self.process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.lines = queue.Queue()
        self.output = []
        self.sent = []
        self.reports = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip("\n"))
        self.lines.put(None)

    def _until(self, prefix):
        while True:
            try:
                line = self.lines.get(timeout=60)
            except queue.Empty:
                raise StepFailed("the player said nothing for 60 s after: %s" % self.sent[-3:])
            if line is None:
                raise StepFailed("the player ended early:\n" + "\n".join(self.output[-8:]))
            self.output.append(line)
            if line.startswith("failed"):
                rest = [self.lines.get(timeout=10)]
                raise StepFailed("%s\n%s" % (line, rest[0]))
            if line.startswith(prefix):
                return line

    def send(self, *lines):
        for line in lines:
            self.sent.append(line)
            self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def do(self, *lines):
        """Runs the lines, then reports the stored state; returns its parts."""
        self.send(*lines, "print state")
        line = self._until("state ")
        self.reports.append(line)
        self.state = parse_state(line)
        return self.state

    def buttons(self):
        self.send("print buttons")
        return [b.split("(")[0] for b in self._until("buttons").split()[1:]]

    def worn(self):
        """The worn outfit of the outfit file, category -> item."""
        try:
            with open(os.path.join(self.data, "DressDataFileName.plist"), "rb") as f:
                return {k: int(v) for k, v in plistlib.load(f).get("defaultKey", {}).items()}
        except (OSError, ValueError, plistlib.InvalidFileException):
            return {}

    def end(self):
        self.process.stdin.close()
        code = self.process.wait(timeout=60)
        if code != 0:
            raise StepFailed("the player ended with %d:\n%s" % (code, "\n".join(self.output[-8:])))


class Catalogue:
    """What the driver needs of the packaged tables: summon prices, mission kinds."""

    def __init__(self, player):
        config = os.path.join(os.path.dirname(os.path.abspath(player)), "..", "..", "package", "config")
        self.gold_price = {}
        with open(os.path.join(config, "flower_data.csv"), encoding="utf-8") as f:
            for row in csv.DictReader(f):
                self.gold_price[int(row["id"])] = int(row["normal_coin"])
        with open(os.path.join(config, "mission_daily.csv"), encoding="utf-8") as f:
            rows = list(csv.DictReader(f))
        # Pick k is the table's row k + 1 (the file's row 0 names the columns).
        self.mission_type = {k: rows[k]["mission_type"] for k in range(1, len(rows))}
        database = sqlite3.connect("file:%s?mode=ro" % os.path.join(config, "..", "ZorvikDB.db"), uri=True)
        self.item_type = dict(database.execute("SELECT id, type FROM SuitComponent"))
        database.close()


TUTORIAL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "player", "sessions",
                        "tutorial.session")


def play_day(game, catalogue, day, rng, tutorial):
    """One day of play, each step followed by a report of the stored state."""
    # The wheel's button shows with the remote switch "littlegame" on.
    s = game.do("remote switch littlegame on", "wait scene HomeScene 5s", "seconds 1", "tap btn_play",
                "wait scene garden 8s")
    if tutorial:
        # A first install: the tutorial to its end (it sows the first seed on the fourth plot).
        s = game.do("include %s" % os.path.normpath(TUTORIAL))
    s = game.do("seconds 3")

    def close_sow_panel():
        if "btn_back" in game.buttons():
            game.do("tap btn_back", "seconds 1")

    settle(game)
    close_sow_panel()
    # The login bonus: today's box, when one is due.
    timers = timers_of(s)
    if timers["bonus_day"] != timers["now"] // 86400:
        box = "day_%d" % (timers["bonus_claims"] % 7 + 1)
        s = game.do("tap btn_daliy", "wait %s 3s" % box, "seconds 1", "tap %s" % box, "seconds 6")
    # A wheel spin: free every four hours, else 10 diamonds.
    s = game.do("tap btn_raffle", "wait btn_start 3s", "seconds 2")
    timers = timers_of(s)
    if timers["wheel"] + 14400 < timers["now"] or balances_of(s)[1] >= 10:
        game.do("tap btn_start", "seconds 7")
        game.do("tap 320 100", "seconds 2")
    settle(game)

    for garden_pass in range(2):
        tend_plots(game, catalogue)
        close_sow_panel()
        # The flowers grow while the clock moves.
        game.do("clock +%dm" % rng.choice((3, 11, 25)), "seconds 2")
    tend_plots(game, catalogue)
    close_sow_panel()

    # The daily missions: each complete one's reward, then the extra award.
    settle(game)
    s = game.do("tap btn_task", "wait btn_cloes 3s", "seconds 1")
    picks, extra, states = missions_of(s)
    for pick in picks:
        progress, done, rewarded = states[catalogue.mission_type[pick]]
        if done and not rewarded:
            game.do("tap btn_get", "seconds 1")
            game.do("tap 320 100", "seconds 2")
    picks, extra, states = missions_of(game.state)
    if picks and all(states[catalogue.mission_type[p]][1] for p in picks) and not extra:
        game.do("tap btn_diamond", "seconds 2")
    game.do("tap btn_cloes", "seconds 1")

    # An item worn in the dressing room and the outfit saved under a typed name.
    settle(game)
    dress_up(game, catalogue, day)


def dress_up(game, catalogue, day):
    """Wears an owned item not worn yet (its category's tab opened, the item tapped) and saves the
    outfit through the naming popup when the room offers it (the worn outfit differs from every
    saved one)."""
    worn = game.worn()
    owned = sorted(int(i) for i in game.state["items"].split()[1:])
    by_type = {}
    for item in owned:
        by_type.setdefault(catalogue.item_type.get(item), []).append(item)
    choices = [(kind, item) for kind, items in by_type.items() for item in items[:3]
               if kind and worn.get(kind) != item]
    game.do("tap btn_dress", "wait scene DressUpScene 8s", "seconds 3")
    if choices:
        kind, item = choices[(day * 7) % len(choices)]
        if kind != "dress":  # the room opens on the dress tab
            game.do("tap %s" % kind, "seconds 1")
        game.do("tap %s_%d" % (kind, item), "seconds 1")
    game.do("tap btn_handbook", "seconds 1")
    if "btn_savelooks" in game.buttons():
        game.do("tap btn_savelooks", "wait btn_examine 3s", "seconds 1", "type  day %d" % day,
                "tap btn_examine", "seconds 2")
    # The handbook's column, still open, lies over the way back.
    game.do("tap btn_handbook", "seconds 1")
    game.do("tap btn_in", "wait scene garden 8s", "seconds 3")


def settle(game):
    """Closes what is still open over the garden: a popup a step opened by itself (a level reached,
    an award: their "btn_ok"), the grown-flower popup of a flower that reached its last level while
    it was collected, the wheel when its closing press went to a popup above it."""
    for _ in range(5):
        buttons = game.buttons()
        if "btn_ok" in buttons:
            game.do("tap btn_ok", "seconds 1.5")
        elif "btn_buy_g" in buttons or "btn_start" in buttons:
            game.do("tap btn_close", "seconds 1.5")
        else:
            return


def tend_plots(game, catalogue):
    """Every plot once: collect, summon, water or sow, by its stored state."""
    for plot in range(1, 9):
        settle(game)
        # Read afresh: a flower may have reached its next level meanwhile.
        what = plots_of(game.state)[plot]
        if what == "locked":
            continue
        if what == "empty":
            seeds = seeds_of(game.state)
            if not seeds:
                continue
            if "btn_sow" in game.buttons():
                game.do("tap btn_sow", "seconds 1")
            game.do("drag %d farmland_%d" % (min(seeds), plot), "seconds 2")
            continue
        flower, level, watered, ready = what
        if ready and level < 5:
            game.do("tap farmland_%d" % plot, "seconds 2")
        elif level >= 5:
            # The level-5 reward (when it waits) opens the grown-flower popup; so does a tap later.
            game.do("tap farmland_%d" % plot, "wait btn_buy_g 3s", "seconds 1")
            if balances_of(game.state)[0] >= catalogue.gold_price.get(flower, 10 ** 9):
                game.do("tap btn_buy_g", "wait btn_close 3s", "seconds 3")
            game.do("tap btn_close", "seconds 1")
        elif not watered:
            game.do("tap farmland_%d" % plot, "wait btn_watering 3s", "seconds 1", "tap btn_watering", "seconds 1")


def run_session(player, data, session, clock, android, kill=None):
    """Runs a session file; returns (lines printed, killed?, exit code). kill = (reports, seconds):
    SIGKILL that many seconds after the game printed that many state reports."""
    args = [player, "--data", data, "--session", session, "--clock", str(clock)]
    if android:
        args.append("--android")
    game = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    raw = []
    timer = None
    if kill is not None:
        timer = threading.Timer(kill[1], game.send_signal, (signal.SIGKILL,))
        if kill[0] == 0:
            timer.start()
    seen = 0
    for line in game.stdout:
        raw.append(line)
        if line.startswith("state ") and line.endswith("\n"):
            seen += 1
            if kill is not None and seen == kill[0]:
                timer.start()
    game.wait()
    killed = game.returncode == -signal.SIGKILL
    if timer is not None:
        timer.cancel()
    # A line the kill cut short is no report.
    lines = [l[:-1] for l in raw if l.endswith("\n")]
    return lines, killed, game.returncode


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
        # Checked on a copy with its journal, as the next launch opens it: a kill inside a
        # statement leaves a hot rollback journal, which only a writable connection rolls
        # back (a read-only one answers "attempt to write a readonly database").
        copy = tempfile.mkdtemp(prefix="week-db-")
        try:
            for suffix in ("", "-journal", "-wal", "-shm"):
                if os.path.exists(database + suffix):
                    shutil.copyfile(database + suffix, os.path.join(copy, "ZorvikDB.db" + suffix))
            connection = sqlite3.connect(os.path.join(copy, "ZorvikDB.db"))
            result = connection.execute("PRAGMA integrity_check").fetchall()
            connection.close()
            if result != [("ok",)]:
                problems.append("the database fails its integrity check: %s" % result)
        except sqlite3.Error as error:
            problems.append("the database cannot be read: %s" % error)
        finally:
            shutil.rmtree(copy, ignore_errors=True)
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


def reported_state(lines):
    reports = [l for l in lines if l.startswith("state ")]
    return parse_state(reports[-1]) if reports else None


def main():
    player, work = sys.argv[1], os.path.abspath(sys.argv[2])
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 14
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 20260101
    rng = random.Random(seed)
    android = True
    catalogue = Catalogue(player)
    os.makedirs(work, exist_ok=True)
    data = os.path.join(work, "data")
    played = os.path.join(work, "played")
    day_session = os.path.join(work, "day.session")
    check_session = os.path.join(work, "check.session")
    with open(check_session, "w") as f:
        f.write("wait scene HomeScene 5s\nprint state\n")
    # What a first install's launch stores, for a kill before the first report of the first day.
    install = os.path.join(work, "install")
    shutil.rmtree(install, ignore_errors=True)
    lines, _, code = run_session(player, install, check_session, START, False)
    known = reported_state(lines)
    if code != 0 or known is None:
        raise SystemExit("a first install reported no state:\n" + "\n".join(lines))
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    print("%d rounds, seed %d; a first install: %s" % (rounds, seed, known["balances"]))

    failures = 0
    clock = START + 600
    for round_ in range(rounds):
        day = round_ * 7 // rounds + 1
        clock = max(clock + 300, START + round_ * 7 * 86400 // rounds)
        problems = []
        # The day played to its end on a copy: the commands and the reports to expect.
        shutil.rmtree(played, ignore_errors=True)
        shutil.copytree(data, played)
        started = time.monotonic()
        game = Game(player, played, clock, android)
        try:
            play_day(game, catalogue, day, random.Random(rng.random()),
                     tutorial=known["tutorial"] != "done")
            game.end()
        except StepFailed as error:
            game.process.kill()
            with open(os.path.join(work, "failed-day.log"), "w") as f:
                f.write("\n".join(game.sent) + "\n----\n" + "\n".join(game.output) + "\n")
            print("round %d: the day could not be played: %s (%s)" % (round_, error, f.name))
            sys.stdout.flush()
            failures += 1
            clock += 86400  # the folder is as it was; the next round plays a later day on it
            continue
        length = time.monotonic() - started
        expected = [parse_state(l) for l in game.reports]
        end_clock = timers_of(expected[-1])["now"]
        with open(day_session, "w") as f:
            f.write("\n".join(game.sent) + "\n")

        # The same day on the folder itself, killed at a random instant.
        # A random step of the day, and a random instant within it: after the report before it, up
        # to a step's share of the day's time (the launch, before the first report, as long as
        # the steps before the first report took).
        step = rng.randrange(len(expected))
        delay = rng.uniform(0, length / len(expected) * (3 if step == 0 else 1))
        lines, killed, _ = run_session(player, data, day_session, clock, android, kill=(step, delay))
        reports = [parse_state(l) for l in lines if l.startswith("state ")]
        for i, (got, want) in enumerate(zip(reports, expected)):
            if got != want:
                problems.append("report %d of the killed game differs from the played day's: %s / %s" %
                                (i, got, want))
                break
        if len(reports) > len(expected):
            problems.append("the killed game reported more than the played day")
        problems += check_files(data, after_restart=False)

        # The restart: what it finds is the last report's state or the next one's, owed rewards credited.
        check_lines, _, code = run_session(player, data, check_session, end_clock + 60, False)
        problems += check_files(data, after_restart=True)
        restarted = reported_state(check_lines)
        k = len(reports)
        before = known if k == 0 else expected[k - 1]
        after = expected[k] if k < len(expected) else expected[-1]
        if code != 0 or restarted is None:
            problems.append("the restarted game reported no state (exit %s)" % code)
        elif restarted["owed"] != "(none)":
            problems.append("rewards still owed after the launch credited them: %s" % restarted["owed"])
        else:
            got = credited(restarted)
            allowed = [v for v in (credited(before), credited(after)) if v is not None]
            if not acceptable(got, allowed[0], allowed[-1]):
                problems.append("after the restart %s; before the kill %s; the next step %s" %
                                (got, differences(got, allowed[0]), differences(got, allowed[-1])))
        if restarted:
            known = restarted
        clock = end_clock + 120
        print("round %d (day %d): %s %.2f s after report %d, %d of %d reports; %s" %
              (round_, day, "killed" if killed else "ended", delay, step, k, len(expected),
               "; ".join(problems) if problems else "all in order"))
        sys.stdout.flush()
        failures += bool(problems)
    print("%d passed, %d failed" % (rounds - failures, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

"""The one way the project's generators write their committed output.

A generator builds every file in memory and hands it to `Output.write`. In the
normal run a file is written only when its bytes change; with --check nothing
is written, every file that is missing or differs is listed, and `finish`
returns 1, so the test that runs the check fails naming the file."""

import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


class Output:
    def __init__(self, script, base, check=None):
        """script: the generator, named in the report; base: the folder the
        files go to, from the repository root; check: compare only (by default
        when the command line is --check)."""
        self.script = script
        self.base = base
        self.check = sys.argv[1:] == ["--check"] if check is None else check
        self.written = set()
        self.problems = []

    def path(self, rel):
        return os.path.join(ROOT, self.base, rel)

    def write(self, rel, data):
        """Writes bytes, or text as UTF-8 with its line ends as given, to base/rel."""
        if rel in self.written:
            sys.exit("%s writes %s twice" % (self.script, os.path.join(self.base, rel)))
        self.written.add(rel)
        if isinstance(data, str):
            data = data.encode("utf-8")
        full = self.path(rel)
        try:
            with open(full, "rb") as existing:
                if existing.read() == data:
                    return
        except OSError:
            pass
        if self.check:
            self.problems.append("not what %s writes: %s" % (self.script, os.path.join(self.base, rel)))
            return
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as out:
            out.write(data)

    def orphans(self, folder, why):
        """With --check, lists the files under base/folder this run did not write."""
        if not self.check:
            return
        for top, _, files in os.walk(self.path(folder)):
            for name in sorted(files):
                rel = os.path.relpath(os.path.join(top, name), self.path(""))
                if rel not in self.written:
                    self.problems.append("%s %s" % (os.path.join(self.base, rel), why))

    def finish(self):
        """Prints what --check found; the generator's exit code."""
        for line in self.problems:
            print(line)
        return 1 if self.problems else 0

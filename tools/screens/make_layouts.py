#!/usr/bin/env python3
"""Writes the layout files of every screen into Resources/csb/. Widget names and
animation names are the ones the screens look up. Run it from anywhere; the
output is committed. With --check it writes nothing and fails when a committed
layout is missing or differs.

Each subsystem's layouts live in a module of tools/screens/layouts/ (shell,
garden, dressing_room, collection, meta_screens, ...), built from the shared
widget builders of layouts/widgets.py. To add one, drop a new module there
with a `build(out)` function calling `out.save(name, root, timeline)` for each
of its files: every module of the folder is run, nothing else needs listing."""

import importlib
import os
import pkgutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.join(HERE, "..")]

from layouts.widgets import Layouts  # noqa: E402


def main():
    out = Layouts("tools/screens/make_layouts.py")
    for module in sorted(m.name for m in pkgutil.iter_modules([os.path.join(HERE, "layouts")])):
        if module != "widgets":
            importlib.import_module("layouts." + module).build(out)
    return out.finish()


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Fails when a file of one folder of the game includes a file of a folder above it.

The folders, lowest first; each may include only its own files and those of the folders
below it, so no two folders can include each other:

  platform     the engine kinds the game stands on
  model        the rules' record, components and formatting
  persistence  the save file and what is kept beside it
  services     the bridges to the advertising network, analytics and the leaderboard
  scene        the factory scene
  game         the player's actions, and the game the service bridges serve
  ui           the panel, its tabs and the top bar
  overlays     one unit per overlay
  session      one run's class-level state of every layer, and the game's whole content
  run          the scripted player and the run's summary

usage: check-layers.py SRC_DIR
"""
import pathlib
import re
import sys

LAYERS = ["platform", "model", "persistence", "services", "scene", "game", "ui", "overlays", "session", "run"]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of(path):
    top = path.split("/", 1)[0]
    return LAYERS.index(top) if top in LAYERS else None


def problems(src):
    found = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        relative = file.relative_to(src).as_posix()
        own = layer_of(relative)
        if own is None:
            found.append(f"{relative}: lies in no folder of the layering")
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = match.group(1)
            target = layer_of(included)
            if target is None or target <= own:
                continue
            found.append(f"{relative}:{number}: includes {included} of {LAYERS[target]}, "
                         f"a folder above {LAYERS[own]}")
    return found


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    found = problems(pathlib.Path(sys.argv[1]))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

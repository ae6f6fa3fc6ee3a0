#!/usr/bin/env python3
"""Writes every sprite of the game as SVG under assets/Sprites (and preview manifests on request).

    tools/art/generate.py                      # regenerate assets/Sprites
    tools/art/generate.py --manifests DIR      # also write the manifests tools/art/preview.sh renders
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import catalogue  # noqa: E402
import factory_mock  # noqa: E402
import rewards_art  # noqa: E402
import settings_art  # noqa: E402
from svgkit import greyed  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

# Ball tints by generator (the unlocked colours) and the locked tint, for the tint rows of the sheet.
TAG_TINTS = [
    "d60514",
    "ff351e",
    "ff6723",
    "ff992c",
    "ffff41",
    "00cc2c",
    "006611",
    "009998",
    "003396",
    "6802c7",
    "9e34c8",
    "ff8ad8",
]
LOCKED_TINT = "424242"
SCREEN_PIECES = catalogue.PANEL_PIECES + settings_art.PIECES + rewards_art.PIECES
TINTED_IMAGES = ["Circle/Circle", "Circle/CircleIcon", "Square/Square"]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def generate(sprites):
    written = {}
    for path, draw in catalogue.BALL_IMAGES:
        text = draw().text()
        normal = os.path.join(sprites, "BallThemes", path + ".svg")
        grey = os.path.join(sprites, "BallThemesGrey", path + ".svg")
        write(normal, text)
        write(grey, greyed(text))
        written[path] = (normal, grey)
    for name, draw in catalogue.UI_SPRITES:
        write(os.path.join(sprites, name + ".svg"), draw().text())
    for name, draw in catalogue.FACTORY_PIECES:
        write(os.path.join(sprites, "Factory", name + ".svg"), draw().text())
    for name, draw in SCREEN_PIECES:
        write(os.path.join(sprites, "UI", name + ".svg"), draw().text())
    return written


def write_manifests(sprites, written, out):
    lines = []
    for grey in (False, True):
        for index, (path, _) in enumerate(catalogue.BALL_IMAGES):
            lines.append(f"{index} ffffff {written[path][1 if grey else 0]}")
        lines.append("-")
    for path in TINTED_IMAGES:
        index = [p for p, _ in catalogue.BALL_IMAGES].index(path)
        for tint in TAG_TINTS:
            lines.append(f"{index} {tint} {written[path][0]}")
        lines.append(f"{index} {LOCKED_TINT} {written[path][1]}")
        lines.append("-")
    write(os.path.join(out, "balls.txt"), "\n".join(lines) + "\n")

    ui = [
        f"{i} ffffff {os.path.join(sprites, name + '.svg')}"
        for i, (name, _) in enumerate(catalogue.UI_SPRITES)
    ]
    ui.append("-")
    ui += [
        f"{i} ffffff {os.path.join(sprites, 'Factory', name + '.svg')}"
        for i, (name, _) in enumerate(catalogue.FACTORY_PIECES)
    ]
    write(os.path.join(out, "ui.txt"), "\n".join(ui) + "\n")
    write(os.path.join(out, "factory.txt"), factory_mock.manifest(sprites))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument(
        "--assets",
        default=os.path.join(REPO, "assets", "Sprites"),
        help="sprite folder to write (default: assets/Sprites of this repository)",
    )
    parser.add_argument("--manifests", help="also write preview manifests into this folder")
    args = parser.parse_args()
    written = generate(args.assets)
    if args.manifests:
        write_manifests(os.path.abspath(args.assets), written, args.manifests)
    print(
        f"{len(written)} ball images (normal and grey), {len(catalogue.UI_SPRITES)} UI sprites, "
        f"{len(catalogue.FACTORY_PIECES)} factory pieces, {len(SCREEN_PIECES)} screen pieces written to {args.assets}"
    )


if __name__ == "__main__":
    main()

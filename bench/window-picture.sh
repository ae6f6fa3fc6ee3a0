#!/usr/bin/env bash
# Takes a picture of the game's window at full production, as the window itself draws it (not the
# offscreen screenshot path): plays the prepared full factory in a window on a virtual display
# sized to it and grabs the display with xwd after a number of wall seconds. Needs a build with
# the tools (build/ by default), xvfb-run, xwd and python3 with numpy and matplotlib.
#
#   bench/window-picture.sh OUT.png [WIDTHxHEIGHT] [BUILD_DIR] [WALL_SECONDS] [default|software|opengl]
set -euo pipefail
out="$1"
size="${2:-540x960}"
build="${3:-build}"
seconds="${4:-10}"
renderer="${5:-default}"
# shellcheck source=bench/full-factory-window.sh
source "$(dirname "$0")/full-factory-window.sh"
xvfb-run -a -s "-screen 0 ${width}x${height}x24" bash -c '
    "$1" --data-dir "$2" --seed 11 --seconds "$(($3 + 3))" --audio off >/dev/null 2>&1 &
    game=$!
    sleep "$3"
    xwd -root -silent >"$4"
    wait "$game"' _ "$game" "$data/folder" "$seconds" "$data/window.xwd"
"$(dirname "$0")/xwd-to-png.py" "$data/window.xwd" "$out"
echo "$out: the window at $size after $seconds s"

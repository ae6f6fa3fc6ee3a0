#!/usr/bin/env bash
# Takes a picture of the game's window at full production, as the window itself draws it (not the
# offscreen screenshot path): plays the prepared full factory in a window on a virtual display
# sized to it and grabs the display with xwd after a number of wall seconds. Needs a build with
# the tools (build/ by default), xvfb-run, xwd and ImageMagick's convert.
#
#   bench/window-picture.sh OUT.png [WIDTHxHEIGHT] [BUILD_DIR] [WALL_SECONDS] [default|software|opengl]
set -euo pipefail
out="$1"
size="${2:-540x960}"
build="${3:-build}"
seconds="${4:-10}"
renderer="${5:-default}"
game="$build/app/pelletworks"
prepare="$build/tools/full-factory/pelletworks_full_factory"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$prepare" "$data/folder" >/dev/null
case "$renderer" in
    default) unset SDL_RENDER_DRIVER ;;
    software | opengl) export SDL_RENDER_DRIVER="$renderer" ;;
    *) echo "renderer: default, software or opengl" >&2; exit 2 ;;
esac
width="${size%x*}"
height="${size#*x}"
printf 'pelletworks-preferences 1\nheight %d\nwidth %d\nx 0\ny 0\n' "$height" "$width" >"$data/folder/window.txt"
xvfb-run -a -s "-screen 0 ${width}x${height}x24" bash -c '
    "$1" --data-dir "$2" --seed 11 --seconds "$(($3 + 3))" --audio off >/dev/null 2>&1 &
    game=$!
    sleep "$3"
    xwd -root -silent >"$4"
    wait "$game"' _ "$game" "$data/folder" "$seconds" "$data/window.xwd"
convert "xwd:$data/window.xwd" "$out"
echo "$out: the window at $size after $seconds s"

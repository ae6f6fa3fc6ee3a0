#!/usr/bin/env bash
# Plays the game in a window on a virtual display at its heaviest load (every generator at full
# production, the Balls panel shown) and prints the frame, start-up and memory figures of its
# --summary, the frames shown a second and the CPU seconds (user + system, from /proc) the game
# spends over a wall minute, measured from 5 s after the start to 2 s before the end. Needs a
# build with the tools (build/ by default) and xvfb-run.
#
#   bench/window-load.sh [default|software|opengl] [GAME_SECONDS] [BUILD_DIR] [WIDTHxHEIGHT]
#
# default leaves the choice of renderer to the game; the others name it to SDL. Drawing and
# present count only the frames drawn: a frame that would show the same picture is not.
set -euo pipefail
renderer="${1:-default}"
seconds="${2:-60}"
build="${3:-build}"
size="${4:-540x960}"
# shellcheck source=bench/full-factory-window.sh
source "$(dirname "$0")/full-factory-window.sh"
screen_width=$((width > 1280 ? width : 1280))
screen_height=$((height > 1024 ? height : 1024))
ticks="$(getconf CLK_TCK)"
xvfb-run -a -s "-screen 0 ${screen_width}x${screen_height}x24" bash -c '
    "$1" --data-dir "$2" --seed 11 --seconds "$3" --summary "$4" >"$5" 2>&1 &
    game=$!
    sleep 5
    read -r -a before <"/proc/$game/stat"
    sleep "$(($3 - 7))"
    read -r -a after <"/proc/$game/stat"
    echo "$(((${after[13]} + ${after[14]}) - (${before[13]} + ${before[14]}))) $(($3 - 7))" >"$6"
    wait "$game"' _ "$game" "$data/folder" "$seconds" "$data/summary.json" "$data/run.log" "$data/cpu" \
    || { cat "$data/run.log" >&2; exit 1; }
python3 - "$data/summary.json" "$renderer" "$size" "$seconds" "$ticks" "$data/cpu" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
def line(name, t):
    return f"{name:>8}: median {t['medianMs']:.2f} ms, p99 {t['p99Ms']:.2f} ms, max {t['maxMs']:.2f} ms over {t['frames']} frames"
print(f"{sys.argv[2]} {sys.argv[3]}: {s['frameTimes']['frames']} frames, {s['balls']['inFactoryAtEnd']} balls in the factory at the end (most at once {s['balls']['mostAtOnce']})")
print(line("drawing", s["drawingTimes"]))
print(line("present", s["presentTimes"]))
print(line("frame", s["frameTimes"]))
p = s["process"]
print(f" process: first frame after {p.get('msToFirstFrame', 0):.0f} ms, resident {p['residentMB']:.1f} MB, peak {p['peakResidentMB']:.1f} MB")
ticks, wall = (int(v) for v in open(sys.argv[6]).read().split())
print(f"     cpu: {ticks / int(sys.argv[5]) * 60 / wall:.1f} CPU-s per wall minute; {s['drawingTimes']['frames'] / float(sys.argv[4]):.1f} frames shown a second")
PY

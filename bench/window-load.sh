#!/usr/bin/env bash
# Plays the game in a window on a virtual display at its heaviest load (every generator at full
# production, the Balls panel shown) and prints the frame, start-up and memory figures of its
# --summary. Needs a build with the tools (build/ by default) and xvfb-run.
#
#   bench/window-load.sh [default|software|opengl] [GAME_SECONDS] [BUILD_DIR]
#
# default leaves the choice of renderer to the game; the others name it to SDL. Drawing and
# present count only the frames drawn: a frame that would show the same picture is not.
set -euo pipefail
renderer="${1:-default}"
seconds="${2:-60}"
build="${3:-build}"
game="$build/app/pelletworks"
prepare="$build/tools/full-factory/pelletworks_full_factory"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$prepare" "$data/folder" >/dev/null
case "$renderer" in
    default) unset SDL_RENDER_DRIVER ;;
    software) export SDL_RENDER_DRIVER=software ;;
    opengl) export SDL_RENDER_DRIVER=opengl ;;
    *) echo "renderer: default, software or opengl" >&2; exit 2 ;;
esac
xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --data-dir "$data/folder" --seed 11 --seconds "$seconds" \
    --summary "$data/summary.json" >"$data/run.log" 2>&1 || { cat "$data/run.log" >&2; exit 1; }
python3 - "$data/summary.json" "$renderer" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
def line(name, t):
    return f"{name:>8}: median {t['medianMs']:.2f} ms, p99 {t['p99Ms']:.2f} ms, max {t['maxMs']:.2f} ms over {t['frames']} frames"
print(f"{sys.argv[2]}: {s['frameTimes']['frames']} frames, {s['balls']['inFactoryAtEnd']} balls in the factory at the end (most at once {s['balls']['mostAtOnce']})")
print(line("drawing", s["drawingTimes"]))
print(line("present", s["presentTimes"]))
print(line("frame", s["frameTimes"]))
p = s["process"]
print(f" process: first frame after {p.get('msToFirstFrame', 0):.0f} ms, resident {p['residentMB']:.1f} MB, peak {p['peakResidentMB']:.1f} MB")
PY

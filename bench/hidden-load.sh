#!/usr/bin/env bash
# What a game costs while its window is hidden, against a headless run of
# the same game time: starts the game in a window on a virtual display, unmaps the window,
# and prints the CPU seconds (user + system, from /proc) it spends over a wall minute; then
# prints what headless runs spend on the same stretch of game time (a run to its end less a run
# to its start, so that the start-up cancels out). Needs a build with the tools
# (build/ by default), xvfb-run and xdotool. full plays a factory at full production; fresh,
# the small factory of a first start.
#
#   bench/hidden-load.sh [WALL_SECONDS] [BUILD_DIR] [full|fresh]
set -euo pipefail
seconds="${1:-60}"
build="${2:-build}"
factory="${3:-full}"
game="$build/app/pelletworks"
prepare="$build/tools/full-factory/pelletworks_full_factory"
work="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
case "$factory" in
    full) "$prepare" "$work/prepared" >/dev/null ;;
    fresh) mkdir "$work/prepared" ;;
    *) echo "factory: full or fresh" >&2; exit 2 ;;
esac
cp -r "$work/prepared" "$work/window"
ticks="$(getconf CLK_TCK)"
cpu_seconds() { awk -v t="$ticks" '{ print ($14 + $15) / t }' "/proc/$1/stat"; }

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$1" --data-dir "$2" --seed 11 --summary "$2/summary.json" >"$3" 2>&1 &
    game=$!
    echo "$game" >"$4"
    for _ in $(seq 100); do
        window="$(xdotool search --name "^Pelletworks$" 2>/dev/null | head -1)" && [ -n "$window" ] && break
        sleep 0.1
    done
    sleep 2
    xdotool windowunmap "$window"
    wait "$game"' _ "$game" "$work/window" "$work/window.log" "$work/pid" &
runner=$!
launched="$(date +%s.%N)"
for _ in $(seq 100); do [ -s "$work/pid" ] && break; sleep 0.1; done
pid="$(cat "$work/pid")"
sleep 5
before="$(cpu_seconds "$pid")"
start="$(python3 -c "import sys; print(round(float(sys.argv[2]) - float(sys.argv[1])))" "$launched" "$(date +%s.%N)")"
sleep "$seconds"
after="$(cpu_seconds "$pid")"
kill -TERM "$pid"
wait "$runner" || true
python3 -c "import json, sys; s = json.load(open(sys.argv[1])); print(\"window: frames\", s[\"frameTimes\"][\"frames\"], \"drawn\", s[\"drawingTimes\"][\"frames\"])" "$work/window/summary.json"
python3 -c "import sys; print(f'hidden window: {float(sys.argv[2]) - float(sys.argv[1]):.3f} CPU-s over {sys.argv[3]} wall s')" \
    "$before" "$after" "$seconds"

TIMEFORMAT='%U %S'
headless_cpu() {
    rm -rf "$work/headless"
    cp -r "$work/prepared" "$work/headless"
    { time "$game" --headless --data-dir "$work/headless" --seed 11 --seconds "$1" >/dev/null 2>&1; } 2>"$work/time"
    awk '{ print $1 + $2 }' "$work/time"
}
to_start="$(headless_cpu "$start")"
to_end="$(headless_cpu "$((start + seconds))")"
python3 -c "import sys; print(f'headless: {float(sys.argv[2]) - float(sys.argv[1]):.3f} CPU-s for game seconds {sys.argv[3]} to {int(sys.argv[3]) + int(sys.argv[4])}')" \
    "$to_start" "$to_end" "$start" "$seconds"

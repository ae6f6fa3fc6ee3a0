#!/usr/bin/env bash
# Installs what is missing, builds the game optimised and starts it: in a window where there is a
# display, else as a headless demo in which the autoplayer plays a fresh factory (in a data folder of
# its own, so no save is touched) for five minutes of game time, with a line each game minute and
# a short summary at the end.
# Arguments go to the game in both modes; in the demo they replace the demo's own settings.
# PELLETWORKS_JOBS sets the number of build jobs (default: every core).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${PELLETWORKS_PLAY_BUILD_DIR:-$top/build-release}"
jobs="${PELLETWORKS_JOBS:-$(nproc)}"
mkdir -p "$build"
log="$build/play-build.log"
: > "$log"

# Runs one step with its output in the log; on failure shows the log's tail and stops.
step() {
    local title="$1"
    shift
    echo "pelletworks: $title"
    if ! "$@" >> "$log" 2>&1; then
        echo "pelletworks: $title failed; the end of $log:" >&2
        tail -n 40 "$log" >&2
        exit 1
    fi
}

step "installing the packages the game needs" "$top/scripts/install-dependencies.sh"
step "configuring the build" cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPELLETWORKS_TESTS=OFF \
    -DPELLETWORKS_BENCHMARKS=OFF
step "building the game with $jobs jobs" cmake --build "$build" -j "$jobs" --target pelletworks
game="$build/app/pelletworks"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$game" "$@"
fi

given() {
    local option wanted
    for option in "${arguments[@]}"; do
        for wanted in "$@"; do
            [ "$option" = "$wanted" ] || [ "${option%%=*}" = "$wanted" ] && return 0
        done
    done
    return 1
}
arguments=("$@")
demo_arguments=(--headless)
given --autoplay || demo_arguments+=(--autoplay)
given --seconds --screenshot || demo_arguments+=(--seconds 300)
given --progress || demo_arguments+=(--progress)
demo="$(mktemp -d)"
trap 'rm -rf "$demo"' EXIT
given --data-dir || demo_arguments+=(--data-dir "$demo")
echo "No display: running a headless demo (the autoplayer plays 5 minutes of game time unless told otherwise)."
"$game" "${demo_arguments[@]}" "$@"

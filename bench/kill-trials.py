#!/usr/bin/env python3
"""Kills the scripted player's game at random moments and holds what the next start loads
against what the killed run had shown.

Each trial plays a fresh factory in a window on a virtual display (real time, 60 frames a second)
with --autoplay --trace-economy, sends SIGKILL after a random wall time, starts the game again
on the same data folder for one headless frame and compares the state it loaded (levels, bank
with its pending top-up, gold, boosts, achievements) with the changes the killed run had shown,
as its log says. (A headless run plays hundreds of times faster than real time, so that a
millisecond of disk time spans seconds of its game: it is no measure of what a player loses.) A trial is "kept" when the loaded state is the
last one shown, "lost" when it is an earlier one (the changes after it are named), "ahead" when
the save holds a change the log had not shown yet.

    bench/kill-trials.py [--build BUILD_DIR] [--trials 200] [--jobs N] [--longest-wait 60] [--seed-base 1]

Without a display it starts Xvfb (package xvfb) for the trials.
"""
import argparse
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

TRACE = "economy: "


def runs_of(log_text):
    """The trace lines of each run in the log, in order."""
    runs = []
    for line in log_text.splitlines():
        if "pelletworks: seed " in line:
            runs.append([])
        at = line.find(TRACE)
        if at >= 0 and runs:
            runs[-1].append(json.loads(line[at + len(TRACE):]))
    return runs


def owned(state):
    return {key: value for key, value in state.items() if key != "t"}


def what_differs(before, after):
    names = []
    if before["levels"] != after["levels"] or before["prestige"] != after["prestige"]:
        names.append("purchase")
    if before["gold"] != after["gold"] or before["multiplier"] != after["multiplier"] \
            or before["boostEnds"] != after["boostEnds"]:
        names.append("gold or boost")
    if before["lifetimeBank"] != after["lifetimeBank"] or before["bank"] != after["bank"]:
        names.append("money")
    if before["achievements"] != after["achievements"]:
        names.append("achievement")
    return names


def trial(game, index, seconds, seed, kill_after):
    folder = tempfile.mkdtemp(prefix="pelletworks-kill-")
    played = subprocess.Popen([game, "--autoplay", "--trace-economy", "--seed", str(seed),
                               "--seconds", str(seconds), "--data-dir", folder],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(kill_after)
    finished = played.poll() is not None
    if not finished:
        played.send_signal(signal.SIGKILL)
    played.wait()
    # Each start begins the log afresh: keep the killed run's.
    with open(os.path.join(folder, "pelletworks.log"), encoding="utf-8", errors="replace") as log:
        killed_log = log.read()
    subprocess.run([game, "--headless", "--seconds", "0.02", "--trace-economy", "--data-dir", folder],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    with open(os.path.join(folder, "pelletworks.log"), encoding="utf-8", errors="replace") as log:
        runs = runs_of(killed_log) + runs_of(log.read())
    subprocess.run(["rm", "-rf", folder], check=False)
    if finished or len(runs) < 2 or not runs[0] or not runs[1]:
        return {"trial": index, "outcome": "unusable"}
    shown, loaded = runs[0], owned(runs[1][0])
    last = len(shown) - 1
    matches = [j for j, state in enumerate(shown) if owned(state) == loaded]
    result = {"trial": index, "killedAfter": round(kill_after, 3), "gameTime": shown[-1]["t"],
              "changesShown": len(shown)}
    if matches and matches[-1] == last:
        result["outcome"] = "kept"
    elif matches:
        j = matches[-1]
        result.update(outcome="lost", changesLost=last - j, lost=what_differs(shown[j], shown[last]),
                      secondsLost=round(shown[last]["t"] - shown[j + 1]["t"], 3))
    else:
        result.update(outcome="ahead", differs=what_differs(shown[last], loaded))
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "build"))
    parser.add_argument("--trials", type=int, default=200)
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--seconds", type=float, default=1200.0, help="game seconds a trial may play")
    parser.add_argument("--longest-wait", type=float, default=60.0, help="latest kill, in wall seconds")
    parser.add_argument("--seed-base", type=int, default=1)
    options = parser.parse_args()
    game = os.path.join(options.build, "app", "pelletworks")
    chance = random.Random(options.seed_base)
    plans = [(options.seed_base + i, chance.uniform(2.0, options.longest_wait)) for i in range(options.trials)]
    display = None
    if not os.environ.get("DISPLAY"):
        display = subprocess.Popen(["Xvfb", ":77", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.environ["DISPLAY"] = ":77"
        time.sleep(1.0)
    try:
        with ThreadPoolExecutor(options.jobs) as pool:
            results = list(pool.map(lambda p: trial(game, p[0], options.seconds, p[1][0], p[1][1]),
                                    enumerate(plans)))
    finally:
        if display:
            display.terminate()
    counts = {}
    for result in results:
        counts[result["outcome"]] = counts.get(result["outcome"], 0) + 1
        if result["outcome"] not in ("kept", "unusable"):
            print(json.dumps(result))
    print(json.dumps({"trials": len(results), **counts}))
    return 0 if counts.get("lost", 0) == 0 else 1


if __name__ == "__main__":
    sys.exit(main())

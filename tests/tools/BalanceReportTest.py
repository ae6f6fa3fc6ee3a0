#!/usr/bin/python3
"""Runs tools/balance/report against the game built beside the tests: argument 1 is the game."""

import json
import statistics
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

REPORT = Path(__file__).resolve().parents[2] / "tools" / "balance" / "report"
GAME = None
PLOTS = ["lifetime-bank.png", "income-per-second.png", "generators-unlocked.png", "production-stopped.png"]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def report(out, game, *arguments):
    return subprocess.run([str(REPORT), "--out", str(out), "--game", str(game), *arguments],
                          capture_output=True, text=True)


class ShortReport(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.out = Path(cls.folder.name) / "report"
        cls.result = report(cls.out, GAME, "--hours", str(5 / 60), "--seeds", "2", "--strategies", "payback,cheapest",
                         "--adverts", "off", "--jobs", "4")

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def summaries(self, strategy):
        return [json.loads((self.out / "summaries" / f"{strategy}-adverts-off-seed-{seed}.json").read_text())
                for seed in (11, 22)]

    def test_every_run_is_reported_and_the_report_holds_a_table_per_strategy_and_the_plots(self):
        self.assertEqual(self.result.returncode, 0, self.result.stdout + self.result.stderr)
        self.assertEqual(self.result.stdout.count("game hours in"), 4, self.result.stdout)
        text = (self.out / "report.md").read_text()
        for strategy in ("payback", "cheapest"):
            self.assertIn(f"## {strategy}, adverts off", text)
        for plot in PLOTS:
            self.assertIn(f"({plot})", text)
            self.assertTrue((self.out / plot).read_bytes().startswith(PNG_SIGNATURE), plot)

    def test_the_figures_are_those_of_the_runs_summaries(self):
        figures = json.loads((self.out / "figures.json").read_text())
        text = (self.out / "report.md").read_text()
        for strategy in ("payback", "cheapest"):
            runs = self.summaries(strategy)
            for run in runs:
                self.assertEqual(run["autoplay"]["strategy"], strategy)
                self.assertAlmostEqual(run["gameSeconds"], 300.0, places=6)
            table = figures[f"{strategy}, adverts off"]
            banks = [run["economy"]["lifetimeBank"] for run in runs]
            bank = table["lifetime bank at the end"]
            self.assertEqual((bank["median"], bank["lowest"], bank["highest"]),
                             (statistics.median(banks), min(banks), max(banks)))
            self.assertIn(f"| lifetime bank at the end | {statistics.median(banks):.3g} |", text)
            unlocked = [run["economy"]["generatorsUnlocked"] for run in runs]
            self.assertEqual(table["generators unlocked at the end"]["median"], statistics.median(unlocked))
            self.assertEqual(table["adverts watched"]["highest"], max(r["rewards"]["advertsWatched"] for r in runs))
            self.assertEqual(table["gold earned"]["lowest"], min(r["rewards"]["goldEarned"] for r in runs))
            stopped = [run["productionStops"]["seconds"] / 60 for run in runs]
            self.assertAlmostEqual(table["minutes production stopped"]["median"], statistics.median(stopped))
            never = [run["milestones"]["lifetimeBankSeconds"]["1e12"] for run in runs]
            self.assertEqual(never, [None, None], "five minutes make no 1e12")
            self.assertEqual(table["minutes to a lifetime bank of 1e12"]["reached"], 0)
            self.assertIn("| minutes to a lifetime bank of 1e12 (reached in 0 of 2) | not reached |", text)


    def test_a_report_made_again_from_the_kept_summaries_plays_nothing_and_shows_the_same_figures(self):
        figures = (self.out / "figures.json").read_text()
        with tempfile.TemporaryDirectory() as folder:
            broken = broken_game(Path(folder))
            again = report(self.out, broken, "--reuse", "--hours", str(5 / 60), "--seeds", "2", "--strategies",
                           "payback,cheapest", "--adverts", "off")
        self.assertEqual(again.returncode, 0, again.stdout + again.stderr)
        self.assertEqual((self.out / "figures.json").read_text(), figures)


def broken_game(folder):
    game = folder / "broken-game"
    game.write_text("#!/bin/sh\necho 'cannot start' >&2\nexit 3\n")
    game.chmod(0o755)
    return game


class FailedRuns(unittest.TestCase):
    def test_a_game_that_fails_is_reported_and_the_report_fails(self):
        with tempfile.TemporaryDirectory() as folder:
            game = broken_game(Path(folder))
            run = report(Path(folder) / "report", game, "--hours", "0.01", "--seeds", "11,22", "--strategies",
                         "cheapest", "--adverts", "off", "--jobs", "2")
            self.assertNotEqual(run.returncode, 0)
            for seed in (11, 22):
                self.assertIn(f"FAILED cheapest-adverts-off-seed-{seed}: the game exited with 3", run.stdout)
            self.assertIn("cannot start", run.stdout)
            self.assertIn("every run failed", run.stderr)

    def test_a_game_stopped_before_its_hours_is_reported_as_failed(self):
        with tempfile.TemporaryDirectory() as folder:
            game = Path(folder) / "stopped-game"
            # Writes a summary of ten game seconds to the file after --summary and exits as if all went well.
            game.write_text('#!/bin/sh\nwhile [ "$1" != --summary ]; do shift; done\n'
                            'echo \'{"gameSeconds": 10}\' > "$2"\n')
            game.chmod(0o755)
            run = report(Path(folder) / "report", game, "--hours", "1", "--seeds", "11", "--strategies", "payback",
                         "--adverts", "on")
            self.assertNotEqual(run.returncode, 0)
            self.assertIn("FAILED payback-adverts-on-seed-11: the game stopped after 10 of 3600 game seconds",
                          run.stdout)

    def test_bad_options_are_refused_with_a_message(self):
        for arguments in (["--hours", "0"], ["--seeds", "x"], ["--adverts", "maybe"], ["--jobs", "0"]):
            with self.subTest(arguments=arguments), tempfile.TemporaryDirectory() as folder:
                run = report(Path(folder), GAME, *arguments)
                self.assertEqual(run.returncode, 2, run.stderr)
                self.assertIn("error:", run.stderr)


if __name__ == "__main__":
    GAME = Path(sys.argv.pop(1))
    unittest.main()

#!/usr/bin/env python3
"""The figures balance_report.py plots, from a few hand-made sweep lines (no matplotlib needed)."""
import json
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import balance_report  # noqa: E402


def line(run, level, result="finish", money=100, model="Pistol", settings=None, costs=None):
    return {"run": run, "seed": run, "set": settings or {}, "level": level, "result": result,
            "win": result == "finish", "distance": 30.0,
            "best": 30.0, "money": money, "costs": costs or {"Damage": 100, "Income": 70}, "model": model}


class Figures(unittest.TestCase):
    def test_levels_are_counted_per_tuning_and_career(self):
        cheap = {"UpgradeSettings.upgrades.0.startCost": "10"}
        lines = [line(1, 1), line(1, 2, "block"), line(1, 2), line(2, 1), line(2, 2, "block", money=300),
                 line(1, 1, settings=cheap, costs={"Damage": 10, "Income": 70})]
        shipped, tuned = balance_report.by_tuning(lines)
        self.assertEqual(shipped.label, "shipped")
        self.assertEqual(tuned.label, "UpgradeSettings.upgrades.0.startCost=10")
        self.assertEqual(shipped.levels(), [1, 2])
        self.assertEqual(shipped.tries(1), 1)
        self.assertEqual(shipped.tries(2), 1.5)  # career 1 played level 2 twice
        self.assertAlmostEqual(shipped.finish_rate(2), 1 / 3)
        self.assertAlmostEqual(shipped.win_rate(2), 1 / 3)
        self.assertAlmostEqual(shipped.mean(2, "money"), 500 / 3)
        self.assertEqual(shipped.cheapest_upgrade(1), 70)
        self.assertEqual(tuned.cheapest_upgrade(1), 10)
        self.assertEqual(tuned.careers, {1})

    def test_models_are_ordered_as_careers_reach_them(self):
        lines = [line(1, 1), line(1, 2, model="Rifle"), line(1, 3, model="Cannon"), line(2, 1), line(2, 2),
                 line(2, 3, model="Rifle")]
        self.assertEqual(balance_report.model_order(lines), ["Pistol", "Rifle", "Cannon"])
        shipped, = balance_report.by_tuning(lines)
        self.assertEqual(shipped.model_share(3, "Rifle"), 0.5)

    def test_a_line_that_is_not_a_sweep_line_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "sweep.jsonl"
            path.write_text(json.dumps(line(1, 1)) + "\n\n" + json.dumps({"total": True, "levels": 1}) + "\n")
            with self.assertRaises(SystemExit) as refused:
                balance_report.read_lines([path])
            self.assertIn("sweep.jsonl:3: not a sweep line", str(refused.exception))


if __name__ == "__main__":
    unittest.main()

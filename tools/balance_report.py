#!/usr/bin/env python3
"""Draws a balancing sweep's plots from its JSON lines (muzzlerush --headless --sweep ...).

Usage: balance_report.py SWEEP.jsonl [MORE.jsonl ...] --out FOLDER

Writes into FOLDER:
  money.png     money held after each level against what the next upgrades cost
  wins.png      share of careers that reached the finish line or were shown the win panel, and tries per level
  distance.png  distance into the block field and best score per level
  model.png     the weapon model reached by each level
Each plot has one line per tuning of the sweep (its --set values); sweeps of several tunings are read
together by naming their files one after another. Plotting needs matplotlib; reading the lines does not.
"""
import argparse
import collections
import json
import pathlib
import statistics
import sys

BASELINE = "shipped"


def tuning_label(line):
    settings = line.get("set") or {}
    return ", ".join(f"{k}={v}" for k, v in sorted(settings.items())) or BASELINE


def read_lines(paths):
    levels = []
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for number, text in enumerate(f, 1):
                text = text.strip()
                if not text:
                    continue
                line = json.loads(text)
                if "level" not in line or "run" not in line:
                    sys.exit(f"{path}:{number}: not a sweep line (no run or level)")
                levels.append(line)
    return levels


class Tuning:
    """The per-level figures of one tuning's careers."""

    def __init__(self, label):
        self.label = label
        self.plays = collections.defaultdict(list)  # level -> the lines of every try at it
        self.careers = set()

    def add(self, line):
        self.plays[line["level"]].append(line)
        self.careers.add(line["run"])

    def levels(self):
        return sorted(self.plays)

    def mean(self, level, key):
        return statistics.fmean(line[key] for line in self.plays[level])

    def quantiles(self, level, key):
        """The 10th and 90th percentiles (the figure itself when there is a single play)."""
        values = sorted(line[key] for line in self.plays[level])
        if len(values) == 1:
            return values[0], values[0]
        cuts = statistics.quantiles(values, n=10, method="inclusive")
        return cuts[0], cuts[-1]

    def finish_rate(self, level):
        plays = self.plays[level]
        return sum(line["result"] == "finish" for line in plays) / len(plays)

    def win_rate(self, level):
        plays = self.plays[level]
        return sum(bool(line.get("win")) for line in plays) / len(plays)

    def tries(self, level):
        """Plays of the level per career that played it (a level may be played again after a loss)."""
        per_career = collections.Counter(line["run"] for line in self.plays[level])
        return statistics.fmean(per_career.values())

    def cheapest_upgrade(self, level):
        return statistics.fmean(min(line["costs"].values()) for line in self.plays[level] if line.get("costs"))

    def upgrade_cost(self, level, name):
        return statistics.fmean(line["costs"][name] for line in self.plays[level] if name in line.get("costs", {}))

    def upgrade_names(self):
        names = []
        for level in self.levels():
            for line in self.plays[level]:
                names += [n for n in line.get("costs", {}) if n not in names]
        return names

    def model_share(self, level, model):
        plays = self.plays[level]
        return sum(line["model"] == model for line in plays) / len(plays)


def by_tuning(lines):
    tunings = {}
    for line in lines:
        label = tuning_label(line)
        tunings.setdefault(label, Tuning(label)).add(line)
    # The shipped tuning first, the others in the order of their labels.
    return sorted(tunings.values(), key=lambda t: (t.label != BASELINE, t.label))


def model_order(lines):
    """Weapon models in the order careers reach them: by the first level each is seen at, on average."""
    first = collections.defaultdict(dict)
    for line in lines:
        seen = first[line["model"]]
        seen[line["run"]] = min(seen.get(line["run"], line["level"]), line["level"])
    return sorted(first, key=lambda model: (statistics.fmean(first[model].values()), model))


def plot(tunings, models, out):
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    import matplotlib.ticker

    out.mkdir(parents=True, exist_ok=True)
    colours = plt.rcParams["axes.prop_cycle"].by_key()["color"]

    def each(axes):
        for i, tuning in enumerate(tunings):
            yield tuning, tuning.levels(), colours[i % len(colours)], f"{tuning.label} ({len(tuning.careers)} careers)"

    def finish(fig, axes, name, title):
        for a in axes:
            a.set_xlabel("level")
            a.xaxis.set_major_locator(matplotlib.ticker.MaxNLocator(integer=True))
            a.grid(alpha=0.3)
            a.legend(fontsize="small")
        fig.suptitle(title)
        fig.tight_layout()
        fig.savefig(out / name, dpi=110)
        plt.close(fig)
        print(out / name)

    fig, (money, costs) = plt.subplots(2, 1, figsize=(9, 8), sharex=True)
    styles = ["-", "--", ":", "-."]
    for i, (tuning, levels, colour, label) in enumerate(each(money)):
        low_high = [tuning.quantiles(l, "money") for l in levels]
        money.plot(levels, [tuning.mean(l, "money") for l in levels], color=colour, label=f"money held: {label}")
        money.fill_between(levels, [q[0] for q in low_high], [q[1] for q in low_high], color=colour, alpha=0.15)
        money.plot(levels, [tuning.cheapest_upgrade(l) for l in levels], color=colour, linestyle="--",
                   label=f"cheapest next upgrade: {tuning.label}")
        for j, name in enumerate(tuning.upgrade_names()):
            costs.plot(levels, [tuning.upgrade_cost(l, name) for l in levels], color=colours[j % len(colours)],
                       linestyle=styles[i % len(styles)], label=name + ("" if i == 0 else f": {tuning.label}"))
    money.set_ylabel("money")
    costs.set_ylabel("next level's cost")
    finish(fig, [money, costs], "money.png", "Money after each level (mean, 10-90 % band) against upgrade costs")

    fig, (rate, tries) = plt.subplots(2, 1, figsize=(9, 7), sharex=True)
    for tuning, levels, colour, label in each(rate):
        rate.plot(levels, [100 * tuning.finish_rate(l) for l in levels], color=colour, marker="o",
                  label=f"reached the finish line: {label}")
        rate.plot(levels, [100 * tuning.win_rate(l) for l in levels], color=colour, linestyle=":",
                  label=f"win panel shown: {tuning.label}")
        tries.plot(levels, [tuning.tries(l) for l in levels], color=colour, marker="o", label=label)
    rate.set_ylabel("careers (%)")
    rate.set_ylim(-5, 105)
    tries.set_ylabel("tries per career")
    finish(fig, [rate, tries], "wins.png", "Win rate and tries per level")

    fig, (distance, best) = plt.subplots(2, 1, figsize=(9, 7), sharex=True)
    for tuning, levels, colour, label in each(distance):
        low_high = [tuning.quantiles(l, "distance") for l in levels]
        distance.plot(levels, [tuning.mean(l, "distance") for l in levels], color=colour, label=label)
        distance.fill_between(levels, [q[0] for q in low_high], [q[1] for q in low_high], color=colour, alpha=0.15)
        best.plot(levels, [tuning.mean(l, "best") for l in levels], color=colour, label=label)
    distance.set_ylabel("distance into the block field")
    best.set_ylabel("best score")
    finish(fig, [distance, best], "distance.png", "Distance and best score per level (mean, 10-90 % band)")

    fig, ax = plt.subplots(figsize=(9, 5))
    for tuning, levels, colour, label in each(ax):
        rank = [sum(i * tuning.model_share(l, m) for i, m in enumerate(models)) for l in levels]
        ax.plot(levels, rank, color=colour, marker="o", label=label)
    ax.set_yticks(range(len(models)), models)
    ax.set_ylim(-0.5, max(len(models) - 0.5, 0.5))
    ax.set_ylabel("weapon model (mean over careers)")
    finish(fig, [ax], "model.png", "Weapon model reached per level")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("sweeps", nargs="+", type=pathlib.Path, help="JSON-lines files of sweeps")
    parser.add_argument("--out", type=pathlib.Path, required=True, help="folder for the PNG plots")
    args = parser.parse_args()
    lines = read_lines(args.sweeps)
    if not lines:
        sys.exit("no sweep lines read")
    plot(by_tuning(lines), model_order(lines), args.out)


if __name__ == "__main__":
    main()

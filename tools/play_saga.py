#!/usr/bin/env python3
"""Has the driver's bot play whole spas, several at once, and prints how each went. Fails if a level is not won.

Attempts count the tries of each level; "reach" is how far past its goal a win got, on average, for the spa's regular
levels and for its hard and super-hard ones. The last spa goes on to open the last chest and to the coming-soon notice.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[1]
sys.path.append(str(ROOT / "content"))

from spas.levels import levels_of
from spas.saga import CHESTS, SPAS

ROW = "{:<18}{:>9}{:>6}{:>8}{:>10}{:>10}{:>12}{:>12}{:>12}  {}"
HARD = ("Hard", "SuperHard")


def script(spa):
    lines = [f"start-at {spa.first_level}", f"play-to {spa.last_level + 1}"]
    if spa is SPAS[-1]:
        # The lobby first flies the last key into its chest and holds taps on chests until it is done.
        lines += ["until playButton", f'expect Chest{len(CHESTS)} "{CHESTS[-1].keys}/{CHESTS[-1].keys}"', "wait 10",
                  f"tap Chest{len(CHESTS)}/button", "until MapChestClaim", "wait 2", "tap claimButton", "until-gone MapChestClaim",
                  "tap playButton", "until EndLevelPopup", 'expect EndLevelPopup "Coming Soon"']
    return "".join(line + "\n" for line in lines)


def mean(values):
    return f"{sum(values) / len(values):.2f}" if values else "-"


def play(driver, spa, logs):
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run([driver, "--data", data], input=script(spa), capture_output=True, text=True)
    if logs:
        (logs / f"{spa.index:02}.log").write_text(run.stdout + run.stderr)
    results = re.findall(r"^level (\d+) (won|lost)(?: ([\d.]+))?$", run.stdout, re.MULTILINE)
    won = {int(level): float(reach or 0) for level, result, reach in results if result == "won"}
    losses = Counter(int(level) for level, result, _ in results if result == "lost")
    hard = {level.number for level in levels_of(spa) if level.difficulty in HARD}
    trouble = next((line for line in run.stderr.splitlines() if line.startswith("spa-drive:")), "crashed") if run.returncode else ""
    row = ROW.format(spa.names[0], f"{spa.first_level}-{spa.last_level}", len(won), losses.total(), len(won.keys() - losses.keys()),
                     1 + max(losses.values(), default=0),
                     mean([1 + losses[level] for level in hard]) + " / " + mean([1 + losses[level] for level in won.keys() - hard]),
                     mean([reach for level, reach in won.items() if level in hard]),
                     mean([reach for level, reach in won.items() if level not in hard]), trouble)
    return row, not trouble and len(won) == spa.level_count and max(losses.values(), default=0) < 5, not run.returncode


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("spas", type=int, nargs="*", help="which, from 0; all when left out")
    parser.add_argument("--driver", type=Path, default=ROOT / "build/release/spa-drive")
    parser.add_argument("--jobs", type=int, default=min(3, os.cpu_count()), help="at most 3 on a shared machine")
    parser.add_argument("--logs", type=Path, help="a folder to keep each spa's driver output in, level by level")
    options = parser.parse_args()
    if options.logs:
        options.logs.mkdir(parents=True, exist_ok=True)
    spas = [SPAS[index] for index in options.spas] or SPAS

    print(ROW.format("spa", "levels", "wins", "losses", "1st try", "most", "tries h/r", "reach hard", "reach rest", ""))
    all_won, ended = True, False
    with ThreadPoolExecutor(options.jobs) as pool:
        for spa, (row, succeeded, finished) in zip(spas, pool.map(lambda spa: play(options.driver, spa, options.logs), spas)):
            print(row, flush=True)
            all_won &= succeeded
            ended |= spa is SPAS[-1] and finished
    if SPAS[-1] in spas:
        print("The last level ends on the coming-soon notice." if ended else "The last level did not end on the coming-soon notice.")
    sys.exit(not all_won)


if __name__ == "__main__":
    main()

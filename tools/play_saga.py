#!/usr/bin/env python3
"""Has the driver's bot play whole spas, several at once, and prints how each went. Fails if a level is not won."""

import argparse
import os
import re
import subprocess
import sys
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[1]
sys.path.append(str(ROOT / "content"))

from spas.saga import SPAS

ROW = "{:<22}{:>10}{:>6}{:>8}{:>15}{:>15}  {}"


def play(driver, spa):
    script = f"start-at {spa.first_level}\nplay-to {spa.last_level + 1}\n"
    run = subprocess.run([driver], input=script, capture_output=True, text=True)
    results = re.findall(r"^level (\d+) (won|lost)$", run.stdout, re.MULTILINE)
    won = {level for level, result in results if result == "won"}
    losses = Counter(level for level, result in results if result == "lost")
    trouble = next((line for line in run.stderr.splitlines() if line.startswith("spa-drive:")), "crashed") if run.returncode else ""
    row = ROW.format(spa.names[0], f"{spa.first_level}-{spa.last_level}", len(won), losses.total(), len(won - losses.keys()),
                     1 + max(losses.values(), default=0), trouble)
    return row, not trouble


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("spas", type=int, nargs="*", help="which, from 0; all when left out")
    parser.add_argument("--driver", type=Path, default=ROOT / "build/release/spa-drive")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()

    print(ROW.format("spa", "levels", "wins", "losses", "at first try", "most attempts", ""))
    all_won = True
    with ThreadPoolExecutor(options.jobs) as pool:
        for row, succeeded in pool.map(lambda spa: play(options.driver, spa), [SPAS[index] for index in options.spas] or SPAS):
            print(row, flush=True)
            all_won &= succeeded
    sys.exit(not all_won)


if __name__ == "__main__":
    main()

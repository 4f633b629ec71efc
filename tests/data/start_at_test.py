"""start_at_test.py SPA_DRIVE: the driver's start-at replaces a save that the data folder already holds, so that the
player is where a new folder would put them, with nothing of the older progress."""
import json
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[1] / 'support'))
from build_speed import allowing  # noqa: E402

START = 'start-at 12\nuntil playButton\nexpect Chest2/Label "4/8"\nrecord\n'
# Whatever stamps the clock differs between two runs; the rest must not.
CLOCK = ('lastPlayedTime', 'lastPausedTimeStamp', 'firstStartTime', 'FirstPlayTime', 'InfiniteEnergy')


def play(driver, folder, script, said=None):
    command = [driver, '--data', folder, '-']
    run = subprocess.run(command, input=script, capture_output=True, text=True, check=True, timeout=allowing(600))
    if said is not None:
        said.append(run.stderr)
    return [json.loads(line) for line in run.stdout.splitlines() if line.startswith('{') and line.endswith('}')]


def without_clock(value):
    if isinstance(value, dict):
        return {key: without_clock(item) for key, item in value.items() if key not in CLOCK}
    if isinstance(value, list):
        return [without_clock(item) for item in value]
    return value


def main(driver):
    with tempfile.TemporaryDirectory() as fresh, tempfile.TemporaryDirectory() as used:
        expected = play(driver, fresh, START)[-1]
        # Further on, with more keys, chests, coins and upgrades than level 12 allows.
        play(driver, used, 'start-at 40\nuntil playButton\n')
        said = []
        replaced = play(driver, used, START, said)[-1]
        for part in ('Progress', 'Currencies', 'Tutorial'):
            assert without_clock(replaced[part]) == without_clock(expected[part]), f'{part} kept some of the older save'
        # Nothing of the older save is left beside the new one, so its start finds no damaged save to tell of.
        assert 'Nothing of the save could be read' not in said[0], f'the older save was left in part:\n{said[0][-2000:]}'


if __name__ == '__main__':
    main(*sys.argv[1:])

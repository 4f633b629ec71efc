"""start_at_test.py SPA_DRIVE: the driver's start-at replaces a save that the data folder already holds, so that the
player is where a new folder would put them, with nothing of the older progress."""
import json
import subprocess
import sys
import tempfile

START = 'start-at 12\nuntil playButton\nexpect Chest2/Label "4/8"\nrecord\n'
# Whatever stamps the clock differs between two runs; the rest must not.
CLOCK = ('lastPlayedTime', 'lastPausedTimeStamp', 'firstStartTime', 'FirstPlayTime', 'InfiniteEnergy')


def play(driver, folder, script):
    command = [driver, '--data', folder, '-']
    output = subprocess.run(command, input=script, stdout=subprocess.PIPE, text=True, check=True, timeout=600).stdout
    return [json.loads(line) for line in output.splitlines() if line.startswith('{') and line.endswith('}')]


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
        replaced = play(driver, used, START)[-1]
        for part in ('Progress', 'Currencies', 'Tutorial'):
            assert without_clock(replaced[part]) == without_clock(expected[part]), f'{part} kept some of the older save'


if __name__ == '__main__':
    main(*sys.argv[1:])

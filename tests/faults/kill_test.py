"""kill_test.py SPA_DRIVE [KILLS]: kills the playing game at random moments, and checks what the next start finds."""
import json
import random
import subprocess
import sys
import tempfile
import time

KILLS_PER_PLAYER = 20
LONGEST_LIFE_SECONDS = 3


def records_in(output):
    return [json.loads(line) for line in output.splitlines() if line.startswith('{') and line.endswith('}')]


def level_of(record):
    # One past the levels won in a row, as the saga counts; the record's own high mark only grows on a merge.
    levels = record['Progress']['Levels'] + [0]
    return levels.index(0) + 1


class Player:
    def __init__(self, driver, folder):
        self.command = [driver, '--data', folder, '-']
        self.known = None  # The latest record that the game has shown to be saved.

    def play_until_killed(self, seconds):
        level = level_of(self.known) if self.known else 1
        script = ''.join(f'play-to {level + step}\nrecord\n' for step in range(1, 30))
        with tempfile.TemporaryFile('w+') as output:
            game = subprocess.Popen(self.command, stdin=subprocess.PIPE, stdout=output, text=True)
            game.stdin.write(script)
            game.stdin.close()
            time.sleep(seconds)
            assert game.poll() in (None, 0), 'the game failed by itself'
            game.kill()
            game.wait()
            output.seek(0)
            self.known = (records_in(output.read()) or [self.known])[-1]

    def check_next_start(self):
        script = 'wait 30\nrecord\nrestart\nwait 30\nrecord\n'
        output = subprocess.run(self.command, input=script, stdout=subprocess.PIPE, text=True, check=True).stdout
        first, second = records_in(output)
        if self.known:
            # A level may have been won after the last record was printed.
            assert level_of(first) - level_of(self.known) in (0, 1), 'progress was lost, or made up'
        assert level_of(second) == level_of(first), 'a start changed the progress'
        # Closing the game mid-level costs the life at stake, and a start changes nothing else.
        expected = dict(first['Currencies'])
        if first['Progress']['LifeAtStake'] and expected['Energy'] > 0:
            expected['Energy'] -= 1
        assert second['Currencies'] == expected, 'a start granted or took something'
        self.known = second


def main(driver, kills='4'):
    chance = random.Random(1)
    for done in range(0, int(kills), KILLS_PER_PLAYER):
        with tempfile.TemporaryDirectory() as folder:
            player = Player(driver, folder)
            for _ in range(min(KILLS_PER_PLAYER, int(kills) - done)):
                # Squared, so that start-ups and their downloads get their share.
                player.play_until_killed(chance.random() ** 2 * LONGEST_LIFE_SECONDS)
                player.check_next_start()
    print(f'{kills} kills survived')


if __name__ == '__main__':
    main(*sys.argv[1:])

"""cloud_save_test.py SPA_SERVER SPA_DRIVE: a second device that signs in to the same games-service account is offered
the first one's progress over real sockets, and keeps it once it has taken it."""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[1] / 'support'))
from served_games import play, served  # noqa: E402


def records_in(output):
    return [json.loads(line) for line in output.splitlines() if line.startswith('{') and line.endswith('}')]


def main(server, driver):
    with served(server) as (scratch, url):
        # The first device signs in at level 12, which finds no cloud save and so uploads its own.
        play(driver, scratch / 'first', url, 'start-at 12\ntap settingsButton\ntap connectButton\n'
             'until-gone "Sign in"\nwait 5\n')

        second = play(driver, scratch / 'second', url, '\n'.join([
            'start-at 7', 'tap settingsButton', 'tap connectButton',
            'until LoadDataPopup', 'expect LoadDataPopup "Level 7"', 'expect LoadDataPopup "Level 12"',
            'tap serverButton', 'until-gone LoadDataPopup', 'restart', 'wait 3', 'record', '']))
        level = records_in(second)[-1]['Progress']['MaxUnlockedLevel']
        assert level == 12, f'the second device is at level {level}'
    print('the cloud save reached the second device')


if __name__ == '__main__':
    main(*sys.argv[1:])

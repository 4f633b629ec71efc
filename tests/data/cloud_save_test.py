"""cloud_save_test.py SPA_SERVER SPA_DRIVE: a second device that signs in to the same games-service account is offered
the first one's progress over real sockets, and keeps it once it has taken it."""
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path


def records_in(output):
    return [json.loads(line) for line in output.splitlines() if line.startswith('{') and line.endswith('}')]


def play(driver, folder, server_url, script):
    command = [driver, '--data', str(folder), '--server', server_url, '-']
    return subprocess.run(command, input=script, stdout=subprocess.PIPE, text=True, check=True, timeout=300).stdout


def main(server, driver):
    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        (scratch / 'server').mkdir()
        host = subprocess.Popen([server, '--data', str(scratch / 'server'), '--port', '0'], stdout=subprocess.PIPE,
                                text=True)
        try:
            url = re.search(r'--server (\S+)', host.stdout.readline())[1]
            # The first device signs in at level 12, which finds no cloud save and so uploads its own.
            play(driver, scratch / 'first', url, 'start-at 12\ntap settingsButton\ntap connectButton\n'
                 'until-gone "Sign in"\nwait 5\n')

            second = play(driver, scratch / 'second', url, '\n'.join([
                'start-at 7', 'tap settingsButton', 'tap connectButton',
                'until LoadDataPopup', 'expect LoadDataPopup "Level 7"', 'expect LoadDataPopup "Level 12"',
                'tap serverButton', 'until-gone LoadDataPopup', 'restart', 'wait 3', 'record', '']))
            level = records_in(second)[-1]['Progress']['MaxUnlockedLevel']
            assert level == 12, f'the second device is at level {level}'
        finally:
            host.terminate()
            host.wait()
    print('the cloud save reached the second device')


if __name__ == '__main__':
    main(*sys.argv[1:])

"""Games that the driver plays beside a spa-server of their own on loopback, for the tests of what reaches another
device or another player: the server keeps its data in a scratch folder that goes when the test ends."""
import base64
import contextlib
import json
import re
import sqlite3
import subprocess
import tempfile
import urllib.error
import urllib.request
from pathlib import Path

SETTINGS = json.loads((Path(__file__).parents[2] / 'settings' / 'default.json').read_text())
KEYS = SETTINGS['servers']['Production']


@contextlib.contextmanager
def served(server):
    """Yields a scratch folder for the games' data and the address the server listens on."""
    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        (scratch / 'server').mkdir()
        host = subprocess.Popen([server, '--data', str(scratch / 'server'), '--port', '0'], stdout=subprocess.PIPE,
                                text=True)
        try:
            yield scratch, re.search(r'--server (\S+)', host.stdout.readline())[1]
        finally:
            host.terminate()
            host.wait()


def play(driver, folder, server_url, script, *options):
    """Plays the script on the game whose data is in that folder, and gives what the driver printed."""
    command = [driver, *options, '--data', str(folder), '--server', server_url, '-']
    return subprocess.run(command, input=script, stdout=subprocess.PIPE, text=True, check=True, timeout=600).stdout


class Client:
    """A caller of the server's HTTP calls, as any program could be: signed in with the keys that the game ships, or
    with whatever authorization it is given."""

    def __init__(self, url):
        self.url = url
        self.authorization = ''
        self.refresh_token = ''

    def call(self, name, body, authorization=None):
        request = urllib.request.Request(f'{self.url}/v2/{name}', data=json.dumps(body).encode(), method='POST',
                                         headers={'Authorization': self.authorization if authorization is None
                                                  else authorization})
        try:
            with urllib.request.urlopen(request, timeout=10) as answer:
                return answer.status, answer.read().decode()
        except urllib.error.HTTPError as refusal:
            return refusal.code, refusal.read().decode()

    @staticmethod
    def shipped_key():
        return 'Basic ' + base64.b64encode(KEYS['nakamaSocketKey'].encode()).decode()

    def sign_in(self, login, create=True):
        status, text = self.call('authenticate/device', {'id': login, 'create': create}, self.shipped_key())
        if status == 200:
            tokens = json.loads(text)
            self.authorization = 'Bearer ' + tokens['authToken']
            self.refresh_token = tokens['refreshToken']
        return status

    def sign_out(self):
        """Ends the session, as the game does when the player signs out."""
        return self.call('session/logout', {'refreshToken': self.refresh_token}, self.shipped_key())[0]

    def json(self, name, body):
        """The answer of a call that must succeed."""
        status, text = self.call(name, body)
        assert status == 200, f'{name}: {status} {text}'
        return json.loads(text)


def login_of(folder):
    """The login with which the game in that data folder signs in to the server."""
    with sqlite3.connect(folder / 'preferences.db') as store:
        return store.execute("SELECT value FROM entries WHERE key = 'authId'").fetchone()[0]

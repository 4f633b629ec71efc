"""Games that the driver plays beside a spa-server of their own on loopback, for the tests of what reaches another
device or another player: the server keeps its data in a scratch folder that goes when the test ends."""
import base64
import contextlib
import json
import os
import re
import socket
import sqlite3
import struct
import subprocess
import tempfile
import urllib.error
import urllib.request
from pathlib import Path

from build_speed import allowing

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
    return subprocess.run(command, input=script, stdout=subprocess.PIPE, text=True, check=True, timeout=allowing(600)).stdout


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


class Socket:
    """The server's socket as a client of its own opens it: calls in envelopes of text frames, each answered by one of
    the same id; what the server pushes meanwhile is kept aside."""

    def __init__(self, url, authorization):
        host, port = re.match(r'http://([^:/]+):(\d+)', url).groups()
        self.connection = socket.create_connection((host, int(port)), timeout=10)
        key = base64.b64encode(os.urandom(16)).decode()
        self.connection.sendall((f'GET /ws HTTP/1.1\r\nHost: {host}:{port}\r\nUpgrade: websocket\r\n'
                                 f'Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n'
                                 f'Authorization: {authorization}\r\n\r\n').encode())
        head = b''
        while b'\r\n\r\n' not in head:
            chunk = self.connection.recv(1)
            if not chunk:
                break
            head += chunk
        self.status = int(head.split(b' ')[1]) if head else 0
        self.calls = 0
        self.pushed = []

    def call(self, name, body):
        """The status and the body of the answer."""
        self.calls += 1
        self._send(json.dumps({'id': self.calls, 'name': name, 'body': json.dumps(body)}))
        while True:
            envelope = json.loads(self._receive())
            if envelope.get('id') == self.calls:
                return envelope.get('status', 200), envelope.get('body', '')
            self.pushed.append(envelope)

    def close(self):
        self.connection.close()

    def _send(self, text):
        data, mask = text.encode(), os.urandom(4)
        size = len(data)
        head = bytes([0x81]) + (bytes([0x80 | size]) if size < 126 else bytes([0x80 | 126]) + struct.pack('>H', size))
        self.connection.sendall(head + mask + bytes(byte ^ mask[at % 4] for at, byte in enumerate(data)))

    def _exactly(self, count):
        data = b''
        while len(data) < count:
            chunk = self.connection.recv(count - len(data))
            if not chunk:
                raise ConnectionError('the server closed the socket')
            data += chunk
        return data

    def _receive(self):
        first, second = self._exactly(2)
        size = second & 0x7F
        if size == 126:
            size = struct.unpack('>H', self._exactly(2))[0]
        elif size == 127:
            size = struct.unpack('>Q', self._exactly(8))[0]
        data = self._exactly(size)
        return data.decode() if first & 0x0F == 1 else self._receive()

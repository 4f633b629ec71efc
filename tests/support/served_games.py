"""Games that the driver plays beside a spa-server of their own on loopback, for the tests of what reaches another
device or another player: the server keeps its data in a scratch folder that goes when the test ends."""
import contextlib
import re
import subprocess
import tempfile
from pathlib import Path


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

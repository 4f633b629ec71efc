"""damaged_stores_test.py SPA_DRIVE: damages each store that the game keeps in its data folder, in the ways that a disk or
a careless hand would, and checks that the game starts every time, with the progress that could be read, and that a
message names what was damaged."""
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

PAGE = 4096
LEVEL = 12
COULD_NOT_READ = 'Part of your saved game could not be read. What could be read was kept.'


def records_in(output):
    return [json.loads(line) for line in output.splitlines() if line.startswith('{') and line.endswith('}')]


def play(driver, folder, script):
    run = subprocess.run([driver, '--data', str(folder), '-'], input=script, capture_output=True, text=True,
                         timeout=300)
    assert run.returncode == 0, f'the game did not start:\n{run.stdout[-2000:]}\n{run.stderr[-2000:]}'
    return run.stdout, run.stderr


def overwrite(file, offset, count):
    with open(file, 'r+b') as opened:
        opened.seek(offset)
        opened.write(b'\xab' * count)


def replace_with_folder(file):
    for suffix in ('', '-wal', '-shm'):
        Path(f'{file}{suffix}').unlink(missing_ok=True)
    file.mkdir()


def edit_save(folder, edit):
    with sqlite3.connect(folder / 'preferences.db') as store:
        text = store.execute("SELECT value FROM entries WHERE key = 'userData'").fetchone()[0]
        store.execute("UPDATE entries SET value = ? WHERE key = 'userData'", (edit(text),))


def index_root(folder):
    with sqlite3.connect(folder / 'preferences.db') as store:
        return store.execute("SELECT rootpage FROM sqlite_master WHERE type = 'index'").fetchone()[0]


# What each case does to the folder, the level that the game must start at, and what its messages must say.
CASES = {
    'the index of preferences.db': (lambda f: overwrite(f / 'preferences.db', (index_root(f) - 1) * PAGE, PAGE), LEVEL,
                                     ['preferences.db is damaged and was kept as preferences.db.damaged']),
    'the first page of preferences.db': (lambda f: overwrite(f / 'preferences.db', 0, PAGE), 1,
                                         ['preferences.db is damaged and was kept as preferences.db.damaged; 0 values']),
    'preferences.db as a folder': (lambda f: replace_with_folder(f / 'preferences.db'), 1,
                                   ['preferences.db is not a file; it is kept as preferences.db.damaged']),
    'random device.db': (lambda f: (f / 'device.db').write_bytes(os.urandom(3 * PAGE)), LEVEL,
                         ['device.db is damaged and was kept as device.db.damaged']),
    'device.db as a folder': (lambda f: replace_with_folder(f / 'device.db'), LEVEL,
                              ['device.db is not a file; it is kept as device.db.damaged']),
    'random server.sqlite': (lambda f: (f / 'server.sqlite').write_bytes(os.urandom(8 * PAGE)), LEVEL,
                             ['server.sqlite is damaged', 'kept as server.sqlite.damaged and the server starts afresh']),
    'truncated server.sqlite': (lambda f: os.truncate(f / 'server.sqlite', 3 * PAGE), LEVEL,
                                ['server.sqlite is damaged', 'the server starts afresh']),
    'server.sqlite as a folder': (lambda f: replace_with_folder(f / 'server.sqlite'), LEVEL,
                                  ['server.sqlite is not a file; it is kept as server.sqlite.damaged']),
    'a field of the wrong type': (lambda f: edit_save(f, lambda t: t.replace('"Gems":', '"Gems":"many","_":', 1)),
                                  LEVEL, ['could not be read and start anew', COULD_NOT_READ]),
    'a save cut in half': (lambda f: edit_save(f, lambda t: t[:len(t) // 2]), LEVEL,
                           ['going on with the copy last read whole', COULD_NOT_READ]),
    'a save of null': (lambda f: edit_save(f, lambda t: 'null'), LEVEL,
                       ['going on with the copy last read whole', COULD_NOT_READ]),
    'an empty save record': (lambda f: edit_save(f, lambda t: '{}'), LEVEL,
                             ['going on with the copy last read whole', COULD_NOT_READ]),
}


def check(driver, pristine, scratch, name):
    damage, level, said = CASES[name]
    folder = scratch / name.replace(' ', '_')
    shutil.copytree(pristine, folder)
    damage(folder)
    # The player is told in a notice on the screen, and support finds the rest in the log.
    told = COULD_NOT_READ in said
    output, errors = play(driver, folder, f'until "{COULD_NOT_READ}"\nrecord\n' if told else 'wait 3\nrecord\n')
    record = records_in(output)[-1]
    found = record['Progress']['MaxUnlockedLevel']
    assert found == level, f'{name}: the game started at level {found}, not {level}'
    for words in (words for words in said if words != COULD_NOT_READ):
        assert words in errors, f'{name}: nothing said "{words}":\n{errors[-3000:]}'
    return name


def main(driver):
    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        pristine = scratch / 'pristine'
        play(driver, pristine, f'start-at {LEVEL}\nwait 3\n')
        # A second start reads the save whole, and so keeps its copy.
        play(driver, pristine, 'wait 3\n')
        with ThreadPoolExecutor(4) as pool:
            for name in pool.map(lambda case: check(driver, pristine, scratch, case), CASES):
                print(f'{name}: the game started')
    print(f'{len(CASES)} damaged stores survived')


if __name__ == '__main__':
    main(*sys.argv[1:])

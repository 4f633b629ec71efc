"""deletion_kill_test.py SPA_SERVER SPA_DRIVE [NAME...]: kills the game at every step of a deletion of the account, and of a
sign-out that wipes the device, also while another program holds the store so that the wipe cannot empty it and
renames its file instead, from a few steps before the first write that forgets the save to past the end of the
deletion's taps, and checks that a save once gone never comes back: not at the next start, not from the copy beside the
store once the store is lost too, and not in the choice of progress that a sign-in on a new start then offers. Then
deletes the account on a full file system, where it must hold as well. A sign-out and a deletion of the account while
another program holds the store in a folder that takes no rename, where the device can carry neither out, are killed
at every step to past the end of their taps: no kill may find the save gone, either file without it, or the device
signed out.

A kill before the deletion's first write leaves the save whole, as the deletion had not been asked; every kill from
the first one that finds the save gone must find it gone too, and so must every kill after which either file has let the
save go, and every kill after which the device was signed out of the games service. The save was once found damaged,
so that the files kept aside then stand beside the store; once a start finds it gone, no file of the data folder holds
any of it, and a kill that left the store under its deleted name finds it gone just the same with that file removed,
as a player may remove a file they do not know. The full file system is a small
tmpfs of the test's own, mounted in a user and mount namespace as `full_disk_test.py` does; where the system allows
none, that part is skipped."""
import hashlib
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from contextlib import closing
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

from full_disk_test import INSIDE, Game, fill, mount_small_disk
from kill_harness import PLAYERS, ScratchCopies, kill_at, play, records, run, stored

sys.path.insert(0, str(Path(__file__).parents[1] / 'support'))
from served_games import play as served_play, served  # noqa: E402

LEVEL = 30
SIGN_IN = 'tap settingsButton\nuntil Settings\ntap connectButton\nuntil-gone "Sign in"\nwait 5\n'
CHOICE_OF_PROGRESS = 'Choose Your Progress'
# How many steps before the first kill that finds the save gone are swept.
LEAD = 4
# The new account's login and sessions, which the server makes afresh in each run.
MADE_IN_EACH_RUN = {'authId', 'deviceId', 'nakamaIdFromDeviceId', 'nakamaSession', 'nakamaSessionRefresh',
                    'satoriSession', 'satoriSessionRefresh'}
# Too little for a new log to be given its room, enough to start on.
ROOM_LEFT_MB = 3
# What the game logs when a write of the deletion meets the full disk, by what failed. Which of them a run meets
# depends on how full each file's log is; the deletion must hold either way.
FULL_DISK_FAULTS = {
    'the copy could not be written': 'Could not keep the copy of the save',
    'the store could not be emptied': 'their files were removed instead',
}


# What the player is told where the device can neither empty nor rename its store.
NOTHING_CHANGED = 'This device could not remove your data, so nothing was changed. Please try again later.'


@dataclass(frozen=True)
class Deletion:
    name: str
    # The taps that delete, across which the kills fall.
    taps: str
    # Whether the account is gone from the server too, so that a sign-in must not offer its save.
    on_the_server: bool
    # What keeps the store from being emptied, from just before the taps: the store is then deleted by renaming its
    # file, and the rename and each removal after it are steps too.
    hindrance: str = ''
    # Whether the device cannot carry the deletion out at all, neither emptying the store nor renaming it: nothing is
    # then deleted, and no kill may find the save gone or the device signed out.
    kept: bool = False


DELETIONS = [
    Deletion('deleting the account',
             'tap settingsButton\nuntil Settings\ntap deleteAccountButton\ntap yesButton\ntap yesButton\n'
             'until "Account Deleted"\ntap yesButton\nuntil ForceQuitPopup\n', True),
    Deletion('signing out, which wipes the device',
             'tap settingsButton\nuntil Settings\ntap connectButton\nuntil GenericPopup\ntap yesButton\n'
             'until ForceQuitPopup\n', False),
    Deletion('signing out while another program holds the store',
             'tap settingsButton\nuntil Settings\ntap connectButton\nuntil GenericPopup\ntap yesButton\n'
             'until ForceQuitPopup\n', False, 'hold-store\n'),
    Deletion('signing out while another program holds the store in a folder that takes no rename',
             'tap settingsButton\nuntil Settings\ntap connectButton\nuntil GenericPopup\ntap yesButton\n'
             f'until "{NOTHING_CHANGED}"\n', False, 'hold-store\nfreeze-folder\n', kept=True),
    Deletion('deleting the account while another program holds the store in a folder that takes no rename',
             'tap settingsButton\nuntil Settings\ntap deleteAccountButton\ntap yesButton\ntap yesButton\n'
             f'until "{NOTHING_CHANGED}"\n', True, 'hold-store\nfreeze-folder\n', kept=True),
]
# What the game logs when it deletes a store that it could not empty.
REMOVED_INSTEAD = 'their files were removed instead'

# The lobby as the player left it, signed in to the games service, whose account holds this save.
REACH = 'until playButton\nwait 2\n'


def level_at_start(driver, folder):
    return records(play_run(driver, folder, 'wait 5\nrecord\n'))[-1]['Progress']['MaxUnlockedLevel']


def play_run(driver, folder, script):
    done = run(driver, folder, script)
    assert done.returncode == 0, f'the game failed:\n{done.stdout[-1500:]}\n{done.stderr[-1500:]}'
    return done.stdout


def thaw(folder):
    """Makes a folder that the driver's `freeze-folder` left read-only writable again."""
    subprocess.run(['chattr', '-i', str(folder)], capture_output=True)
    os.chmod(folder, 0o700)


def lose_the_store(folder):
    for file in Path(folder).glob('preferences.db*'):
        file.unlink()


def forgotten_by(folder):
    """The files that no longer hold the save that was played: a deletion has begun there. A copy renamed aside beside
    a store that still stands has let nothing go: the deletion stopped before its moment, and a start puts it back."""
    files = []
    for name in ('preferences.db', 'preferences.copy.db'):
        path = Path(folder) / name
        aside = Path(folder) / f'{name}.deleted'
        if not path.exists() and aside.exists() and (Path(folder) / 'preferences.db').exists():
            path = aside
        if not path.exists():
            files.append(name)
            continue
        with closing(sqlite3.connect(f'file:{path}?mode=ro', uri=True)) as store:
            row = store.execute("SELECT value FROM entries WHERE key = 'userData'").fetchone()
        if row is None or json.loads(row[0])['Progress']['MaxUnlockedLevel'] < LEVEL:
            files.append(name)
    return files


# The stand-in game server keeps its own data in the data folder, as a real one keeps the account's on a machine of its
# own: the device's deletion does not reach it.
THE_SERVERS = 'server.sqlite'


def holding_the_save(folder):
    """The files of the data folder that hold any of the save that was played."""
    played = f'"MaxUnlockedLevel":{LEVEL}'.encode()
    return sorted(str(file.relative_to(folder)) for file in Path(folder).rglob('*')
                  if file.is_file() and not file.name.startswith(THE_SERVERS) and played in file.read_bytes())


def damaged_once(folder):
    """Garbage over the first page of the store and of its copy, which costs nothing of the save: the next start keeps
    both files aside and reads the save whole past it."""
    for name in ('preferences.db', 'preferences.copy.db'):
        with open(Path(folder) / name, 'r+b') as file:
            file.write(b'\xab' * 4096)


def signed_out(folder):
    """Whether the device has let the games service's sign-in go: the id that the preferences keep for it is empty, or
    the device's own sign-in is gone."""
    path = Path(folder) / 'preferences.db'
    if path.exists():
        with closing(sqlite3.connect(f'file:{path}?mode=ro', uri=True)) as store:
            row = store.execute("SELECT value FROM entries WHERE key = 'platformServiceId'").fetchone()
        if row is not None and row[0] == '':
            return True
    with closing(sqlite3.connect(f'file:{Path(folder) / "device.db"}?mode=ro', uri=True)) as device:
        return device.execute("SELECT 1 FROM entries WHERE key = 'gamesService/signedIn'").fetchone() is None


def disk_state(folder):
    """What the device's stores hold, so that the many kills between two writes, which leave the same, are checked
    once. A login that the server made anew in each run counts by its presence alone."""
    # The files themselves too: a deletion that renamed the store removes the rest one file at a time.
    held = [sorted(file.name for file in Path(folder).glob('preferences*'))]
    for name in ('preferences.db', 'preferences.copy.db', 'device.db'):
        if (Path(folder) / name).exists():
            with closing(sqlite3.connect(f'file:{Path(folder) / name}?mode=ro', uri=True)) as store:
                held.append(sorted((key, key if key in MADE_IN_EACH_RUN else value)
                                   for key, value in store.execute('SELECT key, value FROM entries')))
    return hashlib.sha256(repr(held).encode()).hexdigest()


class Sweep(ScratchCopies):
    def __init__(self, driver, scratch, deletion):
        super().__init__(driver, scratch, deletion.name)
        self.deletion, self.verdicts = deletion, {}
        self.reach = REACH + deletion.hindrance

    def killed_at(self, steps):
        folder = self.copy()
        kill_at(self.driver, folder, self.reach, steps, self.deletion.taps)
        # A driver killed while it kept the folder read-only leaves it so.
        thaw(folder)
        return folder

    def prepare(self):
        setup = self.root / 'setup'
        play(self.driver, setup, f'start-at {LEVEL}\nuntil playButton\nwait 2\n{SIGN_IN}')
        damaged_once(setup)
        play(self.driver, setup, REACH)
        kept = holding_the_save(setup)
        assert {'preferences.db.damaged', 'preferences.copy.db.damaged'} <= set(kept), f'nothing was kept aside: {kept}'
        done = self.copy()
        said = run(self.driver, done, self.reach + self.deletion.taps).stderr
        thaw(done)
        if self.deletion.kept:
            assert level_at_start(self.driver, done) == LEVEL, f'{self.deletion.name}: the save was deleted'
            assert not signed_out(done), f'{self.deletion.name}: the device was signed out'
            return
        assert level_at_start(self.driver, done) < LEVEL, f'{self.deletion.name}: nothing was deleted'
        if self.deletion.hindrance:
            assert REMOVED_INSTEAD in said, f'{self.deletion.name}: the store was emptied after all:\n{said[-1500:]}'
            assert 'full disk' not in said, f'{self.deletion.name}: the log spoke of a full disk:\n{said[-1500:]}'

    def gone_after(self, steps):
        return level_at_start(self.driver, self.killed_at(steps)) < LEVEL

    def done_after(self, steps):
        """Whether the taps of the deletion had all been made before a kill at that step."""
        folder = self.copy()
        records_seen = kill_at(self.driver, folder, self.reach, steps, self.deletion.taps + 'record\n')
        thaw(folder)
        return any('Progress' in record for record in records_seen)

    def moments(self):
        """Every step from a few before the first kill that finds the save gone to past the end of the deletion; for
        a deletion that the device cannot carry out, every step from the first to past the end of its taps."""
        self.prepare()
        if self.deletion.kept:
            return 0, range(0, first_moment(self.done_after, 0) + 3)
        first = first_moment(self.gone_after, 0)
        return first, range(max(0, first - LEAD), first_moment(self.done_after, first) + 3)

    def kill(self, steps):
        """Whether the save was gone after a kill at that step; checks that it then stays gone."""
        folder = self.killed_at(steps)
        state = disk_state(folder)
        with self.lock:
            if state in self.verdicts:
                return self.verdicts[state]
        where = f'{self.deletion.name}, killed {steps} steps in'
        marked = folder / 'preferences.db.deleted'
        if marked.exists():
            unmarked = folder.with_name(f'{folder.name}-unmarked')
            shutil.copytree(folder, unmarked)
            (unmarked / marked.name).unlink()
            assert level_at_start(self.driver, unmarked) < LEVEL, \
                f'{where}: with {marked.name} removed, the start read the save'
            held = holding_the_save(unmarked)
            assert not held, f'{where}: with {marked.name} removed, {", ".join(held)} still held the save'
        forgotten = forgotten_by(folder)
        out = signed_out(folder)
        gone = level_at_start(self.driver, folder) < LEVEL
        if self.deletion.kept:
            assert not gone and not forgotten and not out, \
                f'{where}: a deletion that the device could not carry out deleted {forgotten} or signed out ({out})'
        # A device signed out that kept the save would offer it to the next account signed into.
        assert gone or not out, f'{where}: the device was signed out, and the start found the save'
        # Once either file has let the save go, the deletion has begun, and no start may find the save again.
        assert gone or not forgotten, f'{where}: {" and ".join(forgotten)} forgot the save, and the start brought it back'
        if gone:
            held = holding_the_save(folder)
            assert not held, f'{where}: {", ".join(held)} still held the save after the start'
            assert level_at_start(self.driver, folder) < LEVEL, f'{where}: the save came back at the second start'
            lose_the_store(folder)
            assert level_at_start(self.driver, folder) < LEVEL, f'{where}: the save came back from the copy'
            if self.deletion.on_the_server:
                printed = play_run(self.driver, folder, f'start-at 8\nuntil playButton\nwait 2\n{SIGN_IN}tree\n')
                assert CHOICE_OF_PROGRESS not in printed, f'{where}: a sign-in offered the deleted save'
        with self.lock:
            self.verdicts[state] = gone
        return gone


def first_moment(holds_after, early):
    """The first step past `early` at which a kill finds it holds."""
    late = early + 16
    while not holds_after(late):
        early, late = late, late * 2
        assert late < 100_000, 'no kill found it'
    while late - early > 1:
        middle = (early + late) // 2
        early, late = (early, middle) if holds_after(middle) else (middle, late)
    return late


def sweep(driver, scratch, deletions):
    sweeps = [Sweep(driver, scratch, deletion) for deletion in deletions]
    with ThreadPoolExecutor(PLAYERS) as pool:
        moments = list(pool.map(Sweep.moments, sweeps))
        jobs = [(each, steps) for each, (_, steps_of) in zip(sweeps, moments) for steps in steps_of]
        gone = list(pool.map(lambda job: job[0].kill(job[1]), jobs))
    for each, (first, steps_of) in zip(sweeps, moments):
        states = {steps: state for (job, steps), state in zip(jobs, gone) if job is each}
        if each.deletion.kept:
            print(f'{len(states)} kills across {each.deletion.name}, to past its end: the save and the sign-in stayed')
            continue
        came_back = [steps for steps, state in states.items() if not state and steps >= first]
        assert not came_back, f'{each.deletion.name}: the save came back after kills at steps {came_back}'
        assert not all(states.values()), f'{each.deletion.name}: no kill fell before the deletion'
        print(f'{len(states)} kills across {each.deletion.name}, to past its end, leaving {len(each.verdicts)} '
              f'different disks; from step {first} on, the save stayed gone')


def on_a_full_disk(server, driver):
    """Deletes the account in a game that plays on while its disk fills, then starts again once there is room. The
    server keeps its data on another disk, as a real one does, so that it can delete the account.

    The store's log keeps its room from start to start; the copy's was lost, and the start before the deletion found
    too little room to give its new log the same, so that the copy's writes fail where the store's may still pass."""
    with served(server) as (_, url), tempfile.TemporaryDirectory() as scratch:
        disk = Path(scratch)
        mount_small_disk(disk)
        folder = disk / 'data'
        level_at_start = lambda: records(served_play(driver, folder, url, 'wait 5\nrecord\n'))[-1]['Progress'][
            'MaxUnlockedLevel']
        try:
            served_play(driver, folder, url, f'start-at {LEVEL}\nuntil playButton\nwait 2\n{SIGN_IN}')
            for file in folder.glob('preferences.copy.db*'):
                file.unlink()
            fill(disk, ROOM_LEFT_MB)
            login = stored(folder, 'authId')
            game = Game(driver, folder, '--server', url)
            try:
                game.run(REACH)
                filler = fill(disk)
                game.run(DELETIONS[0].taps)
                game.end()
            finally:
                game.stop()
            said = game.process.stderr.read()
            failed = [fault for fault, line in FULL_DISK_FAULTS.items() if line in said]
            assert failed, f'every write of the deletion found room on the full disk:\n{said}'
            assert stored(folder, 'authId') != login, "the deleted account's login was kept on the full disk"
            filler.unlink()
            assert level_at_start() < LEVEL, 'the save deleted on a full disk came back'
            lose_the_store(folder)
            assert level_at_start() < LEVEL, 'the copy kept the save deleted on a full disk'
        finally:
            subprocess.run(['umount', str(disk)])
    print(f'the account deleted on a full disk, where {" and ".join(failed)}, stays deleted')


def main(server, driver, *names):
    if os.environ.get(INSIDE):
        return on_a_full_disk(server, driver)
    with tempfile.TemporaryDirectory() as scratch:
        sweep(driver, scratch, [each for each in DELETIONS if not names or each.name in names])
    if names:
        return
    # The file system is mounted as the root of a user namespace with a mount namespace of its own.
    command = ['unshare', '--user', '--map-root-user', '--mount']
    if subprocess.run([*command, 'true'], capture_output=True).returncode != 0:
        print('not tried on a full disk: this system lets no user and mount namespace be made')
        return
    subprocess.run([*command, sys.executable, __file__, server, driver], env=dict(os.environ, **{INSIDE: '1'}),
                   check=True)


if __name__ == '__main__':
    main(*sys.argv[1:])

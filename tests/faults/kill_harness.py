"""What the kill tests share: playing the driver on a data folder, killing it a number of steps into a script, reading
what the stores hold afterwards, and finding the steps around the moment a grant reaches the disk.

A step is the start of a frame or a write asked of the game's stores. On virtual time the steps of a script come in the
same order in every run, so a moment found once holds for every later run of the same script on the same data.

A grant is swept as a `Flow`: the way from the game's start to the grant, the taps that grant, and what to read
from the save to tell whether it was granted, whether it was marked as claimed and what it charged. The sweep kills the
game at moments around the first one at which anything of it reaches the disk, on a copy of the set-up each, and finds
after every kill that the three agree."""
import itertools
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing, contextmanager
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Optional

sys.path.insert(0, str(Path(__file__).parents[1] / 'support'))
from build_speed import allowing  # noqa: E402
from save_digest import write_record  # noqa: E402

KILLED = -9
# The driver's status once it has closed the game as a window is closed.
CLOSED = 3
PLAYERS = 4
# The store takes some four seconds to come up and report again the orders that an earlier run left.
SETTLE = 'wait 8\nrecord\n'


def run(driver, folder, script, settings=None):
    """Plays the script on that data folder, with the settings of that file if one is named. The game is given a
    temporary folder of its own, which it must leave as it found it however it ends, killed as well: a kill test kills
    it hundreds of times a run."""
    laid_over = ['--settings', str(settings)] if settings else []
    with tempfile.TemporaryDirectory() as own_temporary:
        done = subprocess.run([driver, '--data', str(folder), *laid_over, '-'], input=script, capture_output=True,
                              text=True, timeout=allowing(300), env=dict(os.environ, TMPDIR=own_temporary))
        left = sorted(entry.name for entry in Path(own_temporary).iterdir())
        assert not left, f'the game left {left} in the temporary folder'
    return done


def records(output):
    return [json.loads(line) for line in output.splitlines() if line.startswith('{')]


def play(driver, folder, script, settings=None):
    done = run(driver, folder, script, settings)
    assert done.returncode == 0, f'the game failed:\n{done.stdout[-1500:]}\n{done.stderr[-1500:]}'
    return records(done.stdout)


def kill_at(driver, folder, before, steps, then=''):
    """Runs the script, then kills the game so many steps later, playing on meanwhile. Returns what it printed."""
    done = run(driver, folder, f'{before}kill-at-step {steps}\n{then}wait 60\n')
    assert done.returncode == KILLED, f'the game was not killed at step {steps}:\n{done.stderr[-1500:]}'
    return records(done.stdout)


def close_at(driver, folder, before, steps, then=''):
    """Runs the script, then closes the game so many steps later as a closed window or a SIGTERM would, playing on
    meanwhile. Returns what it printed."""
    done = run(driver, folder, f'{before}close-at-step {steps}\n{then}wait 60\n')
    assert done.returncode == CLOSED, f'the game was not closed at step {steps}:\n{done.stderr[-1500:]}'
    return records(done.stdout)


def background_at(driver, folder, before, steps, then=''):
    """Runs the script, then sends the game to the background so many steps later, as a minimised window, and kills it
    there without another frame, as a phone ends a game in the background. Returns what it printed."""
    done = run(driver, folder, f'{before}kill-in-background-at-step {steps}\n{then}wait 60\n')
    assert done.returncode == KILLED, f'the game was not ended in the background at step {steps}:\n{done.stderr[-1500:]}'
    return records(done.stdout)


def stored(folder, key, file='preferences.db'):
    # Closed at once: a connection left to the collector takes the write-ahead log away while a copy is being made.
    if not (Path(folder) / file).exists():
        return None
    with closing(sqlite3.connect(Path(folder) / file)) as store:
        row = store.execute('SELECT value FROM entries WHERE key = ?', (key,)).fetchone()
    return row[0] if row else None


# The stand-in store keeps its own records in a file of its own, as a real store keeps them on its side.
STORE_RECORDS = 'store.db'


def save_on_disk(folder):
    return json.loads(stored(folder, 'userData'))


def copy_on_disk(folder):
    """The save as the copy beside the store holds it."""
    with closing(sqlite3.connect(Path(folder) / 'preferences.copy.db')) as store:
        row = store.execute("SELECT value FROM entries WHERE key = 'userData'").fetchone()
    return json.loads(row[0]) if row else None


def garbage_over(folder, part, file='preferences.db'):
    """Writes garbage over the value of one part of the save in the store, or in the file named, as a broken sector
    would."""
    with closing(sqlite3.connect(Path(folder) / file)) as store, store:
        text = store.execute("SELECT value FROM entries WHERE key = 'userData'").fetchone()[0]
        start = text.index(f'"{part}":') + len(part) + 3
        _, end = json.JSONDecoder().raw_decode(text, start)
        damaged = text[:start].encode() + b'\xab' * len(text[start:end].encode()) + text[end:].encode()
        store.execute("UPDATE entries SET value = CAST(? AS TEXT) WHERE key = 'userData'", (damaged,))


def write_save(folder, save):
    """Gives the store's save what the edit made of it, as the game writes a save, so that it reads whole."""
    write_record(Path(folder) / 'preferences.db', json.dumps(save))


def gems_on_disk(folder):
    return save_on_disk(folder)['Currencies']['Gems']


def orders_paid(folder):
    """The orders that the store has charged: those it still reports, and those that the game has confirmed."""
    pending = {order['transactionId'] for order in orders_pending(folder)}
    confirmed = set(json.loads(stored(folder, 'receivedTransactions') or '{}').get('data', []))
    return len(pending | confirmed)


def orders_pending(folder):
    return json.loads(stored(folder, 'store.pendingOrders', STORE_RECORDS) or '[]')


def orders_deferred(folder):
    """The orders that await a parent's approval in the stand-in store."""
    return json.loads(stored(folder, 'store.deferredOrders', STORE_RECORDS) or '[]')


def notes_kept(folder, book='store'):
    """The grant notes still kept in that book: once the store has been told, none."""
    return json.loads(stored(folder, 'grantNotes') or '{}').get(book, [])


def first_granting_moment(granted_after, early=0):
    """The first step past `early` before which a kill finds the grant on disk."""
    gap = 16
    late = early + gap
    while not granted_after(late):
        gap *= 2
        early, late = late, late + gap
        assert late < 100_000, 'nothing was granted'
    while late - early > 1:
        middle = (early + late) // 2
        early, late = (early, middle) if granted_after(middle) else (middle, late)
    return late


def moments_around(moment, count):
    return [max(0, moment + index - count // 2) for index in range(count)]


# ---- A table of grants, each swept by itself.

@dataclass(frozen=True)
class Disk:
    """What a kill left: the save record, and the folder for what else the stores hold."""
    folder: Path
    save: dict


# Reads one number of the grant from the set-up's save and the save after a kill.
Reading = Callable[[Disk, Disk], int]


@dataclass(frozen=True)
class Flow:
    name: str
    # From the game's start to the tap that grants; a first line `start-at` spares it the lobby's queue of a later
    # start. What the save holds at its end is what the readings compare with.
    reach: str
    # The taps that grant, across which the kills fall.
    grant: str
    # How many times the grant's goods are on disk, and how many times its claim is marked there.
    granted: Reading
    marked: Reading
    # What it took, in the same count: gems, a free spin's time, or the store's paid orders.
    charged: Optional[Reading] = None
    # A store purchase is settled by the next start, which delivers an order that the store reports again.
    settles: bool = False
    kills: int = 8
    # A grant that takes its time, as a level's end does, is killed at every step from so many before the first of it
    # reaches the disk to a few past the moment all of it has, in place of `kills` moments around the first.
    lead: int = 0
    # After a kill that kept nothing, the grant is played again, and must then be paid once.
    replays: bool = False
    # The game is also closed at each moment, as a player closes its window, and must again keep all or nothing.
    closes: bool = False
    # A grant that acts out its end before its write, as a won level does, is also sent to the background at each moment
    # and killed there; it must then be whole on disk from so many steps before a kill first finds it, and at every
    # later step: a minimised window runs no frames, so an act left to run would never end.
    kept_in_background: int = 0
    # Played once on a fresh data folder, which each run of the flow then starts from.
    setup: str = 'wait 5\n'
    # Writes into the set-up's save what a player who played up to the grant would have, where no quick way of the
    # driver's leads there: the game starts on it as on any save that it wrote itself.
    edit: Optional[Callable[[dict], None]] = None
    # Parts of the save that are damaged after a kill between the store's write of the grant and its copy's, each on a
    # copy of what the kill left: no copy of the save that holds the grant is left, so the save before it must stand
    # whole, and the grant made again, by the way `again` from the lobby of a start, must be paid once.
    damaged: tuple = ()
    again: str = ''


def value(save, path):
    for step in path.split('/'):
        save = save[int(step)] if isinstance(save, list) else save.get(step)
        if save is None:
            return None
    return save


def changed(path):
    """Granted once when the value at that path of the save differs from the set-up's."""
    return lambda base, now: int(value(now.save, path) != value(base.save, path))


def grown(path, by):
    """Granted so many times as the value at that path grew by that amount."""
    return lambda base, now: ((value(now.save, path) or 0) - (value(base.save, path) or 0)) // by


def holds(path, item):
    """Marked when the list at that path holds the item, where the set-up's did not."""
    return lambda base, now: int(item in (value(now.save, path) or []) and item not in (value(base.save, path) or []))


def taken(path, by):
    """Charged so many times as the value at that path fell by that amount."""
    return lambda base, now: ((value(base.save, path) or 0) - (value(now.save, path) or 0)) // by


def shrunk(path, by):
    """Marked so many times as the list at that path lost that many entries."""
    return lambda base, now: (len(value(base.save, path) or []) - len(value(now.save, path) or [])) // by


def every(*readings):
    """The count on which all the readings agree, and -1 where they differ, which no grant matches."""
    def reading(base, now):
        counts = {each(base, now) for each in readings}
        return counts.pop() if len(counts) == 1 else -1
    return reading


def store_orders(base, now):
    return orders_paid(now.folder) - orders_paid(base.folder)


class ScratchCopies:
    """A case's folder in the scratch folder: its set-up once, and a copy of it, or of another run's folder, for each
    run. The lock is the sweep's, for what its runs note in parallel."""

    def __init__(self, driver, scratch, name):
        self.driver = driver
        self.root = Path(scratch) / name.replace(' ', '-').replace(',', '')
        self.copies = itertools.count()
        self.lock = threading.Lock()

    def copy(self, of=None):
        folder = self.root / f'run{next(self.copies)}'
        shutil.copytree(of or self.root / 'setup', folder)
        return folder


class Sweep(ScratchCopies):
    """Sweeps one flow in a scratch folder: sets it up once, finds its moment, then kills a copy at each moment."""

    def __init__(self, driver, scratch, flow):
        super().__init__(driver, scratch, flow.name)
        self.flow, self.left = flow, set()

    @contextmanager
    def killed_copy(self):
        """A copy of the set-up for one kill, gone once it is read: a sweep makes hundreds, each the size of a data
        folder with its downloaded content."""
        folder = self.copy()
        try:
            yield folder
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def read(self, folder):
        flow, now = self.flow, Disk(folder, save_on_disk(folder))
        return tuple(reading(self.base, now) if reading else 0
                     for reading in (flow.granted, flow.marked, flow.charged))

    def check(self, folder, moment, after, how='killed'):
        granted, marked, charged = self.read(folder)
        where = f'{self.flow.name}, {how} {moment} steps into the grant{after}'
        assert granted in (0, 1), f'{where}: granted {granted} times'
        assert marked == granted, f'{where}: granted {granted} times, marked {marked} times'
        if self.flow.charged and not (self.flow.settles and not after):
            assert charged == granted, f'{where}: granted {granted} times, charged {charged} times'
        return granted

    def prepare(self):
        play(self.driver, self.root / 'setup', self.flow.setup)
        if self.flow.edit:
            save = save_on_disk(self.root / 'setup')
            self.flow.edit(save)
            write_save(self.root / 'setup', save)
        reached = self.copy()
        play(self.driver, reached, f'{self.flow.reach}wait 1\n')
        self.base = Disk(reached, save_on_disk(reached))
        done = self.copy()
        play(self.driver, done, self.flow.reach + self.flow.grant + (SETTLE if self.flow.settles else 'wait 3\n'))
        assert self.check(done, 'no', '') == 1, f'{self.flow.name}: the grant made nothing'

    def granted_after(self, steps):
        with self.killed_copy() as folder:
            kill_at(self.driver, folder, self.flow.reach, steps, self.flow.grant)
            # The goods or the mark, not the charge: a store order is paid some seconds before it is delivered, and the
            # kills are to fall across the delivery.
            granted, marked, _ = self.read(folder)
        return (granted, marked) != (0, 0)

    def whole_after(self, steps):
        with self.killed_copy() as folder:
            kill_at(self.driver, folder, self.flow.reach, steps, self.flow.grant)
            granted, marked, _ = self.read(folder)
        return (granted, marked) == (1, 1)

    def kill(self, moment, end=kill_at, how='killed'):
        with self.killed_copy() as folder:
            return self.killed_in(folder, moment, end, how)

    def killed_in(self, folder, moment, end, how):
        end(self.driver, folder, self.flow.reach, moment, self.flow.grant)
        # What the kill left, before the next start delivers an order that it found paid and not yet delivered.
        state = self.check(folder, moment, '', how)
        if self.flow.settles:
            play(self.driver, folder, SETTLE)
            self.check(folder, moment, ', after the next start', how)
            assert orders_pending(folder) == [], f'{self.flow.name}: an order is left unconfirmed'
            assert notes_kept(folder) == [], f'{self.flow.name}: a confirmed order keeps its grant note'
        if self.flow.replays and state == 0 and self.first_left(folder):
            play(self.driver, folder, f'{self.flow.reach}{self.flow.grant}wait 3\n')
            again = self.check(folder, moment, ', then played again', how)
            assert again == 1, f'{self.flow.name}, {how} {moment} steps in and played again: it paid nothing'
        return state

    def first_left(self, folder):
        """Whether no end before left this save: the kills that keep nothing mostly leave the same one, which is played
        again once."""
        save = stored(folder, 'userData')
        with self.lock:
            if save in self.left:
                return False
            self.left.add(save)
            return True

    def close(self, moment):
        return self.kill(moment, close_at, 'closed')

    def copy_behind(self, folder):
        """Whether the kill left the grant whole in the store and nothing of it in the copy beside the store."""
        copy = Disk(folder, copy_on_disk(folder))
        flow = self.flow
        in_copy = tuple(reading(self.base, copy) for reading in (flow.granted, flow.marked))
        return self.read(folder)[:2] == (1, 1) and in_copy == (0, 0)

    def damage_between(self, part):
        """Kills the game between the store's write of the grant and its copy's, damages the part in the store, and
        checks that the start after it stands on the save before the grant, which then pays the grant once."""
        for moment in range(self.first, self.first + 8):
            with self.killed_copy() as folder:
                kill_at(self.driver, folder, self.flow.reach, moment, self.flow.grant)
                if self.copy_behind(folder):
                    return self.damaged_in(folder, moment, part)
        raise AssertionError(f'{self.flow.name}: no kill fell between the store\'s write and its copy\'s')

    def damaged_in(self, folder, moment, part):
        garbage_over(folder, part)
        play(self.driver, folder, 'wait 3\n')
        after = f', then {part} damaged in the store'
        assert self.check(folder, moment, after) == 0, f'{self.flow.name}{after}: the save with the grant stood'
        play(self.driver, folder, f'{self.flow.again}{self.flow.grant}wait 3\n')
        assert self.check(folder, moment, f'{after} and granted again') == 1, f'{self.flow.name}: it paid nothing'
        return part

    def background(self, moment):
        return self.kill(moment, background_at, 'sent to the background and killed')

    def check_kept_in_background(self, kills, backgrounds):
        """From the moment the grant is settled on, every end in the background kept it whole, and that moment comes
        the act's length before a kill first finds it on disk."""
        first_killed = min(moment for moment, state in kills.items() if state == 1)
        kept = [moment for moment, state in sorted(backgrounds.items()) if state == 0]
        first_kept = max(kept) + 1 if kept else min(backgrounds)
        early = first_killed - first_kept
        assert early >= self.flow.kept_in_background, (
            f'{self.flow.name}: in the background it was kept only {early} steps before a kill found it on disk')
        print(f'{self.flow.name}: in the background it was kept from {early} steps before a kill found it on disk')

    def moments(self):
        self.prepare()
        first = self.first = first_granting_moment(self.granted_after)
        if not self.flow.lead:
            return moments_around(first, self.flow.kills)
        whole = first_granting_moment(self.whole_after, first - 1)
        return list(range(max(0, first - self.flow.lead), whole + 3))


def sweep(driver, scratch, flows):
    """Sweeps every flow, four games at a time, and checks that the kills of each fell before and after its grant."""
    sweeps = [Sweep(driver, scratch, flow) for flow in flows]
    with ThreadPoolExecutor(PLAYERS) as pool:
        moments = list(pool.map(Sweep.moments, sweeps))
        kills = [(each, moment, Sweep.kill) for each, its in zip(sweeps, moments) for moment in its]
        kills += [(each, moment, Sweep.close) for each, its in zip(sweeps, moments) if each.flow.closes
                  for moment in its]
        kills += [(each, moment, Sweep.background) for each, its in zip(sweeps, moments)
                  if each.flow.kept_in_background for moment in its]
        states = list(pool.map(lambda job: (job[0].flow.name, job[2], job[1], job[2](job[0], job[1])), kills))
        damages = [(each, part) for each in sweeps for part in each.flow.damaged]
        for name, part in pool.map(lambda job: (job[0].flow.name, job[0].damage_between(job[1])), damages):
            print(f'{name}: killed between the store and its copy, then {part} damaged: paid once')
    for each in sweeps:
        ends = {}
        for name, end, moment, state in states:
            if name == each.flow.name:
                ends.setdefault(end, {})[moment] = state
        seen = set(ends[Sweep.kill].values())
        assert seen == {0, 1}, f'{each.flow.name}: the kills did not fall both before and after the grant'
        if each.flow.kept_in_background:
            each.check_kept_in_background(ends[Sweep.kill], ends[Sweep.background])
        count = len(ends[Sweep.kill])
        also = [what for end, what in ((Sweep.close, 'closes'), (Sweep.background, 'ends in the background'))
                if end in ends]
        print(f'{count} kills{"".join(f" and as many {what}" for what in also)} across {each.flow.name}, '
              'granted and charged once')


def sweep_table(flows, unswept, driver, *names):
    """A kill test's whole run: sweeps the rows of its table, or those named, in a scratch folder of their own, then
    lists the grants that no row sweeps and why."""
    began = time.monotonic()
    with tempfile.TemporaryDirectory() as scratch:
        sweep(driver, scratch, [flow for flow in flows if not names or flow.name in names])
    for grant, reason in unswept.items():
        print(f'not swept: {grant}: {reason}')
    print(f'  in {time.monotonic() - began:.0f} s')

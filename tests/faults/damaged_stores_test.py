"""damaged_stores_test.py SPA_DRIVE: damages each store that the game keeps in its data folder, and each part and field of
the save, in the ways that a disk or a careless hand would: garbage, a wrong shape, removal and a cut. Checks that the
game starts every time with the progress that could be read or brought back from the save's copy, that the player is
told on the screen when the save was damaged, and that a message names what was damaged. Damages a page of the logs
that a kill left the latest saves in, which must be told as a loss of what was done after the save taken. Then damages
pages of the store and of its copy under the running game, which must find the damage and write the file anew as it
plays on, so that the file is sound once the game ends and the next start tells of nothing."""
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing
from pathlib import Path

from full_disk_test import Game

sys.path.insert(0, str(Path(__file__).parents[1] / 'support'))
from build_speed import allowing  # noqa: E402
from save_digest import write_record  # noqa: E402

PAGE = 4096
LEVEL = 12
COULD_NOT_READ = 'Part of your saved game could not be read. What could be read was kept.'
RESTORED = 'Your saved game was damaged on this device. It was restored from its last good copy.'
RESTORED_EARLIER = ('Your saved game was damaged on this device. Your last whole save was restored, so what you did after '
                    'it is lost.')
PROGRESS_KEPT = ('Part of your saved game could not be read. Your progress that could be read was kept, but your balances '
                 'and items start anew, so that no reward is paid twice.')
LOST = ('Your saved game on this device was damaged and could not be read, so the game starts anew. The damaged files '
        'are kept on the device for support.')
GARBAGE = b'\xab' * 8
# What a start changes whatever it reads: its own times, counts of starts and sessions.
UNSTABLE = set()


def records_in(output):
    return [json.loads(line) for line in output.splitlines() if line.startswith('{') and line.endswith('}')]


def play(driver, folder, script):
    run = subprocess.run([driver, '--data', str(folder), '-'], input=script, capture_output=True, text=True,
                         timeout=allowing(300))
    assert run.returncode == 0, f'the game did not start:\n{run.stdout[-2000:]}\n{run.stderr[-2000:]}'
    return run.stdout, run.stderr


def overwrite(file, offset, count):
    with open(file, 'r+b') as opened:
        opened.seek(offset)
        opened.write(b'\xab' * count)


def cut(file, size):
    os.truncate(file, size(os.path.getsize(file)))


def replace_with_folder(file):
    remove(file)
    file.mkdir()


def remove(file):
    for suffix in ('', '-wal', '-shm'):
        Path(f'{file}{suffix}').unlink(missing_ok=True)


def stored(file, key):
    with closing(sqlite3.connect(file)) as store:
        return store.execute('SELECT value FROM entries WHERE key = ?', (key,)).fetchone()[0]


def store_value(file, key, value):
    """Writes the bytes as the key's text, or removes the key for None."""
    with closing(sqlite3.connect(file)) as store, store:
        if value is None:
            store.execute('DELETE FROM entries WHERE key = ?', (key,))
        else:
            store.execute('UPDATE entries SET value = CAST(? AS TEXT) WHERE key = ?', (value, key))


def edit_save(folder, edit, key='userData', file='preferences.db'):
    text = stored(folder / file, key).encode()
    store_value(folder / file, key, edit(text))


def index_root(folder):
    with closing(sqlite3.connect(folder / 'preferences.db')) as store:
        return store.execute("SELECT rootpage FROM sqlite_master WHERE type = 'index'").fetchone()[0]


def members(text):
    """The outermost object's members of a JSON text, as (name, start, end) of each value."""
    decoder = json.JSONDecoder()
    found, at = [], text.index('{') + 1
    while text[at] != '}':
        name, at = decoder.raw_decode(text, at)
        start = text.index(':', at) + 1
        _, end = decoder.raw_decode(text, start)
        found.append((name, start, end))
        at = end + 1 if text[end] == ',' else end
    return found


def damages_of(start, end):
    """Garbage, a wrong shape, removal and a cut of the value at text[start:end], each as an edit of the whole text. The
    removal of the whole text removes its row."""
    def wrong_shape(text):
        shape = b'{}' if text[start:start + 1] == b'[' else b'[]'
        return text[:start] + shape + text[end:]

    def removal(text):
        if start == 0:
            return None
        # The value follows its name's closing quote and a colon.
        name_start = text.rindex(b'"', 0, start - 2)
        after = end + 1 if text[end:end + 1] == b',' else end
        before = name_start - 1 if after == end and text[name_start - 1:name_start] == b',' else name_start
        return text[:before] + text[after:]

    return {
        'garbage': lambda text: text[:start] + GARBAGE + text[end:],
        'a wrong shape': wrong_shape,
        'removal': removal,
        'a cut': lambda text: text[:start + (end - start) // 2],
    }


KEPT_BOTH = ('preferences.db is damaged and was kept as preferences.db.damaged',
             'preferences.copy.db is damaged and was kept as preferences.copy.db.damaged')

# What a case compares with an undamaged start, in place of one field: the whole record.
WHOLE = '*'

# What each case does to the folder, the level that the game must start at, what the screen must tell, and what its
# messages must say, and optionally a field, or the whole record, that must come back as an undamaged start reads it.
# The player is not told of damage that cost nothing of the save: to a store that holds nothing of it or only its
# copies, or to the first page, which holds what every store shares.
FILE_CASES = {
    'the index of preferences.db': (lambda f: overwrite(f / 'preferences.db', (index_root(f) - 1) * PAGE, PAGE), LEVEL,
                                     None, ['preferences.db is damaged and was kept as preferences.db.damaged']),
    # The first page holds only the file's header and the table's schema, which every store shares.
    'garbage on the first page of preferences.db': (lambda f: overwrite(f / 'preferences.db', 0, PAGE), LEVEL, None,
                                                    ['preferences.db is damaged and was kept as preferences.db.damaged'],
                                                    WHOLE),
    'garbage on the second page of preferences.db': (lambda f: overwrite(f / 'preferences.db', PAGE, PAGE), LEVEL,
                                                     RESTORED, ['preferences.db is damaged']),
    'preferences.db less its last 4 KB': (lambda f: cut(f / 'preferences.db', lambda size: size - PAGE), LEVEL, None,
                                          []),
    'preferences.db cut to three quarters': (lambda f: cut(f / 'preferences.db', lambda size: size * 3 // 4), LEVEL,
                                             RESTORED, ['preferences.db is damaged', 'its copy stands, whole']),
    'preferences.db cut in half': (lambda f: cut(f / 'preferences.db', lambda size: size // 2), LEVEL, RESTORED,
                                   ['preferences.db is damaged', 'its copy stands, whole']),
    'preferences.db as a folder': (lambda f: replace_with_folder(f / 'preferences.db'), LEVEL, RESTORED,
                                   ['preferences.db is not a file; it is kept as preferences.db.damaged']),
    'preferences.db removed': (lambda f: remove(f / 'preferences.db'), LEVEL, RESTORED, ['its copy stands, whole']),
    'garbage on the first page of the copy': (lambda f: overwrite(f / 'preferences.copy.db', 0, PAGE), LEVEL, None,
                                              ['preferences.copy.db is damaged']),
    'the copy cut in half': (lambda f: cut(f / 'preferences.copy.db', lambda size: size // 2), LEVEL, None, []),
    'the copy as a folder': (lambda f: replace_with_folder(f / 'preferences.copy.db'), LEVEL, None,
                             ['preferences.copy.db is not a file']),
    'the copy removed': (lambda f: remove(f / 'preferences.copy.db'), LEVEL, None, []),
    'random device.db': (lambda f: (f / 'device.db').write_bytes(os.urandom(3 * PAGE)), LEVEL, None,
                         ['device.db is damaged and was kept as device.db.damaged']),
    'device.db cut in half': (lambda f: cut(f / 'device.db', lambda size: size // 2), LEVEL, None, []),
    'device.db as a folder': (lambda f: replace_with_folder(f / 'device.db'), LEVEL, None,
                              ['device.db is not a file; it is kept as device.db.damaged']),
    'device.db removed': (lambda f: remove(f / 'device.db'), LEVEL, None, []),
    'random server.sqlite': (lambda f: (f / 'server.sqlite').write_bytes(os.urandom(8 * PAGE)), LEVEL, None,
                             ['server.sqlite is damaged', 'kept as server.sqlite.damaged and the server starts afresh']),
    'truncated server.sqlite': (lambda f: os.truncate(f / 'server.sqlite', 3 * PAGE), LEVEL, None,
                                ['server.sqlite is damaged', 'the server starts afresh']),
    'server.sqlite as a folder': (lambda f: replace_with_folder(f / 'server.sqlite'), LEVEL, None,
                                  ['server.sqlite is not a file; it is kept as server.sqlite.damaged']),
    'server.sqlite removed': (lambda f: remove(f / 'server.sqlite'), LEVEL, None, []),
    'the save row removed': (lambda f: store_value(f / 'preferences.db', 'userData', None), LEVEL, RESTORED,
                             ['its copy stands, whole']),
    # Only the save that the last start read is left, and the saves since then are lost.
    'the save row and its copy removed': (
        lambda f: [store_value(f / 'preferences.db', 'userData', None),
                   store_value(f / 'preferences.copy.db', 'userData', None)], LEVEL, RESTORED_EARLIER,
        ['the save that the last start read stands, whole, and what was saved after it is lost']),
    'a save of null': (lambda f: edit_save(f, lambda t: b'null'), LEVEL, RESTORED, ['its copy stands, whole']),
    'an empty save record': (lambda f: edit_save(f, lambda t: b'{}'), LEVEL, RESTORED, ['its copy stands, whole']),
}


# Both files damaged, under a player far along, whose save runs over many pages of each: what either file still holds
# whole is taken whole, a page broken at the head of both files costs nothing, and a save of which nothing is left is
# told at once. A cut through both leaves at most the beginning of a save, of which the records that read whole stand;
# the saga's progress is long and lies early, so a cut through it starts the saga anew, and since what the cut took may
# have marked a claim, the balances start anew with it, so that no claim is paid twice: the player is told that the
# game starts anew, as of a save that was lost.
FAR = 400
FIRST_FIELDS = ('Identity', 'Settings', 'firstStartTime')
STORE, COPY = 'preferences.db', 'preferences.copy.db'
BOTH_CASES = {
    'garbage on the first page of both files': (
        lambda f: [overwrite(f / STORE, 0, PAGE), overwrite(f / COPY, 0, PAGE)], FAR, None, [*KEPT_BOTH], WHOLE),
    'garbage on the first page of preferences.db and its copy cut in half': (
        lambda f: [overwrite(f / STORE, 0, PAGE), cut(f / COPY, lambda size: size // 2)], FAR, None, [*KEPT_BOTH],
        WHOLE),
    'both files cut to three quarters': (
        lambda f: [cut(f / STORE, lambda size: size * 3 // 4), cut(f / COPY, lambda size: size * 3 // 4)], 1,
        LOST, [*KEPT_BOTH, 'no copy of the save reads whole'], FIRST_FIELDS),
    'both files cut in half': (
        lambda f: [cut(f / STORE, lambda size: size // 2), cut(f / COPY, lambda size: size // 2)], 1,
        LOST, [*KEPT_BOTH, 'no copy of the save reads whole'], FIRST_FIELDS),
    'preferences.db removed and its copy cut in half': (
        lambda f: [remove(f / STORE), cut(f / COPY, lambda size: size // 2)], 1, LOST,
        [KEPT_BOTH[1], 'no copy of the save reads whole'], FIRST_FIELDS),
    'preferences.db removed and its copy cut to a page': (
        lambda f: [remove(f / STORE), cut(f / COPY, lambda size: PAGE)], 1, LOST,
        [KEPT_BOTH[1], 'nothing of the save could be read']),
    'both files cut to a page': (
        lambda f: [cut(f / STORE, lambda size: PAGE), cut(f / COPY, lambda size: PAGE)], 1, LOST,
        [*KEPT_BOTH, 'nothing of the save could be read']),
}


def save_cases(pristine):
    """Each damage of each field of the save, and of its two copies and the records written with it as wholes, which
    the save itself outlives."""
    text = stored(pristine / 'preferences.db', 'userData')
    cases = {}
    for name, start, end in members(text):
        span = (len(text[:start].encode()), len(text[:end].encode()))
        for damage, edit in damages_of(*span).items():
            cases[f'{damage} of the save\'s {name}'] = (
                lambda f, edit=edit: edit_save(f, edit), LEVEL, RESTORED, ['its copy stands, whole'], name)
        # A field removed within a part: a feature's own flag, as the home's unlock.
        if text[start] == '{' and text[start + 1] != '}':
            inner, inner_start, inner_end = members(text[start:end])[0]
            inner_span = (len(text[:start + inner_start].encode()), len(text[:start + inner_end].encode()))
            cases[f'removal of the save\'s {name}.{inner}'] = (
                lambda f, edit=damages_of(*inner_span)['removal']: edit_save(f, edit), LEVEL, RESTORED,
                ['its copy stands, whole'], name)
    for where, key, file in (('the copy kept beside the store', 'userData', 'preferences.copy.db'),
                             ('the copy last read', 'userData.lastRead', 'preferences.db'),
                             ('the grant notes', 'grantNotes', 'preferences.db'),
                             ('the tracking record', 'trackingData', 'preferences.db')):
        whole = (0, len(stored(pristine / file, key).encode()))
        for damage, edit in damages_of(*whole).items():
            cases[f'{damage} of {where}'] = (
                lambda f, edit=edit, key=key, file=file: edit_save(f, edit, key, file), LEVEL, None, [], None)
    return cases


def reached(record):
    """The level that the saga map goes on from, one past the levels won in a row, as the player sees it."""
    progress = record['Progress']
    return min(progress['MaxUnlockedLevel'], (progress['Levels'] + [0]).index(0) + 1)


def check(driver, pristine, control, scratch, name, case):
    damage, level, notice, said, field = (*case, None)[:5]
    folder = scratch / ''.join(letter if letter.isalnum() else '_' for letter in name)
    shutil.copytree(pristine, folder)
    damage(folder)
    # The player is told in a notice on the screen, and support finds the rest in the log.
    try:
        output, errors = play(driver, folder, f'until "{notice}"\ntree\nrecord\n' if notice else 'wait 3\nrecord\n')
    except AssertionError as failure:
        raise AssertionError(f'{name}: {failure}') from None
    record = records_in(output)[-1]
    found = reached(record)
    assert found == level, f'{name}: the game started at level {found}, not {level}'
    if notice in (LOST, COULD_NOT_READ, PROGRESS_KEPT):
        # At once, under the start's cover, before the first level or the lobby shows.
        assert 'splashScreen' in output, f'{name}: the notice came once the game had begun:\n{output[-3000:]}'
    # The damaged files are kept for support.
    for file in (words.split(' was kept as ')[1] for words in said if ' was kept as ' in words):
        assert (folder / file).is_file(), f'{name}: {file} was not kept'
    for each in (control if field == WHOLE else field if isinstance(field, tuple) else [field] if field else []):
        if each not in UNSTABLE:
            found = field_at(record, each)
            assert found == field_at(control, each), f'{name}: {each} came back as {found}'
    for words in said:
        assert words.lower() in errors.lower(), f'{name}: nothing said "{words}":\n{errors[-3000:]}'
    shutil.rmtree(folder)
    return name


# A claim, then garbage over the part of the save that marks it, where no copy of the save that holds the claim is left:
# the copy beside the store is removed, so the one whole save is the one that the claim's start read, before the claim.
# That save must stand whole, marks and balances alike, so that the claim made again is paid once: each row is the way
# to the claim (its first run starts at a level, the next goes on from the save), the taps that claim, the part
# damaged, and what the claim pays and marks, with the amount that it pays.
PASS_WAY = 'until playButton\nwait 2\nuntil spaPassBadge\ntap spaPassBadge\nuntil CollectButton\nwait 2\n'
CHAIN_WAY = 'until chainedOfferBadge\nwait 2\ntap chainedOfferBadge\nuntil ChainedOfferPopup/Slot0\nwait 2\n'
CLAIM_ROADS = {
    'the spa pass free tier': (400, PASS_WAY, 'tap CollectButton\nwait 3\n', 'PlayerSpecialEvents',
                               'Currencies/InfiniteEnergy', 900, 'PlayerSpecialEvents/SpaPass/ClaimedTiersFree'),
    'the chained offer free step': (42, CHAIN_WAY, 'tap Slot0/btnBuy\nwait 3\n', 'chainedOfferUserData',
                                    'Currencies/BoostAssistantSpeed', 1, 'chainedOfferUserData/currTierIdx'),
}


def at(record, path):
    for step in path.split('/'):
        record = record[step]
    return record


def field_at(record, path):
    """The field at the path, or None where the record lacks it."""
    try:
        return at(record, path)
    except KeyError:
        return None


def claim_again(driver, scratch, name, road):
    level, way, claim, part, paid, amount, mark = road
    folder = scratch / name.replace(' ', '_')
    play(driver, folder, f'start-at {level}\n{way}{claim}')
    before = json.loads(stored(folder / 'preferences.db', 'userData.lastRead'))
    claimed = json.loads(stored(folder / 'preferences.db', 'userData'))
    assert at(claimed, mark) != at(before, mark), f'{name}: the claim marked nothing'
    remove(folder / 'preferences.copy.db')
    text = stored(folder / 'preferences.db', 'userData').encode()
    _, start, end = next(member for member in members(text.decode()) if member[0] == part)
    store_value(folder / 'preferences.db', 'userData',
                damages_of(len(text.decode()[:start].encode()), len(text.decode()[:end].encode()))['garbage'](text))
    output, _ = play(driver, folder, f'until "{RESTORED_EARLIER}"\nrecord\n{way}{claim}record\n')
    standing, again = records_in(output)[-2:]
    for path in (mark, paid):
        assert at(standing, path) == at(before, path), f'{name}: {path} came back as {at(standing, path)}, ' \
                                                       f'beside the rest of the save before the claim'
    assert at(again, mark) == at(claimed, mark), f'{name}: claimed again, it marked {at(again, mark)}'
    times = (at(again, paid) - at(before, paid)) // amount
    assert times == 1, f'{name}: claimed again, it was paid {times} times'
    return name


def field_of_its_own_record(driver, pristine, scratch):
    """Garbage over the first field of one record, whose name a later record has too: the value found again past it
    must lie inside its own record, or else the copy's stands, and the next save writes that into the copy as well."""
    folder = scratch / 'stars'
    shutil.copytree(pristine, folder)
    for file in ('preferences.db', 'preferences.copy.db'):
        save = json.loads(stored(folder / file, 'userData'))
        save['Progress']['Stars'], save['Currencies']['Stars'] = 57, 3
        write_record(folder / file, json.dumps(save, separators=(',', ':')))
    edit_save(folder, lambda text: text.replace(b'"Stars":57,', b'"' + b'\xab' * 10, 1))
    output, _ = play(driver, folder, f'until "{RESTORED}"\nwait 21\nrecord\n')
    stars = records_in(output)[-1]['Progress']['Stars']
    assert stars == 57, f'Progress.Stars came back as {stars}'
    copied = json.loads(stored(folder / 'preferences.copy.db', 'userData'))
    assert copied['Progress']['Stars'] == 57, f'the next save wrote {copied["Progress"]["Stars"]} into the copy'


LOG_HEADER, FRAME = 32, 24 + PAGE


def frames_of_the_round(log):
    """The frames of the log's latest round, which carry the salts of its header, and of those the ones that end a
    write."""
    data = log.read_bytes()
    frames, ends = 0, 0
    while LOG_HEADER + (frames + 1) * FRAME <= len(data):
        at = LOG_HEADER + frames * FRAME
        if data[at + 8:at + 16] != data[16:24]:
            break
        ends += data[at + 4:at + 8] != bytes(4)
        frames += 1
    return frames, ends


# A game killed as it plays leaves its latest saves in the logs of the store and of its copy, and garbage over a page
# of a log makes SQLite read its file as of the write before, though later ones stand whole past it. The start then
# finds that file damaged and keeps it aside, and where the save that it takes is one that such a file holds, it tells
# the player that what was done after it is lost: by the files broken, whether the copy is left, the notice.
LOG_CASES = {
    'the store\'s log broken, its copy removed': ((STORE,), True, RESTORED_EARLIER),
    'both logs broken': ((STORE, COPY), False, RESTORED_EARLIER),
    'the copy\'s log broken': ((COPY,), False, None),
    'no log broken': ((), False, None),
}


# The copy is written after the store, so a kill between their writes leaves it a save or more behind, as the game
# killed a level before left it. A store that lost the writes past its damage then held a later save than the copy,
# which is lost: garbage over a frame leaves the later frames, which tell so, and a log cut to its header leaves the
# store an earlier save than its copy, which is all that shows. (A cut that leaves the store a save at least as late
# as its copy's leaves no trace of what it took.)
BEHIND_CASES = {
    'the store\'s log broken at its first frame, its copy behind': lambda log, frames: overwrite(log, LOG_HEADER + 24,
                                                                                           PAGE),
    'the store\'s log cut to its header, its copy behind': lambda log, frames: cut(log, lambda size: LOG_HEADER),
}


def killed_after(driver, start, folder, level):
    shutil.copytree(start, folder)
    script = f'until playButton\nplay-to {level}\nwait 5\n'
    # A log whose last write asked for a fold is folded into its file and marked as holding nothing, and so holds none
    # of the latest saves: the next start's saves begin it again, killed as the game rests.
    for _ in range(3):
        game = Game(driver, folder)
        try:
            game.run(script)
        finally:
            game.stop()
        if all(frames_of_the_round(folder / f'{file}-wal')[1] > 0 for file in (STORE, COPY)):
            break
        script = 'until playButton\nwait 5\n'
    for file in (STORE, COPY):
        frames, ends = frames_of_the_round(folder / f'{file}-wal')
        assert ends > 0 and frames >= 4, f'{file}\'s log holds {ends} writes, where the kill leaves the latest in it'
    return folder


def killed_with_saves_in_its_logs(driver, pristine, scratch):
    return killed_after(driver, pristine, scratch / 'killed', LEVEL + 2)


def killed_with_its_copy_behind(driver, killed, scratch):
    """The store as a kill a level later left it, beside the copy as the first kill left it."""
    folder = killed_after(driver, killed, scratch / 'later', LEVEL + 3)
    remove(folder / COPY)
    for suffix in ('', '-wal'):
        shutil.copyfile(killed / f'{COPY}{suffix}', folder / f'{COPY}{suffix}')
    return folder


def copy_behind(driver, behind, scratch, name, damage):
    folder = scratch / ''.join(letter if letter.isalnum() else '_' for letter in name)
    shutil.copytree(behind, folder)
    frames, _ = frames_of_the_round(folder / f'{STORE}-wal')
    damage(folder / f'{STORE}-wal', frames)
    try:
        output, _ = play(driver, folder, f'until "{RESTORED_EARLIER}"\ntree\nrecord\n')
    except AssertionError as failure:
        raise AssertionError(f'{name}: {failure}') from None
    told = [each for each in (RESTORED, RESTORED_EARLIER, COULD_NOT_READ, PROGRESS_KEPT, LOST) if each in output]
    assert told == [RESTORED_EARLIER], f'{name}: the player was told {told}, not that what was done after is lost'
    shutil.rmtree(folder)
    return name


def logs_broken(driver, killed, scratch, name, case):
    broken, copy_removed, notice = case
    folder = scratch / ''.join(letter if letter.isalnum() else '_' for letter in name)
    shutil.copytree(killed, folder)
    for file in broken:
        frames, _ = frames_of_the_round(folder / f'{file}-wal')
        overwrite(folder / f'{file}-wal', LOG_HEADER + frames // 4 * FRAME + 24, PAGE)
    if copy_removed:
        remove(folder / COPY)
    try:
        output, errors = play(driver, folder, f'until "{notice}"\ntree\nrecord\n' if notice else 'wait 3\ntree\nrecord\n')
    except AssertionError as failure:
        raise AssertionError(f'{name}: {failure}') from None
    told = [each for each in (RESTORED, RESTORED_EARLIER, COULD_NOT_READ, PROGRESS_KEPT, LOST) if each in output]
    assert told == ([notice] if notice else []), f'{name}: the player was told {told}, not {notice}'
    for file in broken:
        assert (folder / f'{file}.damaged').is_file(), f'{name}: {file} was not kept aside'
        assert f'{file} is damaged and was kept as {file}.damaged' in errors, f'{name}: nothing said so:\n{errors[-2000:]}'
    shutil.rmtree(folder)
    return name


# Garbage over one page of a file under the running game, as a failing disk writes it, where the game's own writes need
# not reach, by the file and where the page lies in it.
RUNNING_CASES = {
    f'{where} of {name}': (name, at)
    for name in (STORE, COPY)
    for where, at in (('the first page', lambda size: 0), ('the second page', lambda size: PAGE),
                      ('a page in the middle', lambda size: size // 2 // PAGE * PAGE),
                      ('the last page', lambda size: size - PAGE))
}


def integrity(file):
    with closing(sqlite3.connect(f'file:{file}?mode=ro', uri=True)) as store:
        return store.execute('PRAGMA integrity_check').fetchone()[0]


def damaged_under_the_game(driver, pristine, scratch, name, case):
    """The game reads each file through after its writes and as it autosaves, finds the damage, writes the file anew
    from the save that it holds and keeps the damaged one aside, while the player plays on: the store is sound again
    while the game runs, both files once it ends, and the next start finds the save whole and tells of nothing."""
    file, at = case
    folder = scratch / f'running {name}'.replace(' ', '_')
    shutil.copytree(pristine, folder)
    game = Game(driver, folder)
    try:
        game.run('until playButton\nwait 2\n')
        overwrite(folder / file, at(os.path.getsize(folder / file)), PAGE)
        # Two of the autosave's rounds: the first has the file read through, the second mends what that found.
        game.run('wait 45\n')
        if file == STORE:
            verdict = integrity(folder / file)
            assert verdict == 'ok', f'{name}: while the game still ran, {file} read "{verdict}"'
        game.end()
    finally:
        game.stop()
    verdict = integrity(folder / file)
    assert verdict == 'ok', f'{name}: after the game, {file} reads "{verdict}"'
    output, errors = play(driver, folder, 'wait 3\ntree\nrecord\n')
    found = reached(records_in(output)[-1])
    assert found == LEVEL, f'{name}: the next start was at level {found}, not {LEVEL}'
    told = [notice for notice in (RESTORED, RESTORED_EARLIER, COULD_NOT_READ, PROGRESS_KEPT, LOST) if notice in output]
    assert not told, f'{name}: the next start told the player "{told[0]}"'
    assert 'is damaged' not in errors, f'{name}: the next start found damage:\n{errors[-1500:]}'
    shutil.rmtree(folder)
    return name


def played_to(driver, scratch, level):
    """A data folder played up to the level, and what an undamaged start of it reads."""
    pristine = scratch / f'pristine{level}'
    play(driver, pristine, f'start-at {level}\nwait 3\n')
    # A second start reads the save whole, and so keeps its copy.
    play(driver, pristine, 'wait 3\n')
    # What an undamaged start reads, twice, so that what every start changes is left out.
    controls = []
    for _ in range(2):
        shutil.copytree(pristine, scratch / 'control')
        controls.append(records_in(play(driver, scratch / 'control', 'wait 3\nrecord\n')[0])[-1])
        shutil.rmtree(scratch / 'control')
    UNSTABLE.update(name for name in controls[0] if controls[0][name] != controls[1].get(name))
    return pristine, controls[0]


def main(driver):
    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        pristine, control = played_to(driver, scratch, LEVEL)
        far, far_control = played_to(driver, scratch, FAR)
        print(f'changed by every start, and so not compared: {", ".join(sorted(UNSTABLE)) or "nothing"}')
        cases = {**FILE_CASES, **save_cases(pristine)}
        jobs = [(pristine, control, item) for item in cases.items()]
        jobs += [(far, far_control, item) for item in BOTH_CASES.items()]
        with ThreadPoolExecutor(4) as pool:
            for name in pool.map(lambda job: check(driver, job[0], job[1], scratch, *job[2]), jobs):
                print(f'{name}: the game started')
            for name in pool.map(lambda item: claim_again(driver, scratch, *item), CLAIM_ROADS.items()):
                print(f'{name}, damaged after its claim: the save before it stood whole, and it was paid once more')
        field_of_its_own_record(driver, pristine, scratch)
        print("a field found again past garbage came from its own record")
        killed = killed_with_saves_in_its_logs(driver, pristine, scratch)
        with ThreadPoolExecutor(4) as pool:
            for name in pool.map(lambda item: logs_broken(driver, killed, scratch, *item), LOG_CASES.items()):
                print(f'{name}, after a kill: told as it should be')
        behind = killed_with_its_copy_behind(driver, killed, scratch)
        with ThreadPoolExecutor(4) as pool:
            for name in pool.map(lambda item: copy_behind(driver, behind, scratch, *item), BEHIND_CASES.items()):
                print(f'{name}, after a kill: told that what was done after the copy is lost')
        with ThreadPoolExecutor(4) as pool:
            for name in pool.map(lambda item: damaged_under_the_game(driver, pristine, scratch, *item),
                                 RUNNING_CASES.items()):
                print(f'{name}, damaged under the running game: written anew, and sound once the game ended')
    print(f'{len(jobs)} damaged stores survived')


if __name__ == '__main__':
    main(*sys.argv[1:])

"""full_disk_test.py SPA_DRIVE SPA_SERVER: fills a real file system under the playing game, in each language, and checks that the
player is told that progress cannot be saved, that the notice stays its whole time whatever windows close meanwhile,
that it comes back at each return to the lobby while the writes fail and stands above the cover of the next load,
that the last save stands, and that saving resumes by itself once there is room. Then starts the game on a disk with no
room left, where it shows what is wrong and what to do, in each language, and starts on the same save once the player
has made room; and on one with a few pages' room left, where it either shows the same or starts with every store of
its data folder on the disk. Last, a download that the game fetches from a spa-server on loopback as the player taps Play,
on a full disk: the player is told in each language that the device has no room for it, not to check the connection,
and once there is room Retry fetches it and the level plays; and a download that a start sets aside and fetches again
on a disk with room for the one fetched only once the damaged copy, which nothing reads, has made way for it; and a
download on a disk with room for its bytes but no file left to make, which is as full.

The data folder lies on a small tmpfs of the test's own, mounted in a user and mount namespace, which needs no root.
Where the system allows no such namespace, the test says so and is skipped."""
import errno
import json
import os
import shutil
import sqlite3
import struct
import subprocess
import sys
import tempfile
import zipfile
from contextlib import closing, contextmanager
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[1] / 'support'))
from build_speed import allowing  # noqa: E402
from served_games import served  # noqa: E402

SKIPPED = 77
INSIDE = 'SPA_FULL_DISK_NAMESPACE'
DISK_MB = 64
# Files enough for a game's data folder, on the disk that has given out all its files.
FILES_ON_A_SMALL_DISK = 1000
CONTENT = Path(__file__).resolve().parents[2] / 'content'
# The driver answers each batch of commands with the save record, a line of JSON, after whatever else it printed.
SYNC = 'record\n'
# The devices' languages, by their column in a copy file.
LANGUAGES = {'en_US': 1, 'fr_FR': 3, 'ja_JP': 2}
# How long the notice stands, and how often the test looks while the bot plays on.
NOTICE_SECONDS = 6
GLANCE = 0.5
# The returns to the lobby that tell the full disk again.
RETURNS = 3
INTO_LEVEL = 'tap playButton\nuntil Classic/playButton\ntap Classic/playButton\n'
LEAVE_LEVEL = ('until LevelIntro\ntap LevelIntro\nwait 1\ntap PauseButton/button\nuntil PauseMenu\ntap lobbyButton\n'
               'until AboutToLose\ntap AboutToLose/actionButton\n')


def copy_text(key, file, language='en_US'):
    """A copy text written on one line."""
    for line in (CONTENT / file).read_text().splitlines():
        cells = [cell.strip() for cell in line.split('|')]
        if cells[0] == key:
            return cells[LANGUAGES[language]]
    raise KeyError(key)


def english(key, file):
    return copy_text(key, file)


def in_own_namespace():
    """Runs this test again as the root of a user namespace with a mount namespace of its own, where it may mount."""
    if os.environ.get(INSIDE):
        return
    command = ['unshare', '--user', '--map-root-user', '--mount']
    try:
        allowed = subprocess.run([*command, 'true'], capture_output=True).returncode == 0
    except FileNotFoundError:
        allowed = False
    if not allowed:
        print('skipped: this system lets no user and mount namespace be made')
        sys.exit(SKIPPED)
    sys.exit(subprocess.run([*command, sys.executable, __file__, *sys.argv[1:]],
                            env=dict(os.environ, **{INSIDE: '1'})).returncode)


def mount_small_disk(folder):
    subprocess.run(['mount', '-t', 'tmpfs', '-o', f'size={DISK_MB}m', 'spa-full-disk', str(folder)], check=True)


def fill(disk, leave_mb=0, leave_kb=0):
    """Writes a file until the disk has no room left but what is to be left, and returns it."""
    filler = disk / 'filler'
    with open(filler, 'wb', buffering=0) as out:
        for chunk in (1 << 20, 4096, 1):
            try:
                while True:
                    out.write(bytes(chunk))
            except OSError as error:
                assert error.errno == errno.ENOSPC, error
    os.truncate(filler, max(0, filler.stat().st_size - (leave_mb << 20) - (leave_kb << 10)))
    return filler


class Game:
    """The driver, fed one batch of commands at a time: between batches it waits, and the game's clock stands."""

    def __init__(self, driver, folder, *options):
        self.process = subprocess.Popen([driver, '--data', str(folder), *options, '-'], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def run(self, commands):
        """Returns what the commands printed, and the save record as it stands in the game."""
        self.process.stdin.write(commands + SYNC)
        self.process.stdin.flush()
        printed = []
        for line in self.process.stdout:
            # A game that could not start has no record.
            if line.startswith('{') or line == 'null\n':
                return printed, json.loads(line)
            printed.append(line.rstrip('\n'))
        self.process.wait()
        raise AssertionError('the game stopped:\n' + '\n'.join(printed[-20:]) + self.process.stderr.read()[-1500:])

    def sees(self, text, commands=''):
        printed, _ = self.run(f'{commands}tree\n')
        return any(text in line for line in printed)

    def sees_above(self, text, below, commands=''):
        """Whether the text shows in front of what is named below: the tree lists what is drawn from back to front."""
        printed, _ = self.run(f'{commands}tree\n')
        lines = [index for index, line in enumerate(printed) if text in line]
        covers = [index for index, line in enumerate(printed) if below in line]
        return bool(lines and covers) and min(lines) > max(covers)

    def log(self):
        self.stop()
        return self.process.stderr.read()[-3000:]

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def end(self):
        self.process.stdin.close()
        assert self.process.wait(timeout=allowing(60)) == 0, self.process.stderr.read()[-1500:]


def stored_save(folder):
    with closing(sqlite3.connect(f'file:{folder / "preferences.db"}?mode=ro', uri=True)) as store:
        return json.loads(store.execute("SELECT value FROM entries WHERE key = 'userData'").fetchone()[0])


def levels_won(save):
    return sum(1 for stars in save['Progress']['Levels'] if stars > 0)


def next_level(save):
    """One past the levels won in a row, as the saga counts."""
    return (save['Progress']['Levels'] + [0]).index(0) + 1


def settings_for(language, folder):
    settings = folder / f'{language}.json'
    settings.write_text(json.dumps({'device': {'locale': language}}))
    return settings


def in_play(driver, disk, pictures):
    for language in LANGUAGES:
        folder = disk / f'data_{language}'
        game = Game(driver, folder, '--settings', str(settings_for(language, pictures)))
        try:
            play_on_a_full_disk(game, folder, disk, language, pictures)
        finally:
            game.stop()
        shutil.rmtree(folder)


def play_on_a_full_disk(game, folder, disk, language, pictures):
    notice = copy_text('Save_CannotWrite', 'framework/save.copy', language)
    _, before = game.run('start-at 31\nuntil playButton\nwait 2\n')
    filler = fill(disk)

    # The bot plays on until a write fails: a level's end, a claim in a window it then closes.
    seconds = 0
    while not game.sees(notice, f'play-for {GLANCE}\n'):
        seconds += GLANCE
        assert seconds < 900, f'no notice in {seconds} s of play on a full disk:\n{game.log()}'
    # It speaks of the save, not of the window in front: it stays while the bot closes windows and plays on.
    for second in range(4):
        assert game.sees(notice, 'play-for 1\n'), f'the notice went after {second + 1} s'

    # Nothing can be saved still: each return to the lobby says so again, and the notice stands above the cover of the
    # level that the player goes into next.
    for back in range(1, RETURNS + 1):
        _, now = game.run(f'until-gone "{notice}"\n')
        game.run(f'play-to {next_level(now) + 1}\n')
        assert any(game.sees(notice, f'wait {GLANCE}\n') for _ in range(round(NOTICE_SECONDS / 2 / GLANCE))), (
            f'the notice did not come back at return {back} to the lobby')
    assert game.sees_above(notice, 'loadingTitle', f'{INTO_LEVEL}until loadingTitle\n'), (
        'the notice is not above the loading cover')
    game.run(f'shot {pictures}/full_disk_loading_{language}.png\n')

    # A level left for the lobby tells it again, and it stands its whole time. The bot's moves take their own time, so
    # the notice's time is counted in plain waits from the frame in which it shows.
    game.run(f'until-gone "{notice}"\n{LEAVE_LEVEL}until "{notice}"\n')
    for glance in range(1, round((NOTICE_SECONDS - GLANCE) / GLANCE) + 1):
        assert game.sees(notice, f'wait {GLANCE}\n'), f'the notice went after {glance * GLANCE} s'
    game.run(f'shot {pictures}/full_disk_lobby_{language}.png\n')
    _, playing = game.run('play-for 20\n')
    assert levels_won(playing) > levels_won(before), 'the game did not play on'
    # What was saved before stands, and reads whole: a write that still finds room in the store's log may pass.
    standing = stored_save(folder)
    assert levels_won(before) <= levels_won(standing) <= levels_won(playing), 'the stored save went back'

    filler.unlink()
    _, now = game.run('wait 25\n')
    assert levels_won(stored_save(folder)) == levels_won(now), 'saving did not resume once there was room'
    assert not game.sees(notice), 'the notice came back with room on the disk'
    game.end()
    print(f'told after {seconds} s of play on a full disk; saving resumed with room')


def playing(driver, folder, *options):
    """A game on that data folder, stopped however the test ends."""
    game = Game(driver, folder, *options)
    try:
        yield game
    finally:
        game.stop()


def at_start(driver, disk, pictures):
    folder = disk / 'start'
    with contextmanager(playing)(driver, folder) as game:
        _, before = game.run('start-at 31\nuntil playButton\nwait 2\n')
        game.end()
    filler = fill(disk)
    title = english('Start_NoRoom_Title', 'scene/no_room.copy')
    for language in LANGUAGES:
        with contextmanager(playing)(driver, folder, '--settings', str(settings_for(language, pictures))) as game:
            printed, record = game.run(f'until tryAgainButton\nshot {pictures}/no_room_to_start_{language}.png\n')
            assert record is None, 'the game started on a full disk'
            assert (language != 'en_US') or game.sees(title), 'the screen does not say what is wrong'
            game.end()

    # Room made, the same save opens.
    with contextmanager(playing)(driver, folder) as game:
        game.run('until tryAgainButton\n')
        filler.unlink()
        _, after = game.run('tap tryAgainButton\nuntil playButton\nwait 2\n')
        assert levels_won(after) == levels_won(before), 'the save that did not open came back changed'
        game.end()

    # A player's start with a few pages' room left, which the stores of the data folder take as they open, one after
    # another: the game says what is wrong, whichever of them finds no room, or starts with every one of them on the
    # disk. None is opened later, where its failure would end the game, or be put up with in memory.
    for leave_kb in range(0, 257, 32):
        filler = fill(disk, leave_kb=leave_kb)
        with contextmanager(playing)(driver, folder) as game:
            _, record = game.run('wait 20\n')
            if record is None:
                assert game.sees(title), f'{leave_kb} KiB left: the start stopped without a word'
            game.end()
            log = game.process.stderr.read()
        assert record is None or 'cannot be opened' not in log, f'{leave_kb} KiB left, a store is not on the disk:\n{log}'
        filler.unlink()
    with contextmanager(playing)(driver, folder) as game:
        _, after = game.run('until playButton\nwait 2\n')
        assert levels_won(after) == levels_won(before), 'the save came back changed from the starts with little room'
        game.end()

    # A new player's first start with a little room left: the game either starts or says what is wrong.
    for leave_mb in (1, 3):
        filler = fill(disk, leave_mb)
        with contextmanager(playing)(driver, disk / f'new{leave_mb}') as game:
            _, record = game.run('wait 20\n')
            assert record is not None or game.sees(title), f'{leave_mb} MB left: neither a game nor a word'
            game.end()
        filler.unlink()
    # The small disk is shared with the test that follows, which needs its room.
    for folder in ('start', 'new1', 'new3'):
        shutil.rmtree(disk / folder, ignore_errors=True)
    print('a full disk at the start is told; the save opens once there is room')


def damage_in_place(file, entry):
    """Changes a byte of what the entry holds, the file's size, time and place on the disk kept, as a disk's damage
    does: a start that vouched for the download does not read it again."""
    with zipfile.ZipFile(file) as bundle:
        info = bundle.getinfo(entry)
    kept = file.stat()
    with open(file, 'r+b') as bytes_:
        bytes_.seek(info.header_offset + 26)
        name_length, extra_length = struct.unpack('<HH', bytes_.read(4))
        bytes_.seek(info.header_offset + 30 + name_length + extra_length + info.compress_size // 2)
        byte = bytes_.read(1)[0]
        bytes_.seek(-1, os.SEEK_CUR)
        bytes_.write(bytes([byte ^ 1]))
    os.utime(file, ns=(kept.st_atime_ns, kept.st_mtime_ns))


def downloading(driver, server, disk, pictures):
    """The room of level 30, damaged in place, is set aside and fetched again as Play is tapped, on a full disk."""
    with served(server) as (_, url):
        for language in LANGUAGES:
            fetch_on_a_full_disk(driver, url, disk, pictures, language)
    print('a download on a full disk is told as the want of room; with room it is fetched and the level plays')


def downloaded_and_vouched(driver, folder, options):
    """Two starts of a player at level 30: the first brings the downloads, the second reads them whole and vouches for
    them."""
    for script in ('start-at 30\nuntil playButton\nwait 20\n', 'until playButton\nwait 2\n'):
        with contextmanager(playing)(driver, folder, *options) as game:
            game.run(script)
            game.end()


def fetch_on_a_full_disk(driver, url, disk, pictures, language):
    folder = disk / f'download_{language}'
    options = ['--settings', str(settings_for(language, pictures)), '--size', '1218x562', '--server', url]
    downloaded_and_vouched(driver, folder, options)
    damage_in_place(next(folder.glob('Bundle/*/location_1')), 'Xml/main_location')
    no_room = copy_text('Popup_NoRoom_Download_Title', 'scene/start_up.copy', language)
    no_connection = copy_text('Popup_Failed_Download_Title', 'scene/start_up.copy', language)
    with contextmanager(playing)(driver, folder, *options) as game:
        game.run('until playButton\nwait 3\n')
        filler = fill(disk)
        game.run(f'{INTO_LEVEL}until NoInternetWindow\nwait 1\n')
        assert game.sees(no_room), f'{language}: a download with no room to be kept is not told so'
        assert not game.sees(no_connection), f'{language}: a full disk is told as a failed connection'
        game.run(f'shot {pictures}/full_disk_download_{language}.png\n')
        filler.unlink()
        game.run('tap NoInternetWindow/closeButton\nuntil-gone NoInternetWindow\nuntil playButton\nwait 5\n')
        game.run(f'{INTO_LEVEL}until LevelIntro\n')
        game.end()
    shutil.rmtree(folder)


def set_aside_on_a_full_disk(driver, url, disk):
    """The sounds' download, cut short, is set aside by a start, the shipped sounds standing in, and fetched again by it
    on a disk with less room left than the download takes, but more than it takes beside the damaged copy, which
    nothing reads: the copy gives its room to the one fetched, and the game comes to the lobby with its sounds."""
    folder = disk / 'set_aside'
    options = ['--size', '1218x562', '--server', url]
    downloaded_and_vouched(driver, folder, options)
    sounds = next(folder.glob('Bundle/*/audio'))
    whole = sounds.read_bytes()
    os.truncate(sounds, len(whole) // 2)
    filler = fill(disk, leave_kb=(len(whole) * 3 // 4) >> 10)
    with contextmanager(playing)(driver, folder, *options) as game:
        game.run('until playButton\nwait 5\n')
        assert not game.sees(english('Popup_NoRoom_Download_Title', 'scene/start_up.copy')), \
            'the damaged copy that nothing reads kept the room of the one fetched in its place'
        assert sounds.read_bytes() == whole, 'the sounds are not fetched again'
        assert not sounds.with_name('audio.damaged').exists()
        game.end()
    filler.unlink()
    shutil.rmtree(folder)
    print('a damaged download set aside gives its room to the one fetched in its place')


def no_file_left(driver, url, disk):
    """The room of level 30, damaged in place, fetched again as Play is tapped on a disk with room left for its bytes
    but none for another file, as when a disk has given out all its files: the player is told that the device is full,
    not to check the connection, and once a file can be made Retry brings the room and the level plays."""
    few = disk / 'few_files'
    few.mkdir()
    subprocess.run(['mount', '-t', 'tmpfs', '-o', f'size={DISK_MB}m,nr_inodes={FILES_ON_A_SMALL_DISK}', 'spa-few-files',
                    str(few)], check=True)
    try:
        folder = few / 'data'
        options = ['--size', '1218x562', '--server', url]
        downloaded_and_vouched(driver, folder, options)
        damage_in_place(next(folder.glob('Bundle/*/location_1')), 'Xml/main_location')
        with contextmanager(playing)(driver, folder, *options) as game:
            game.run('until playButton\nwait 3\n')
            fillers = few / 'fillers'
            fillers.mkdir()
            try:
                for count in range(FILES_ON_A_SMALL_DISK):
                    (fillers / str(count)).touch()
            except OSError as error:
                assert error.errno == errno.ENOSPC, error
            game.run(f'{INTO_LEVEL}until NoInternetWindow\nwait 1\n')
            assert game.sees(english('Popup_NoRoom_Download_Title', 'scene/start_up.copy')), \
                'a disk with no file left to make is not told as full'
            shutil.rmtree(fillers)
            game.run('tap NoInternetWindow/closeButton\nuntil-gone NoInternetWindow\nuntil playButton\nwait 5\n')
            game.run(f'{INTO_LEVEL}until LevelIntro\n')
            game.end()
    finally:
        subprocess.run(['umount', str(few)])
    few.rmdir()
    print('a disk with no file left to make is told as full; once one can be made the level plays')


def main(driver, server):
    in_own_namespace()
    with tempfile.TemporaryDirectory() as scratch, tempfile.TemporaryDirectory() as own_pictures:
        pictures = Path(os.environ.get('SPA_TEST_PICTURES') or own_pictures)
        disk = Path(scratch)
        mount_small_disk(disk)
        try:
            in_play(driver, disk, pictures)
            at_start(driver, disk, pictures)
            downloading(driver, server, disk, pictures)
            with served(server) as (_, url):
                set_aside_on_a_full_disk(driver, url, disk)
                no_file_left(driver, url, disk)
        finally:
            subprocess.run(['umount', str(disk)])


if __name__ == '__main__':
    main(*sys.argv[1:])

"""window_manager_frame_test.py SPA: opens the game's first window on a 1024x768 desktop that a window manager runs,
and checks that the window and the frame the manager puts around it stand whole on the desktop once the manager has
reported the frame: its right border and the game's last column are not off the screen.

The desktop is a virtual X server of the test's own, with whichever small window manager is installed. Where there is
no virtual X server, window manager or X tools, the test says so and is skipped."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
DESKTOP = (1024, 768)
MANAGERS = ('openbox', 'fluxbox')
TITLE = 'Talvenia Spa'
# How long a reported frame may take to stand whole on the desktop.
SETTLING_SECONDS = 60


def skip(why):
    print(f'skipped: {why}')
    sys.exit(SKIPPED)


def start_desktop():
    """A virtual X server on a display number of its own choosing, which it writes to a pipe once it is ready."""
    read, write = os.pipe()
    server = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-screen', '0', f'{DESKTOP[0]}x{DESKTOP[1]}x24',
                               '-nolisten', 'tcp'], pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as answer:
        number = answer.readline().strip()
    if not number:
        server.kill()
        skip('the virtual X server did not start')
    return server, f':{number}'


def run(command, display):
    result = subprocess.run(command, env=dict(os.environ, DISPLAY=display), capture_output=True, text=True)
    return result.stdout if result.returncode == 0 else ''


def placement(display):
    """The game's window and its frame's sides as (x, y, width, height, left, right, top, bottom), or None while the
    window is not there or the manager has not reported its frame."""
    found = run(['xdotool', 'search', '--name', TITLE], display).split()
    if not found:
        return None
    window = found[0]
    extents = re.search(r'=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)', run(['xprop', '-id', window, '_NET_FRAME_EXTENTS'],
                                                                     display))
    info = run(['xwininfo', '-id', window], display)
    fields = {name: re.search(rf'{name}:\s*(-?\d+)', info) for name in
              ('Absolute upper-left X', 'Absolute upper-left Y', 'Width', 'Height')}
    if not extents or not all(fields.values()):
        return None
    return (*(int(match.group(1)) for match in fields.values()), *(int(side) for side in extents.groups()))


def manager_ready(display):
    """Whether the window manager has said on the desktop's root that it runs: a window mapped before then may be
    left without a frame."""
    return 'window id' in run(['xprop', '-root', '_NET_SUPPORTING_WM_CHECK'], display)


def stop(process):
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def frame_inside(place):
    x, y, width, height, left, right, top, bottom = place
    return x - left >= 0 and y - top >= 0 and x + width + right <= DESKTOP[0] and y + height + bottom <= DESKTOP[1]


def main():
    game = sys.argv[1]
    manager = next((name for name in MANAGERS if shutil.which(name)), None)
    missing = [tool for tool in ('Xvfb', 'xdotool', 'xwininfo', 'xprop') if not shutil.which(tool)]
    if missing or not manager:
        skip(f'missing {", ".join(missing + ([] if manager else ["a window manager"]))}')
    server, display = start_desktop()
    started = [server]
    try:
        # No sound: a sound server's client would leave its runtime folder in the temporary folder for good.
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER='dummy', ALSOFT_DRIVERS='null')
        env.pop('SDL_VIDEODRIVER', None)
        env.pop('WAYLAND_DISPLAY', None)
        window_manager = subprocess.Popen([manager], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started.append(window_manager)
        # On a loaded machine the manager may take its time; only its end tells that it will not run here.
        while not manager_ready(display):
            if window_manager.poll() is not None:
                skip(f'{manager} ended on the virtual desktop before it ran')
            time.sleep(0.1)
        with tempfile.TemporaryDirectory() as data:
            game_process = subprocess.Popen([game, '--data', data], env=env, stdout=subprocess.DEVNULL,
                                            stderr=subprocess.DEVNULL)
            try:
                # The frame is waited for as long as the game runs, which the test's time limit bounds: a loaded
                # machine may take its time to show it. Once reported, the game and the manager have a while to
                # bring it in whole, as the game places its window after the manager has framed it.
                place = None
                while not place:
                    if game_process.poll() is not None:
                        print(f'{manager}: the game ended with no framed window')
                        return 1
                    place = placement(display)
                    time.sleep(0.2)
                settled = time.monotonic() + SETTLING_SECONDS
                while not frame_inside(place) and time.monotonic() < settled:
                    time.sleep(0.2)
                    place = placement(display) or place
                if frame_inside(place):
                    print(f'{manager}: window {place[2]}x{place[3]} at {place[0]},{place[1]}, frame sides {place[4:]}')
                    return 0
                print(f'{manager}: the frame stands off the {DESKTOP[0]}x{DESKTOP[1]} desktop: window and frame sides '
                      f'{place}')
                return 1
            finally:
                # The game goes before its data folder, which it may still be writing.
                stop(game_process)
    finally:
        for process in reversed(started):
            stop(process)


if __name__ == '__main__':
    sys.exit(main())

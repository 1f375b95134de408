"""The game's real window shows each tap, key and typed letter within 100 ms, on a busy machine, with no pointer
motion to wake it, with and without a window manager.

Usage: follows.py HEXBOUND HEXBOUND-DRIVE ACCOUNT [--none | --manager | --late-manager | --sync-at-zero]

With --manager a window manager runs before the game starts; with --late-manager one takes the game's window over
once the game shows it; with --sync-at-zero the window is asked, as a window manager asks before a resize, for word of
its next drawing at a counter value of 0, which it can't give.
"""
import array, os, shutil, subprocess, sys, tempfile, time

sys.path.insert(0, os.path.dirname(__file__))
import xwindow

LIMIT = 0.1
WIDTH, HEIGHT = 1280, 640
# Busy processes beside the game, as other programs on a player's machine.
LOAD = 2


def wait_for_display(display, xvfb):
    while xvfb.poll() is None:
        if subprocess.run(['xdotool', 'getmouselocation'], env=dict(os.environ, DISPLAY=display),
                          capture_output=True).returncode == 0:
            return True
        time.sleep(0.1)
    return False


def start_x(manager):
    # The displays below are left to the desktop and to other servers.
    for number in range(95, 200):
        if os.path.exists(f'/tmp/.X{number}-lock') or os.path.exists(f'/tmp/.X11-unix/X{number}'):
            continue
        display = f':{number}'
        xvfb = subprocess.Popen(['Xvfb', display, '-screen', '0', '1920x1080x24', '-nolisten', 'tcp'],
                                stderr=subprocess.DEVNULL)
        if wait_for_display(display, xvfb):
            break
    else:
        raise SystemExit('no X display could be started')
    processes = [xvfb]
    if manager:
        processes.append(start_manager(display))
    return display, processes


def start_manager(display):
    """Starts a window manager, and returns once it manages the screen."""
    env = dict(os.environ, DISPLAY=display)
    manager = subprocess.Popen(['openbox'], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 30
    while 'window id #' not in subprocess.run(['xprop', '-root', '_NET_SUPPORTING_WM_CHECK'], env=env,
                                              capture_output=True, text=True).stdout:
        if manager.poll() is not None or time.monotonic() > deadline:
            raise SystemExit('the window manager did not start')
        time.sleep(0.1)
    return manager


def find_window(display, pid, deadline):
    while time.monotonic() < deadline:
        found = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--pid', str(pid), '--name', '^Hexbound$'],
                               env=dict(os.environ, DISPLAY=display), capture_output=True, text=True, timeout=60)
        ids = found.stdout.split()
        if ids:
            return int(ids[0])
        time.sleep(0.2)
    raise SystemExit('the game opened no window')


def settle(screen, region, quiet=1.0, most=60):
    """Waits until `region` has drawn nothing for `quiet` seconds."""
    start = last = time.monotonic()
    while time.monotonic() - last < quiet:
        if time.monotonic() - start > most:
            raise SystemExit(f'the window kept drawing {region} for {most} s')
        screen.wait(0.05)
        if any(xwindow.overlaps(r, region) for r in screen.drawn()):
            last = time.monotonic()


# Each step: what it does, where it points first (or None), and the part of the window that must change.
STEPS = [
    ('tap Friends', (790, 597), (100, 20, 400, 60)),
    ('tap Add Friend', (1167, 40), (340, 160, 600, 60)),
    ('tap the name field', (640, 309), (350, 285, 580, 50)),
    ('type R', 'R', (350, 285, 580, 50)),
    ('type o', 'o', (350, 285, 580, 50)),
    ('type w', 'w', (350, 285, 580, 50)),
    ('press Backspace', 'BackSpace', (350, 285, 580, 50)),
    # The back key closes the friends' page, and the question over it goes with it.
    ('press Escape', 'Escape', (340, 160, 600, 60)),
    ('tap Hero', (110, 597), (100, 20, 400, 60)),
    ('press Escape', 'Escape', (100, 20, 400, 60)),
]


def share_differing(before, after):
    """The share of pixels that differ between two grabs of one size."""
    if len(before) != len(after):
        return 1.0
    a, b = array.array('I', before), array.array('I', after)
    return sum(1 for x, y in zip(a, b) if x != y) / len(a)


def shown_whole_after_takeover(screen, before):
    """The window manager's frame around the window must not leave the picture black: all but the breathing hero
    is as it was."""
    start = time.monotonic()
    while screen.parent() == screen.root and time.monotonic() - start < 5:
        time.sleep(0.01)
    print(f'taken over after {time.monotonic() - start:.2f} s, at {screen.origin()}', flush=True)
    start = time.monotonic()
    while time.monotonic() - start < 2:
        screen.wait(0.05)
        screen.drawn()
        differing = share_differing(before, screen.grab((0, 0, WIDTH, HEIGHT)))
        if differing < 0.1:
            return []
    return [f'the window taken over by a manager shows {differing:.0%} of its pixels changed']


def run_steps(screen):
    failures = []
    for name, what, region in STEPS:
        if isinstance(what, tuple):
            screen.move(*what)
            act = screen.click
        else:
            act = lambda key=what: screen.key(key)
        # Shorter than the blink of a text field's cursor.
        settle(screen, region, quiet=0.3)
        took = xwindow.latency(screen, act, region, limit=2.0)
        shown = f'{took * 1000:.0f} ms' if took is not None else 'not within 2 s'
        print(f'{name}: {shown}', flush=True)
        if took is None or took > LIMIT:
            failures.append(f'{name}: {shown}')
    return failures


def main():
    game, drive, account = sys.argv[1:4]
    late = '--late-manager' in sys.argv
    data = tempfile.mkdtemp(prefix='hexbound-window-')
    display, processes = start_x('--manager' in sys.argv)
    burners = [subprocess.Popen(['sh', '-c', 'while :; do :; done']) for _ in range(LOAD)]
    try:
        subprocess.run([drive, '--data', data, '--account', account], input='', text=True, check=True,
                       stdout=subprocess.DEVNULL)
        player = subprocess.Popen([game, '--data', data, '--size', f'{WIDTH}x{HEIGHT}'],
                                  env=dict(os.environ, DISPLAY=display), stdout=subprocess.DEVNULL)
        processes.append(player)
        window = find_window(display, player.pid, time.monotonic() + 60)
        screen = xwindow.Screen(display, window)
        if '--sync-at-zero' in sys.argv:
            screen.ask_for_sync(0)
        if late:
            whole = screen.grab((0, 0, WIDTH, HEIGHT))
            processes.append(start_manager(display))
            failures = shown_whole_after_takeover(screen, whole)
        # A returning player is greeted by the day's reward and then an offer; each closes on its close button, as
        # over no menu the back key would ask whether to quit. The window is given the keys first, which a late
        # manager may not have done.
        # A click that only gives the window the focus is made again, until the dialog's title changes.
        for close, title in [((1165, 122), (440, 95, 400, 50)), ((960, 78), (440, 50, 400, 50))]:
            time.sleep(3)
            subprocess.run(['xdotool', 'windowfocus', str(window)], env=dict(os.environ, DISPLAY=display), check=False)
            screen.move(*close)
            # The window hears the pointer arrive before it is pressed, as in the steps below.
            time.sleep(0.5)
            for _ in range(3):
                if xwindow.latency(screen, screen.click, title, limit=2.0) is not None:
                    break
        # The menu is in once its title has stood still for a while: its hero breathes on.
        screen.move(WIDTH // 2, HEIGHT // 2)
        settle(screen, STEPS[0][2], quiet=2.0)
        failures = []
        failures += run_steps(screen)
    finally:
        for process in reversed(burners + processes):
            process.terminate()
            process.wait()
        shutil.rmtree(data, ignore_errors=True)
    if failures:
        raise SystemExit('shown late: ' + '; '.join(failures))


if __name__ == '__main__':
    main()

#!/usr/bin/python3
"""The browser build in headless Chromium, as a phone (360 x 640 CSS pixels at 3x, touch): first
start, the nickname typed through the page's input, a count-down game played by touch, the ball
shooter fired by a touch drag, saved progress after a reload, an offline start, sound after the
first tap, what a screen reader hears and finds (the live regions after a move, a popup and a game
over; real buttons over the canvas's controls that press them), no console error, and the frame and
download budgets.

    tests/web/browser_test.py SITE_DIR [--shots DIR]

Prints one line per check and closes with "N passed, N failed".
"""
import argparse
import base64
import functools
import gzip
import http.server
import json
import os
import shutil
import socketserver
import sqlite3
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service

WIDTH, HEIGHT, RATIO = 360, 640, 3
REFERENCE = (1080, 1920)  # the game's canvas units; the phone's screen has the same shape


class Site(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
                      '.js': 'text/javascript'}

    def log_message(self, *args):
        pass


def serve(site_dir, port=0):
    server = Site(('127.0.0.1', port), functools.partial(QuietHandler, directory=site_dir))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def find_browser():
    for name in (os.environ.get('QUILLET_CHROMIUM'), 'chromium', 'chromium-browser', 'google-chrome'):
        if name and shutil.which(name):
            return shutil.which(name)
    sys.exit('browser_test: no chromium found (install the package chromium, or set QUILLET_CHROMIUM)')


def start_browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = find_browser()
    for flag in ('--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--user-data-dir=' + profile,
                 '--window-size=%d,%d' % (WIDTH, HEIGHT)):
        options.add_argument(flag)
    if hasattr(os, 'geteuid') and os.geteuid() == 0:
        options.add_argument('--no-sandbox')  # Chromium refuses to start as root without it
    options.add_experimental_option('mobileEmulation', {
        'deviceMetrics': {'width': WIDTH, 'height': HEIGHT, 'pixelRatio': RATIO, 'touch': True},
        'userAgent': 'Mozilla/5.0 (Linux; Android 13; Phone) AppleWebKit/537.36 (KHTML, like Gecko) '
                     'Chrome/120.0 Mobile Safari/537.36'})
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    driver_path = shutil.which('chromedriver') or '/usr/bin/chromedriver'
    driver = webdriver.Chrome(service=Service(driver_path), options=options)
    driver.set_script_timeout(60)
    return driver


class Phone:
    """Touches in the game's reference units (x from the left, y from the top of a 1080 x 1920 screen)."""

    def __init__(self, driver):
        self.driver = driver

    def _point(self, x, y):
        return {'x': x * WIDTH / REFERENCE[0], 'y': y * HEIGHT / REFERENCE[1], 'id': 0}

    def _touch(self, kind, points):
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': points})

    def tap(self, x, y, hold=0.08):
        self._touch('touchStart', [self._point(x, y)])
        time.sleep(hold)
        self._touch('touchEnd', [])
        time.sleep(0.25)

    def drag(self, start, end, steps=12, seconds=0.5):
        self._touch('touchStart', [self._point(*start)])
        for i in range(1, steps + 1):
            t = i / steps
            self._touch('touchMove', [self._point(start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t)])
            time.sleep(seconds / steps)
        self._touch('touchEnd', [])
        time.sleep(0.25)


class Checks:
    def __init__(self, shots):
        self.passed = 0
        self.failed = 0
        self.shots = shots

    def check(self, name, ok, detail=''):
        if ok:
            self.passed += 1
        else:
            self.failed += 1
        print('%s %s%s' % ('ok  ' if ok else 'FAIL', name, (': ' + str(detail)) if detail else ''), flush=True)
        return ok

    def shot(self, driver, name):
        if self.shots:
            driver.save_screenshot(os.path.join(self.shots, name + '.png'))


def wait_for(driver, script, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        try:
            value = driver.execute_script(script)
            if value:
                return value
        except WebDriverException:
            pass
        time.sleep(0.1)
    return None


def first_frame_ms(driver):
    return wait_for(driver, """
        const mark = performance.getEntriesByName('quillet-first-frame')[0];
        return mark ? Math.max(1, mark.startTime) : null;""", 60)


def measure_frames(driver, seconds):
    """Frame times from requestAnimationFrame timestamps in the page: [fps, longest frame in ms]."""
    return driver.execute_async_script("""
        const done = arguments[arguments.length - 1], until = performance.now() + arguments[0] * 1000;
        const stamps = [];
        function frame(t) { stamps.push(t); if (t < until) requestAnimationFrame(frame); else finish(); }
        function finish() {
          const gaps = stamps.slice(1).map((t, i) => t - stamps[i]);
          done([gaps.length / ((stamps[stamps.length - 1] - stamps[0]) / 1000), Math.max(...gaps)]);
        }
        requestAnimationFrame(frame);""", seconds)


def console_errors(driver):
    return [entry['message'] for entry in driver.get_log('browser') if entry['level'] == 'SEVERE']


def stored_values(driver):
    """The game's store as it is in its data folder: the SQLite file (and its WAL) read out of the page."""
    files = driver.execute_script("""
        const out = {};
        for (const name of ['prefs.sqlite3', 'prefs.sqlite3-wal', 'prefs.sqlite3-shm']) {
          let data;
          try { data = FS.readFile('/persistent/quillet/' + name); } catch (e) { continue; }
          let text = '';
          for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
          out[name] = btoa(text);
        }
        return out;""")
    if 'prefs.sqlite3' not in files:
        return {}
    folder = tempfile.mkdtemp(prefix='quillet-store-')
    try:
        for name, data in files.items():
            with open(os.path.join(folder, name), 'wb') as f:
                f.write(base64.b64decode(data))
        connection = sqlite3.connect(os.path.join(folder, 'prefs.sqlite3'))
        values = dict(connection.execute('SELECT key, value FROM prefs'))
        connection.close()
        return values
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def announced(driver, which):
    """The lines of the page's live region `which` ('polite' or 'assertive'), latest last."""
    return driver.execute_script(
        'return Array.from(document.getElementById("announce-" + arguments[0]).children).map(e => e.textContent)', which)


def mirrored_buttons(driver):
    """The labels of the screen-reader buttons over the canvas, in their order."""
    return driver.execute_script(
        'return Array.from(document.querySelectorAll("#canvas-buttons button")).map(b => b.textContent)')


def press_mirrored(driver, label):
    return driver.execute_script("""
        const button = Array.from(document.querySelectorAll('#canvas-buttons button')).find(b => b.textContent === arguments[0]);
        if (button) button.click();
        return !!button;""", label)


def screen_reader(driver, checks, url):
    """After a scoring move: the score said, the canvas's buttons found and pressed, a popup said."""
    score = score_of(stored_values(driver))
    spoken = '{:,}'.format(score)
    checks.check('the settled score after a move is said politely',
                 wait_for(driver, 'return Array.from(document.getElementById("announce-polite").children)'
                                  '.some(e => e.textContent === "Score " + arguments[0])'.replace('arguments[0]', repr(spoken)), 5),
                 announced(driver, 'polite'))
    labels = wait_for(driver, 'const b = Array.from(document.querySelectorAll("#canvas-buttons button"));'
                              'return b.length && b.map(e => e.textContent)', 5) or []
    checks.check('the play screen\'s controls are real buttons, the pause among them', 'Pause' in labels, labels)
    checks.check('pressing the pause button opens the pause popup, said with its buttons',
                 press_mirrored(driver, 'Pause') and
                 wait_for(driver, 'return Array.from(document.getElementById("announce-polite").children)'
                                  '.some(e => e.textContent.includes("Buttons: ") && e.textContent.includes("RESUME"))', 5),
                 announced(driver, 'polite'))
    checks.check('the popup\'s buttons replace the screen\'s', wait_for(driver, """
        const labels = Array.from(document.querySelectorAll('#canvas-buttons button')).map(b => b.textContent);
        return labels.includes('RESUME') && !labels.includes('Pause');""", 5), mirrored_buttons(driver))
    checks.shot(driver, '03b-pause-popup')
    press_mirrored(driver, 'RESUME')
    checks.check('pressing RESUME closes it', wait_for(driver, """
        return Array.from(document.querySelectorAll('#canvas-buttons button')).some(b => b.textContent === 'Pause');""", 5),
                 mirrored_buttons(driver))


def game_over_said(driver, checks, url):
    """A game its bot plays to its end: the game over is said at once (assertively) with its score."""
    driver.get(url + '?game=GameController1010&bot&seed=7')
    shown = wait_for(driver, 'return Array.from(document.getElementById("announce-polite").children)'
                             '.map(e => e.textContent).find(t => /^Game \\d+ of \\d+/.test(t))', 60)
    checks.check('the game the selector shows is said', shown, announced(driver, 'polite'))
    over = wait_for(driver, 'const lines = Array.from(document.getElementById("announce-assertive").children)'
                            '.map(e => e.textContent); return lines.find(t => t.startsWith("Game over. Score "))', 150)
    checks.check('a game over is said assertively with the score', over, announced(driver, 'assertive'))
    checks.shot(driver, '05b-game-over')


def gzip_size(path):
    with open(path, 'rb') as f:
        return len(gzip.compress(f.read(), 9))


# Where things are on the phone's screen, in reference units from the top left.
NICKNAME_FIELD, NICKNAME_OK = (540, 966), (540, 1166)
HOME_PLAY = (540, 982)
CHOOSE_NEW_GAME, CHOOSE_BALL_SHOOTER = (540, 989), (540, 1129)
HINT_GOT_IT = (540, 1266)
COLUMNS = (250, 395, 540, 685, 830)
PAUSE = (105, 79)


def start(driver, url, checks, what):
    driver.get(url)
    ms = first_frame_ms(driver)
    checks.check('%s: first frame drawn' % what, ms is not None)
    if ms is not None:
        print('measure %s: navigation to first frame %d ms (budget %d ms)' % (what, ms, 1500 if what == 'first visit' else 500))
    time.sleep(8)  # splash and title
    return ms


def play(driver, phone, url, server, checks):
    start(driver, url, checks, 'first visit')
    checks.shot(driver, '01-nickname')

    # The popup may still be coming in: tap until the page's input is there.
    typed_into = None
    for _ in range(10):
        phone.tap(*NICKNAME_FIELD)
        typed_into = wait_for(driver, 'const e = document.activeElement; return e && e.id === "text-input" && e.id', 1)
        if typed_into:
            break
    checks.check('the nickname field opens the page input (the phone keyboard)', typed_into == 'text-input', typed_into)
    checks.check('the audio context runs after the first tap',
                 wait_for(driver, 'return Module.SDL2 && Module.SDL2.audioContext && '
                                  'Module.SDL2.audioContext.state === "running"', 5))
    if typed_into:
        driver.switch_to.active_element.send_keys('Webby\n')
    checks.check('the page input is gone after Enter',
                 wait_for(driver, 'return !document.getElementById("text-input")', 3))
    named = False
    for _ in range(5):
        phone.tap(*NICKNAME_OK)
        time.sleep(1)
        named = stored_values(driver).get('NickName') == 'Webby'
        if named:
            break
    checks.check('the nickname is stored', named)
    time.sleep(2)
    checks.shot(driver, '02-home')
    fps, longest = measure_frames(driver, 3)
    print('measure home: %.1f frames a second, longest frame %.1f ms' % (fps, longest))

    # A count-down game, by touch: bricks dropped into two columns until they merge. A slow start
    # may swallow a tap, so the way in is tried again; where there is no hint, its button's place is
    # a column and the tap only drops a brick.
    scored = False
    for attempt in range(3):
        phone.tap(*HOME_PLAY)
        time.sleep(1.5)
        phone.tap(*CHOOSE_NEW_GAME)
        time.sleep(3)
        if attempt == 0:
            fps, longest = measure_frames(driver, 3)
            print('measure count-down play: %.1f frames a second, longest frame %.1f ms' % (fps, longest))
        for i in range(8):
            phone.tap(*HINT_GOT_IT)
            time.sleep(0.8)
            phone.tap(COLUMNS[i % 2], 1000, hold=0.3)
            time.sleep(1.5)
            if score_of(stored_values(driver)) > 0:
                scored = True
                break
        if scored:
            break
    checks.check('a count-down game played by touch merges and scores', scored)
    checks.shot(driver, '03-count-down')
    if scored:
        screen_reader(driver, checks, url)
    game_before = saved_game(stored_values(driver))
    checks.check('the count-down game is saved', game_before is not None)

    # The ball shooter, fired by a touch drag.
    driver.refresh()
    first_frame_ms(driver)
    time.sleep(5)
    phone.tap(*HOME_PLAY)
    time.sleep(1.5)
    phone.tap(*CHOOSE_BALL_SHOOTER)
    time.sleep(3)
    for _ in range(2):
        phone.tap(*HINT_GOT_IT)
        time.sleep(1)
    phone.drag((540, 1300), (380, 900))
    time.sleep(0.3)
    fps, longest = measure_frames(driver, 2)
    print('measure ball-shooter volley: %.1f frames a second, longest frame %.1f ms' % (fps, longest))
    checks.shot(driver, '04-ball-shooter')

    # A reload brings back what was stored: the nickname, the best score and the saved game.
    before = stored_values(driver)
    start(driver, url, checks, 'second visit')
    after = stored_values(driver)
    checks.check('after a reload the nickname is back', after.get('NickName') == 'Webby')
    checks.check('after a reload the best score is back', best_of(after) == best_of(before) and best_of(after) > 0,
                 best_of(after))
    checks.check('after a reload the saved game is back', saved_game(after) is not None and saved_game(after) == saved_game(before))
    checks.shot(driver, '05-reloaded-home')
    game_over_said(driver, checks, url)

    # A second tab is turned away.
    first_tab = driver.current_window_handle
    driver.switch_to.new_window('tab')
    driver.get(url)
    message = wait_for(driver, 'const m = document.getElementById("message"); return !m.hidden && m.textContent', 10)
    checks.check('a second tab says the game is already open', message and 'another tab' in message, message)
    checks.shot(driver, '06-second-tab')
    driver.close()
    driver.switch_to.window(first_tab)

    # Offline: the service worker starts the game without the server.
    checks.check('the service worker is ready', wait_for(driver, 'return navigator.serviceWorker.controller !== null', 10))
    server.shutdown()
    server.server_close()
    start(driver, url, checks, 'offline visit')
    checks.shot(driver, '07-offline')
    memory = driver.execute_script('return Module.HEAPU8.length + (performance.memory ? performance.memory.usedJSHeapSize : 0)')
    print('measure memory: %.1f MB (wasm memory and the page\'s script heap)' % (memory / 1e6))


def count_down_state(values):
    """The count-down game's saved state: score, best score (topScore), field, falling brick."""
    try:
        return json.loads(values.get('GameController_CountDown', ''))
    except ValueError:
        return None


def score_of(values):
    state = count_down_state(values)
    return state.get('score', 0) if state else 0


def best_of(values):
    state = count_down_state(values)
    return state.get('topScore', 0) if state else 0


def saved_game(values):
    state = count_down_state(values)
    return json.dumps(state, sort_keys=True) if state else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('site')
    parser.add_argument('--shots')
    args = parser.parse_args()
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    checks = Checks(args.shots)

    site = os.path.abspath(args.site)
    wasm_gz = gzip_size(os.path.join(site, 'quillet.wasm'))
    first_visit = sum(gzip_size(os.path.join(site, name)) for name in os.listdir(site)
                      if os.path.isfile(os.path.join(site, name)))
    checks.check('wasm at most 2.5 MB gzipped', wasm_gz <= 2.5e6, '%.2f MB' % (wasm_gz / 1e6))
    checks.check('first visit at most 3.5 MB gzipped', first_visit <= 3.5e6, '%.2f MB' % (first_visit / 1e6))

    server = serve(site)
    url = 'http://127.0.0.1:%d/' % server.server_address[1]
    profile = tempfile.mkdtemp(prefix='quillet-browser-')
    driver = start_browser(profile)
    phone = Phone(driver)
    try:
        play(driver, phone, url, server, checks)
    finally:
        errors = console_errors(driver)
        checks.check('no error in the console', not errors, errors[:3])
        driver.quit()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    print('%d passed, %d failed' % (checks.passed, checks.failed))
    return 1 if checks.failed else 0


if __name__ == '__main__':
    sys.exit(main())

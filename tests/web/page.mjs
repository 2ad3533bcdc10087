// The web version in a real browser, Debian's chromium or firefox-esr,
// headless, driven by puppeteer-core against build-web/ served on 127.0.0.1.
// Each check prints ok, FAIL or skip with the browser's name; any failure
// fails the run.
// Usage: node tests/web/page.mjs [BUILD_WEB_DIR [chromium|firefox]]
import { spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { BROWSERS, canvasPixels, differingPixels, launch, openPage, pngPixels, waitForPicture } from './browser.mjs';
import { serve } from './serve.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const web = path.resolve(process.argv[2] || path.join(root, 'build-web'));
const browserName = process.argv[3] || 'chromium';
if (!BROWSERS.includes(browserName)) throw new Error(`no browser called ${browserName} (${BROWSERS.join(' or ')})`);
const golden = (name) => path.join(root, 'tests/golden', name + '.png');
const BEST_DIR = '/home/web_user/.local/share/nupurika';

const server = await serve(web);
const browser = await launch(browserName);
let failures = 0;

// Each check opens its pages in a browser context of its own, with its own
// IndexedDB: a best score one check saves never shows in another's title,
// and the pages go with the context whether the check passed or not. A check
// that needs what only one browser's test machinery has names that browser.
async function check(name, body, { only, because } = {}) {
    const line = `[${browserName}] ${name}`;
    if (only && only != browserName) {
        console.log(`skip ${line}: ${only} only (${because})`);
        return;
    }
    const started = Date.now();
    const context = await browser.createBrowserContext();
    try {
        await body(context);
        console.log(`ok   ${line} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (error) {
        ++failures;
        console.log(`FAIL ${line}: ${error.message}`);
    } finally {
        await context.close().catch(() => {});
    }
}
function expect(condition, what) {
    if (!condition) throw new Error(what);
}
function noErrors(page) {
    expect(page.errors.length == 0, 'console errors: ' + page.errors.join(' | '));
}

// A program run in the page through its test hook: arguments and files.
async function runInPage(context, args, files, ms) {
    const page = await openPage(context);
    await page.evaluateOnNewDocument((test) => { window.nupurikaTest = test; },
        { args, files, quiet: true });
    await page.goto(server.url);
    await page.waitForFunction(() => window.nupurikaExit !== undefined, { timeout: ms });
    return page;
}

// The ending's roll, as the game counts it.
function endingFrames() {
    const header = readFileSync(path.join(root, 'src/screens/screens.h'), 'utf8');
    return Number(/constexpr int ENDING_FRAMES = (\d+);/.exec(header)[1]);
}

function frames(script) {
    return /^# frames (\d+)$/m.exec(script)[1];
}
function hashes(text) {
    return new Map([...text.matchAll(/^# hash (\d+) ([0-9a-f]+)$/gm)].map((m) => [m[1], m[2]]));
}

// The "# game VERSION play FINGERPRINT" line the native program (build/)
// ends its recordings with: the same game writes the same line in the page.
function nativeVersionLine() {
    const dir = mkdtempSync(path.join(tmpdir(), 'nupurika-web-version-'));
    const file = path.join(dir, 'played.txt');
    const run = spawnSync(path.join(root, 'build/nupurika'), ['--headless', '--no-render', '--frames', '1',
        '--data-dir', path.join(web, 'node/data'), '--record', file]);
    expect(run.status == 0, 'the native program did not run: ' + (run.error || run.stderr));
    const line = /^# game .*$/m.exec(readFileSync(file, 'utf8'))?.[0];
    rmSync(dir, { recursive: true });
    return line;
}

// The hiscore.dat the native program saves playing SCRIPT for FRAMES frames
// headless from a fresh copy of the data.
function nativeBestScore(script, frames) {
    const dir = mkdtempSync(path.join(tmpdir(), 'nupurika-web-native-best-'));
    try {
        cpSync(path.join(web, 'node/data'), dir, { recursive: true });
        const run = spawnSync(path.join(root, 'build/nupurika'), ['--headless', '--no-render', '--frames', frames,
            '--input', script, '--data-dir', dir]);
        expect(run.status == 0, `the native program did not play ${script}: ${run.error || run.stderr}`);
        return readFileSync(path.join(dir, 'hiscore.dat'), 'utf8');
    } finally {
        rmSync(dir, { recursive: true, force: true });
    }
}

// A key held across a few frames, named as puppeteer names it: the space bar
// is ' ' (code Space), which WebDriver BiDi takes where it has no 'Space'.
async function pressed(page, key) {
    await page.keyboard.down(key);
    await new Promise((r) => setTimeout(r, 120));
    await page.keyboard.up(key);
}

// The tab hidden or shown as far as the page can tell.
function visibility(page, state) {
    return page.evaluate((state) => {
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => state });
        document.dispatchEvent(new Event('visibilitychange'));
    }, state);
}

await check('the title is the golden picture, pixel for pixel', async (context) => {
    const page = await openPage(context);
    await page.goto(server.url);
    const diff = await waitForPicture(page, await pngPixels(page, golden('title')), 20000);
    expect(diff == 0, `the title never matched tests/golden/title.png (${diff} pixels differ)`);
    await check('a real Space press leads to the stage card', async () => {
        await page.click('#canvas');
        await pressed(page, ' ');
        const card = await waitForPicture(page, await pngPixels(page, golden('stage_card')), 10000);
        expect(card == 0, `no stage card matching its golden (${card} pixels differ)`);
    });
    noErrors(page);
    await page.close();
});

await check('a pause and a notice are drawn over the picture, and go again', async (context) => {
    const page = await openPage(context);
    await page.goto(server.url);
    const title = await pngPixels(page, golden('title'));
    expect(await waitForPicture(page, title, 20000) == 0, 'no title');
    await page.click('#canvas');
    await pressed(page, 'KeyP');
    await new Promise((r) => setTimeout(r, 300));
    const paused = differingPixels(await canvasPixels(page), title);
    expect(paused > 640 * 480 / 2, `the pause changed only ${paused} pixels`);
    await pressed(page, 'KeyP');
    expect(await waitForPicture(page, title, 5000) == 0, 'the title did not come back after the pause');
    await pressed(page, 'KeyM'); // mute, said along the bottom for two seconds
    await new Promise((r) => setTimeout(r, 300));
    const notice = differingPixels(await canvasPixels(page), title, 440);
    expect(notice > 5000, `the notice changed only ${notice} pixels of the bottom rows`);
    expect(await waitForPicture(page, title, 5000) == 0, 'the notice never went');
    await pressed(page, 'KeyM');
    noErrors(page);
    await page.close();
});

await check('a hidden tab pauses the game and a shown one lets it go on', async (context) => {
    const page = await openPage(context);
    await page.goto(server.url);
    expect(await waitForPicture(page, await pngPixels(page, golden('title')), 20000) == 0, 'no title');
    await page.click('#canvas');
    await pressed(page, ' ');
    expect(await waitForPicture(page, await pngPixels(page, golden('stage_card')), 10000) == 0, 'no stage card');
    await new Promise((r) => setTimeout(r, 3000)); // into the stage, where the clock runs
    await visibility(page, 'hidden');
    await new Promise((r) => setTimeout(r, 300));
    const frozen = await canvasPixels(page);
    const shownFrames = await page.evaluate(() => window.nupurikaFrames);
    await new Promise((r) => setTimeout(r, 1500));
    expect(differingPixels(frozen, await canvasPixels(page)) == 0, 'the picture moved in a hidden tab');
    await visibility(page, 'visible');
    const until = Date.now() + 5000;
    let moved = 0;
    while (!moved && Date.now() < until) {
        await new Promise((r) => setTimeout(r, 100));
        moved = differingPixels(frozen, await canvasPixels(page));
    }
    expect(moved > 0, 'the game did not go on once the tab was shown');
    expect(await page.evaluate(() => window.nupurikaFrames) > shownFrames, 'no new pictures');
    noErrors(page);
    await page.close();
});

await check('the touch controls start the game', async (context) => {
    const page = await openPage(context, { touch: true });
    await page.goto(server.url);
    expect(await waitForPicture(page, await pngPixels(page, golden('title')), 20000) == 0, 'no title');
    expect(await page.$eval('#touch', (e) => !e.hidden), 'the touch controls are hidden on a touch screen');
    const box = await (await page.$('#buttons .start')).boundingBox();
    await page.touchscreen.touchStart(box.x + box.width / 2, box.y + box.height / 2);
    await new Promise((r) => setTimeout(r, 120));
    await page.touchscreen.touchEnd();
    const card = await waitForPicture(page, await pngPixels(page, golden('stage_card')), 10000);
    expect(card == 0, `the START button did not lead to the stage card (${card} pixels differ)`);
    noErrors(page);
    await page.close();
}, { only: 'chromium', because: 'Firefox\'s touch emulation leaves the page no sign of a touch screen' });

await check('a pad\'s Start button starts the game', async (context) => {
    // A standard-mapping pad behind the Gamepad API, as a browser reports
    // one that is plugged in: SDL's joystick driver reads it from there.
    const page = await openPage(context);
    await page.evaluateOnNewDocument(() => {
        const button = () => ({ pressed: false, touched: false, value: 0 });
        const pad = { id: 'Virtual pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard',
            timestamp: performance.now(), axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, button) };
        navigator.getGamepads = () => [pad];
        window.virtualPad = {
            plug() {
                const event = new Event('gamepadconnected');
                event.gamepad = pad;
                window.dispatchEvent(event);
            },
            set(index, down) {
                pad.buttons[index] = { pressed: down, touched: down, value: down ? 1 : 0 };
                pad.timestamp = performance.now();
            },
        };
    });
    await page.goto(server.url);
    expect(await waitForPicture(page, await pngPixels(page, golden('title')), 20000) == 0, 'no title');
    await page.evaluate(() => window.virtualPad.plug());
    await new Promise((r) => setTimeout(r, 200));
    await page.evaluate(() => window.virtualPad.set(9, true)); // Start
    await new Promise((r) => setTimeout(r, 150));
    await page.evaluate(() => window.virtualPad.set(9, false));
    const card = await waitForPicture(page, await pngPixels(page, golden('stage_card')), 10000);
    expect(card == 0, `the pad's Start did not lead to the stage card (${card} pixels differ)`);
    noErrors(page);
    await page.close();
});

await check('no touch controls without a touch screen', async (context) => {
    const page = await openPage(context);
    await page.goto(server.url);
    await page.waitForSelector('#canvas');
    expect(await page.$eval('#touch', (e) => e.hidden), 'touch controls shown to a mouse and keyboard');
    await page.close();
});

await check('an input script plays stage 1 to its clear with the native hashes', async (context) => {
    const script = readFileSync(path.join(root, 'tests/replays/stage1.txt'), 'utf8');
    const page = await runInPage(context, ['--headless', '--frames', frames(script), '--input', '/tmp/stage1.txt',
        '--stage', '1', '--record', '/tmp/played.txt'], { '/tmp/stage1.txt': script }, 120000);
    const status = await page.evaluate(() => window.nupurikaExit);
    const output = await page.evaluate(() => window.nupurikaOutput.join('\n'));
    expect(status == 0, `status ${status}: ${output.slice(-400)}`);
    const recording = await page.evaluate(() => FS.readFile('/tmp/played.txt', { encoding: 'utf8' }));
    const versionLine = /^# game .*$/m.exec(recording)?.[0];
    const native = nativeVersionLine();
    expect(versionLine == native, `version line ${versionLine}, the native program's ${native}`);
    const played = hashes(recording);
    const want = hashes(script);
    const last = [...want.keys()].pop();
    expect(played.get(last) == want.get(last),
        `frame ${last}: hash ${played.get(last)}, the native program's ${want.get(last)}`);
    for (const [frame, hash] of want)
        expect(!played.has(frame) || played.get(frame) == hash, `frame ${frame} differs`);
    noErrors(page);
    await page.close();
});

await check('the whole game\'s best score, saved in its ending, shows on the title after a reload', async (context) => {
    // The replay ends on the ending's first frame; the ending saves the best
    // score during its roll, so the run goes on for the roll's length.
    const script = readFileSync(path.join(root, 'tests/replays/whole_game.txt'), 'utf8');
    const length = String(Number(frames(script)) + endingFrames());
    const page = await runInPage(context, ['--headless', '--no-render', '--frames', length,
        '--input', '/tmp/whole_game.txt'], { '/tmp/whole_game.txt': script }, 240000);
    const status = await page.evaluate(() => window.nupurikaExit);
    expect(status == 0, `status ${status}: ${(await page.evaluate(() => window.nupurikaOutput.join('\n'))).slice(-400)}`);
    await page.waitForFunction(() => window.nupurikaSaved > 0, { timeout: 10000 });
    const files = await page.evaluate((dir) => Object.fromEntries(FS.readdir(dir)
        .filter((f) => f != '.' && f != '..')
        .map((f) => [f, Array.from(FS.readFile(dir + '/' + f))])), BEST_DIR);
    expect('hiscore.dat' in files, 'no hiscore.dat saved: ' + Object.keys(files).join(' '));
    const native = nativeBestScore(path.join(root, 'tests/replays/whole_game.txt'), length);
    const saved = Buffer.from(files['hiscore.dat']).toString();
    expect(saved == native, `hiscore.dat holds ${JSON.stringify(saved)}, the native program's ${JSON.stringify(native)}`);
    expect(Number(saved) > 0, 'the best score saved is ' + JSON.stringify(saved));
    noErrors(page);
    await page.close();
    // What the title shows with that best score: the native program's own
    // picture, made headless by the node build from the same files.
    const dir = mkdtempSync(path.join(tmpdir(), 'nupurika-web-best-'));
    try {
        cpSync(path.join(web, 'node/data'), dir, { recursive: true });
        for (const [f, bytes] of Object.entries(files)) writeFileSync(path.join(dir, f), Buffer.from(bytes));
        const shot = path.join(dir, 'title.png');
        const run = spawnSync(process.execPath, ['--no-experimental-fetch', path.join(web, 'node/nupurika.js'),
            '--headless', '--frames', '40', '--screenshot', '40:' + shot, '--data-dir', dir]);
        expect(run.status == 0, 'the node build could not draw the title: ' + run.stderr);
        // The same context, so the same IndexedDB: a reload as the player's.
        const again = await openPage(context);
        await again.goto(server.url);
        const want = await pngPixels(again, shot);
        expect(differingPixels(want, await pngPixels(again, golden('title'))) > 0,
            'the title with a best score looks like the one without');
        const diff = await waitForPicture(again, want, 20000);
        expect(diff == 0, `after the reload the title does not show the best score (${diff} pixels differ)`);
        noErrors(again);
    } finally {
        rmSync(dir, { recursive: true, force: true });
    }
});

// Bad input: a clear message on the page, never a blank canvas.
async function message(page, ms) {
    await page.waitForFunction(() => !document.getElementById('message').hidden, { timeout: ms });
    return page.$eval('#message', (e) => e.textContent);
}

await check('a missing data file is said on the page', async (context) => {
    const page = await openPage(context);
    await page.setRequestInterception(true);
    page.on('request', (r) => r.url().endsWith('nupurika.data') ? r.respond({ status: 404, body: 'gone' }) : r.continue());
    await page.goto(server.url);
    const text = await message(page, 15000);
    expect(/nupurika\.data/.test(text), 'the message does not name the data file: ' + text);
    await page.close();
});

await check('a broken data file is said on the page', async (context) => {
    const page = await openPage(context);
    const size = readFileSync(path.join(web, 'nupurika.data')).length;
    await page.setRequestInterception(true);
    page.on('request', (r) => r.url().endsWith('nupurika.data')
        ? r.respond({ status: 200, contentType: 'application/octet-stream', body: Buffer.alloc(size, 0x5a) })
        : r.continue());
    await page.goto(server.url);
    const text = await message(page, 20000);
    expect(text.length > 10, 'an empty message');
    await page.close();
});

await check('browser storage that cannot be used is said on the page, and the game still runs', async (context) => {
    const page = await openPage(context);
    await page.evaluateOnNewDocument(() => {
        Object.defineProperty(window, 'indexedDB', { get() { throw new Error('IndexedDB is off'); } });
    });
    await page.goto(server.url);
    const text = await message(page, 15000);
    expect(/storage/.test(text), 'the message does not name the storage: ' + text);
    const diff = await waitForPicture(page, await pngPixels(page, golden('title')), 20000);
    expect(diff == 0, 'the game did not go on to its title');
    await page.close();
});

// What the page's IndexedDB holds for the player's folder, as IDBFS keeps it:
// each path with its file's text (null for a folder).
function storedFiles(page) {
    return page.evaluate(() => new Promise((resolve, reject) => {
        const open = indexedDB.open('/home/web_user');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
            const db = open.result;
            const request = db.transaction(['FILE_DATA']).objectStore('FILE_DATA').openCursor();
            const files = {};
            request.onerror = () => reject(request.error);
            request.onsuccess = () => {
                const cursor = request.result;
                if (!cursor) {
                    db.close();
                    resolve(files);
                    return;
                }
                files[cursor.key] = cursor.value.contents ? new TextDecoder().decode(cursor.value.contents) : null;
                cursor.continue();
            };
        };
    }));
}

// A page whose browser storage has no room for the game's files. In
// chromium, a quota of one byte for the page's origin, set through the
// DevTools protocol before the page stores anything (Chromium reads an
// origin's quota once and keeps what is left), so that IndexedDB refuses
// every write with QuotaExceededError as on a full disk; the quota is lifted
// by room(). In firefox, a browser of its own whose storage as a whole is
// limited to 1 KB, too little even to open the database.
async function fullStoragePage(context) {
    if (browserName == 'chromium') {
        const page = await openPage(context);
        const cdp = await page.createCDPSession();
        const origin = new URL(server.url).origin;
        await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
        return { page, room: () => cdp.send('Storage.overrideQuotaForOrigin', { origin }), close: async () => {} };
    }
    const small = await launch(browserName, { prefs: { 'dom.quotaManager.temporaryStorage.fixedLimit': 1 } });
    return { page: await openPage(small), close: () => small.close() };
}

// Stage 1's first coins and a give-up with one life, headless, where the
// game writes nothing before the game-over screen saves the best score.
// Without the fixture's Escape the game goes back to its title and on to the
// last frame. The storage refuses the save: the page says so, the game is
// told and plays on, and no save is reported.
async function playIntoFullStorage(page) {
    const script = readFileSync(path.join(root, 'tests/fixtures/best_score.txt'), 'utf8').replace(/^\d+ ESCAPE\n/m, '');
    expect(!/ESCAPE/.test(script), 'the fixture still ends the game');
    await page.evaluateOnNewDocument((test) => { window.nupurikaTest = test; },
        { args: ['--headless', '--no-render', '--lives', '1', '--frames', '1500', '--input', '/tmp/best_score.txt'],
          files: { '/tmp/best_score.txt': script }, quiet: true });
    await page.goto(server.url);
    const text = await message(page, 30000);
    expect(/best score and settings cannot be saved to the browser storage/.test(text) && /QuotaExceededError/.test(text),
        'the message does not say that the best score cannot be kept for lack of room: ' + text);
    await page.waitForFunction(() => window.nupurikaExit !== undefined, { timeout: 30000 });
    const output = await page.evaluate(() => window.nupurikaOutput.join('\n'));
    expect(await page.evaluate(() => window.nupurikaExit) == 0, 'the game did not play on to its last frame: ' + output.slice(-400));
    expect(/^nupurika: best score not saved/m.test(output), 'the game was not told that its best score was not saved');
    expect(await page.evaluate(() => window.nupurikaSaved) === undefined, 'a save was reported with the storage full');
    const stored = await storedFiles(page).catch((error) => ({ error: String(error) }));
    expect(!Object.keys(stored).some((key) => key.startsWith('/home/web_user')),
        'the storage changed while full: ' + Object.keys(stored).join(' '));
    noErrors(page);
}

await check('browser storage that is full is said on the page, and the game goes on', async (context) => {
    const full = await fullStoragePage(context);
    try {
        await playIntoFullStorage(full.page);
    } finally {
        await full.close();
    }
});

await check('browser storage that was full keeps the next write once there is room', async (context) => {
    const full = await fullStoragePage(context);
    await playIntoFullStorage(full.page);
    // The next write, here the flush of a hidden page, keeps the folder the
    // game made, whatever failed before it.
    await full.room();
    await visibility(full.page, 'hidden');
    await full.page.waitForFunction(() => window.nupurikaSaved > 0, { timeout: 10000 });
    const kept = await storedFiles(full.page);
    expect(BEST_DIR in kept, 'nothing was kept once there was room: ' + Object.keys(kept).join(' '));
}, { only: 'chromium', because: 'Firefox\'s storage limit is a pref, set before the browser starts' });

await browser.close();
server.stop();
console.log(failures ? `${failures} web page check(s) failed` : 'every web page check passed');
process.exit(failures ? 1 : 0);

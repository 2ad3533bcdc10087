// The figures of bench/web.sh; see there.
import { launch, openPage } from '../tests/web/browser.mjs';
import { serve } from '../tests/web/serve.mjs';

const server = await serve(process.argv[2]);
const browser = await launch();

// A page loaded with the browser's cache off: its first picture and the
// bytes it took.
async function load() {
    const page = await openPage(browser);
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    let bytes = 0;
    cdp.on('Network.loadingFinished', (e) => (bytes += e.encodedDataLength));
    await page.goto(server.url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.nupurikaFirstPicture, { timeout: 30000 });
    return { page, bytes, first: await page.evaluate(() => window.nupurikaFirstPicture) };
}
// The browser's first page also starts its renderer and audio service; a
// player's browser is already running, as the second page finds it.
const fresh = await load();
await fresh.page.close();
const { page, bytes, first } = await load();
// The title runs on; the first second holds loading and the fade.
await new Promise((r) => setTimeout(r, 2000));
const start = await page.evaluate(() => window.nupurikaFrames);
await page.waitForFunction((n) => window.nupurikaFrames >= n + 301, { timeout: 30000, polling: 200 }, start);
const log = await page.evaluate(() => window.nupurikaFrameLog.slice(-301));
await browser.close();
server.stop();

const intervals = log.slice(1).map((e, i) => e[0] - log[i][0]);
const sorted = (xs) => [...xs].sort((a, b) => a - b);
const mean = (xs) => xs.reduce((a, b) => a + b, 0) / xs.length;
const pct = (xs, p) => sorted(xs)[Math.min(xs.length - 1, Math.floor(p * xs.length))];
const present = log.map((e) => e[1]), work = log.map((e) => e[2]);
const f = (x) => x.toFixed(2);
console.log(`first picture: ${(first / 1000).toFixed(2)} s after navigation (${(fresh.first / 1000).toFixed(2)} s as the first page of a browser just started)`);
console.log(`transferred: ${(bytes / 1e6).toFixed(2)} MB`);
console.log(`frame interval (${intervals.length} frames): mean ${f(mean(intervals))} ms, p50 ${f(pct(intervals, 0.5))}, p99 ${f(pct(intervals, 0.99))}, max ${f(Math.max(...intervals))}`);
console.log(`drawing into the canvas: mean ${f(mean(present))} ms, p99 ${f(pct(present, 0.99))}`);
console.log(`frame work after the pacing sleep (step + compose + present): mean ${f(mean(work))} ms, p99 ${f(pct(work, 0.99))}`);

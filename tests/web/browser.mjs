// The browsers the page is tried in, headless, driven by puppeteer-core:
// Debian's chromium (through the DevTools protocol) and firefox-esr (through
// WebDriver BiDi); and reading pictures: the page's canvas and PNG files,
// both as RGBA bytes.
import puppeteer from 'puppeteer-core';
import { readFileSync } from 'node:fs';

export const BROWSERS = ['chromium', 'firefox'];

// Firefox takes prefs for its profile, such as a limit to its storage.
export function launch(name = 'chromium', { prefs = {} } = {}) {
    if (name == 'firefox')
        return puppeteer.launch({
            browser: 'firefox',
            executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
            headless: true,
            extraPrefsFirefox: prefs,
        });
    if (name != 'chromium') throw new Error(`no browser called ${name} (${BROWSERS.join(' or ')})`);
    return puppeteer.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        headless: true,
        args: ['--no-sandbox', '--headless=new'],
    });
}

// A page with its console errors and uncaught exceptions collected, in the
// browser or in one of its contexts.
export async function openPage(browser, { touch = false } = {}) {
    const page = await browser.newPage();
    await page.setViewport({ width: 800, height: 600, hasTouch: touch, isMobile: false });
    page.errors = [];
    page.on('console', (m) => { if (m.type() == 'error') page.errors.push(m.text()); });
    page.on('pageerror', (e) => page.errors.push(String(e)));
    return page;
}

// The picture on the page's canvas as base64 RGBA, with its size.
export function canvasPixels(page) {
    return page.evaluate(() => {
        const c = document.getElementById('canvas');
        const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        let s = '';
        for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
        return { w: c.width, h: c.height, rgba: btoa(s) };
    });
}

// A PNG decoded by the browser itself without colour management, as RGBA.
export async function pngPixels(page, file) {
    const data = readFileSync(file).toString('base64');
    return page.evaluate(async (data) => {
        const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
            { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
        const c = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = c.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        const d = context.getImageData(0, 0, c.width, c.height).data;
        let s = '';
        for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
        return { w: c.width, h: c.height, rgba: btoa(s) };
    }, data);
}

// How many pixels differ (RGB; the canvas is opaque), from row fromRow down.
export function differingPixels(a, b, fromRow = 0) {
    if (a.w != b.w || a.h != b.h) return Infinity;
    const x = Buffer.from(a.rgba, 'base64'), y = Buffer.from(b.rgba, 'base64');
    let n = 0;
    for (let i = fromRow * a.w * 4; i < x.length; i += 4)
        if (x[i] != y[i] || x[i + 1] != y[i + 1] || x[i + 2] != y[i + 2]) ++n;
    return n;
}

// Waits until the canvas shows exactly the picture; the differing pixels
// of the last look when it never does.
export async function waitForPicture(page, want, ms) {
    const until = Date.now() + ms;
    let diff = Infinity;
    while (Date.now() < until) {
        diff = differingPixels(await canvasPixels(page), want);
        if (diff == 0) return 0;
        await new Promise((r) => setTimeout(r, 30));
    }
    return diff;
}

// Takes the README's picture of the web page: the page at 1024 x 800 in
// headless chromium, once the title's picture stands on the canvas.
// Usage: node scripts/web/page-shot.mjs BUILD_WEB_DIR OUT.png
import { launch, openPage, pngPixels, waitForPicture } from '../../tests/web/browser.mjs';
import { serve } from '../../tests/web/serve.mjs';

const [web, out] = process.argv.slice(2);
const server = await serve(web);
const browser = await launch();
const page = await openPage(browser);
await page.setViewport({ width: 1024, height: 800 });
await page.goto(server.url, { waitUntil: 'load' });
const title = await pngPixels(page, new URL('../../tests/golden/title.png', import.meta.url).pathname);
const diff = await waitForPicture(page, title, 30000);
if (diff == 0) await page.screenshot({ path: out });
await browser.close();
server.stop();
if (diff != 0) {
    console.error(`page-shot: the title never stood on the canvas (${diff} pixels differ)`);
    process.exit(1);
}

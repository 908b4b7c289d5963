// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Takes the README's pictures of the web page in headless Chromium after the worked
// example (a steel tube 50 x 5 mm, 2 m long, on the first scheme), typed and pressed:
// docs/page-wide.png (the window's layout, scaled to a 1920 x 1080 screen), docs/page-narrow.png
// (a phone, 390 CSS px: what is in view after the press, the result's bar at the bottom) and
// docs/page-dark.png (the same phone in a dark colour scheme), docs/page-forced.png (the wide
// layout at 1280 x 800 in forced colours, as under a high-contrast theme); then, with the report opened
// and its two boxes filled, the whole page wide and on the phone in the light scheme:
// docs/page-report-wide.png and docs/page-report-narrow.png.
//
//   node tools/page_screenshot.mjs SITE_FOLDER        (puppeteer-core from tests/web)
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch } from '../tests/web/browser.mjs';
import { serve } from '../web/serve.mjs';

const site = resolve(process.argv[2] ?? 'build/web/site');
const docs = new URL('../docs/', import.meta.url);
const server = await serve(site, 0);
const browser = await launch({ language: 'ru', args: ['--hide-scrollbars'] });

const phone = { width: 390, height: 844, isMobile: true, hasTouch: true };
for (const [name, viewport, touch, scheme, forced = 'none'] of [
    ['page-wide.png', { width: 1920, height: 1080 }, false, 'light'],
    ['page-narrow.png', phone, true, 'light'],
    ['page-dark.png', phone, true, 'dark'],
    ['page-forced.png', { width: 1280, height: 800 }, false, 'dark', 'active'],
]) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    // Chromium's own media emulation: puppeteer's knows no forced colours.
    await (await page.createCDPSession()).send('Emulation.setEmulatedMedia', {
        features: [{ name: 'prefers-color-scheme', value: scheme }, { name: 'forced-colors', value: forced }],
    });
    await page.goto(server.url, { waitUntil: 'load' });
    await page.waitForFunction(() => document.documentElement.dataset.core === 'ready');
    const press = (selector) => (touch ? page.tap(selector) : page.click(selector));
    await press('[id="Option1(0)"]');
    for (const [id, text] of [['txtDiamInert', '50'], ['txtThick', '5'], ['txtLength', '2000']]) {
        await press(`#${id}`);
        await page.keyboard.type(text);
    }
    await page.focus('#cmbMaterial');
    await page.keyboard.press('ArrowDown');
    await page.$eval('[id="Command1(0)"]', (button) => button.scrollIntoView({ block: 'center' }));
    await press('[id="Command1(0)"]');
    await page.evaluate(() => document.activeElement.blur());
    // Forced colours are painted in the viewport only: a full-page shot leaves its rest white.
    await page.screenshot({ path: fileURLToPath(new URL(name, docs)), fullPage: !touch && forced === 'none' });
    if (scheme === 'light') {
        // The report opened, with a limit of proportionality and a safety factor typed.
        await page.$eval('#report summary', (summary) => summary.scrollIntoView({ block: 'center' }));
        await press('#report summary');
        for (const [id, text] of [['txtSigmaPc', '200'], ['txtSafety', '2']]) {
            await page.$eval(`#${id}`, (box) => box.scrollIntoView({ block: 'center' }));
            await press(`#${id}`);
            await page.keyboard.type(text);
        }
        await page.evaluate(() => document.activeElement.blur());
        await page.screenshot({ path: fileURLToPath(new URL(name.replace('page-', 'page-report-'), docs)),
                                fullPage: true });
    }
    await page.close();
}
await browser.close();
await server.stop();

// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The web page's load in headless Chromium: first paint, the core ready, and the first
// result (the worked example, pressed as soon as the page's script has run), in ms from
// the navigation's start; on localhost and on a throttled phone profile (CPU x4,
// 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trip), cold (a new profile) and from the
// offline cache (the service worker's, after one visit); the median of RUNS loads each.
// The files are served compressed, as static hosts serve them; the bytes a first visit
// fetches, the service worker's precache included, are counted at the server.
//
//   node bench/page_load.mjs SITE_FOLDER [RUNS]      (puppeteer-core from tests/web)
import { resolve } from 'node:path';
import { launch } from '../tests/web/browser.mjs';
import { serve } from '../web/serve.mjs';

const site = resolve(process.argv[2] ?? 'build/web/site');
const runs = Number(process.argv[3] ?? 7);
const browser = await launch();

const profiles = {
    localhost: null,
    phone: { cpu: 4, network: { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
                                uploadThroughput: 750e3 / 8 } },
};

async function load(page, profile, url) {
    const client = await page.createCDPSession();
    if (profile) {
        await client.send('Emulation.setCPUThrottlingRate', { rate: profile.cpu });
        await client.send('Network.enable');
        await client.send('Network.emulateNetworkConditions', profile.network);
    }
    await page.evaluateOnNewDocument(() => {
        // The worked example, typed and pressed as soon as the controls exist.
        document.addEventListener('DOMContentLoaded', () => {
            const control = (id) => document.getElementById(id);
            control('Option1(0)').click();
            for (const [id, text] of [['txtDiamInert', '50'], ['txtThick', '5'], ['txtModYunga', '2e+5'],
                                      ['txtLength', '2000']]) {
                control(id).value = text;
            }
            control('Command1(0)').click();
        });
    });
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => performance.getEntriesByName('kravelon-result').length > 0,
                               { timeout: 60_000 });
    await page.waitForFunction(() => performance.getEntriesByName('first-paint').length > 0);
    const times = await page.evaluate(() => ({
        paint: performance.getEntriesByName('first-paint')[0].startTime,
        core: performance.getEntriesByName('kravelon-core-ready')[0].startTime,
        result: performance.getEntriesByName('kravelon-result')[0].startTime,
    }));
    await client.detach();
    return times;
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
};

const rows = [];
let firstVisit = 0;
for (const [name, profile] of Object.entries(profiles)) {
    const measured = { cold: [], cache: [] };
    for (let run = 0; run < runs; ++run) {
        const server = await serve(site, 0, { gzip: true });
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        measured.cold.push(await load(page, profile, server.url));
        await page.waitForFunction(() => document.documentElement.dataset.offline === 'ready',
                                   { timeout: 60_000 });
        await page.close();
        // The service worker may still be fetching its copies when the page says it is
        // installed: only a finished install counts.
        await new Promise((done) => setTimeout(done, 500));
        firstVisit = Math.max(firstVisit, server.sent);
        const again = await context.newPage();
        measured.cache.push(await load(again, profile, server.url));
        await context.close();
        await server.stop();
    }
    for (const state of ['cold', 'cache']) {
        const row = { profile: name, state };
        for (const key of ['paint', 'core', 'result']) {
            row[key] = median(measured[state].map((times) => times[key])).toFixed(0);
        }
        rows.push(row);
    }
}
await browser.close();

console.log(`| profile | visit | first paint, ms | core ready, ms | first result, ms |`);
console.log(`|---|---|---|---|---|`);
for (const row of rows) {
    console.log(`| ${row.profile} | ${row.state === 'cold' ? 'cold' : 'from the offline cache'} | ` +
                `${row.paint} | ${row.core} | ${row.result} |`);
}
console.log(`\nA first visit fetched ${(firstVisit / 1024).toFixed(1)} KB compressed, the precache included ` +
            `(the largest of ${runs * Object.keys(profiles).length} visits; medians of ${runs} loads).`);

// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The web page in Debian's Chromium or Firefox ESR, driven with real input (clicks, taps,
// keys) by puppeteer-core, under one browser language. Each case is a test of Node's own
// runner, on a page of its own, reported by itself and run alone by its name. The texts
// expected are the tests' own (KRAVELON_TEST_TEXTS: expected.mjs), the worked examples'
// digits this file's.
//
//   KRAVELON_TEST_TEXTS=EXPECTED_TEXTS_JSON \
//     node [--test-name-pattern=CASE] page_test.mjs SITE_FOLDER LANGUAGE [ENGINE]
//   LANGUAGE: ru or en; ENGINE: chromium (the default) or firefox
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { serve } from '../../web/serve.mjs';
import { launch } from './browser.mjs';
import { spokenResult, texts } from './expected.mjs';

const [site, language, engine = 'chromium'] = [resolve(process.argv[2]), process.argv[3], process.argv[4]];
const separator = { ru: ',', en: '.' }[language];
assert.ok(separator && ['chromium', 'firefox'].includes(engine), 'usage: page_test.mjs SITE_FOLDER ru|en [chromium|firefox]');

const axeSource = await readFile(new URL('./node_modules/axe-core/axe.min.js', import.meta.url), 'utf8');

let server;
let browser;
before(async () => {
    server = await serve(site, 0);
    browser = await launch({ engine, language });
});
after(async () => {
    await browser?.close();
    await server?.stop();
});

const wide = { width: 1024, height: 768 };
const narrow = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
const id = (name) => `[id="${name}"]`;

async function open(context = browser, viewport = wide, url = server.url) {
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
    page.on('console', (message) => message.type() === 'error' && page.errors.push(message.text()));
    await page.setViewport(viewport);
    await page.goto(url, { waitUntil: 'load' });
    return page;
}
const ready = (page) => page.waitForFunction(() => document.documentElement.dataset.core === 'ready');
const value = (page, name) => page.$eval(id(name), (e) => e.value);
const text = (page, name) => page.$eval(id(name), (e) => e.textContent);
const displayed = (page, name) => page.$eval(id(name), (e) => !e.hidden && getComputedStyle(e).display !== 'none');
// What a voice says of the live region: its text, less the no-break space that tells a
// repeated text from the one before.
const spoken = (page) => page.$eval('#announcement', (e) => e.textContent.trim());

async function withControl(page, key) {
    await page.keyboard.down('Control');
    await page.keyboard.press(key);
    await page.keyboard.up('Control');
}
const paste = (page) => withControl(page, 'KeyV');
// Ctrl+A, not a triple click, selects the box's text: Firefox takes puppeteer's triple
// click for a double one, which selects a word.
const selectAll = (page) => withControl(page, 'KeyA');

// Puts `text` on the clipboard by a copy, Ctrl+C, in a box of the test's own, which hands
// the text to the copy (a box holding ten million characters would take seconds to lay out
// and select). A paste back into the box, read by the box and not let in, shows that the
// clipboard holds it, so that a refused paste later is known to have had the text to paste.
async function copy(page, text) {
    await page.evaluate((t) => {
        const scratch = document.createElement('textarea');
        scratch.id = 'scratch';
        scratch.value = 'x';
        scratch.addEventListener('copy', (event) => {
            event.clipboardData.setData('text/plain', t);
            event.preventDefault();
        });
        scratch.addEventListener('paste', (event) => {
            scratch.dataset.pasted = event.clipboardData.getData('text/plain').length;
            event.preventDefault();
        });
        document.body.append(scratch);
    }, text);
    await page.focus('#scratch');
    await selectAll(page);
    await withControl(page, 'KeyC');
    await paste(page);
    assert.equal(await page.$eval('#scratch', (e) => Number(e.dataset.pasted)), text.length,
                 'the clipboard holds the text');
    await page.$eval('#scratch', (e) => e.remove());
}

async function type(page, name, typed) {
    await page.click(id(name));
    await selectAll(page);
    await page.keyboard.press('Backspace');
    await page.keyboard.type(typed);
}

// The section kinds, as the radio buttons Option1(0) and Option1(1) stand.
const Kind = { Tube: 0, Arbitrary: 1 };

// Fills the window as a user would: a section kind, where one is given, then each box that
// has a text.
async function fill(page, { kind, diamInert, thick, modulus, length }) {
    if (kind !== undefined) {
        await page.click(id(`Option1(${kind})`));
    }
    for (const [name, typed] of [['txtDiamInert', diamInert], ['txtThick', thick],
                                 ['txtModYunga', modulus], ['txtLength', length]]) {
        if (typed !== undefined && (await displayed(page, name))) {
            await type(page, name, typed);
        }
    }
}

// The open modal box's text, blank lines aside, or null when none is open.
const openBox = (page) => page.evaluate(() => {
    const box = document.querySelector('dialog[open]');
    return box && box.matches(':modal') ? box.innerText.split('\n').filter((line) => line.trim()).join('\n') : null;
});
const boxText = (title, lines) => [title, ...lines, texts.ok].join('\n');
const focused = (page) => page.evaluate(() => document.activeElement?.id);

// Presses a scheme's button and checks what it brings: the warning's box, for an
// `expected` {warning}, or for {value, load} (load 0: a force, 1: a distributed load) the
// result, its symbol and unit, and what is spoken of it.
async function pressScheme(page, scheme, expected) {
    await page.click(id(`Command1(${scheme})`));
    if (expected.warning !== undefined) {
        await page.waitForSelector('dialog[open]');
        assert.equal(await openBox(page), boxText(texts.warningTitle, [expected.warning]));
    } else {
        assert.equal(await openBox(page), null, 'no box for a result');
        assert.equal(await value(page, 'txtResult'), expected.value);
        assert.equal(await text(page, 'Label7'), texts.symbols[expected.load]);
        assert.equal(await text(page, 'Label8'), texts.units[expected.load]);
        assert.equal(await spoken(page), spokenResult(expected.load, expected.value));
    }
}

async function axe(page) {
    await page.evaluate(axeSource);
    const violations = await page.evaluate(async () => (await window.axe.run()).violations
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
    assert.deepEqual(violations, []);
}

const sep = (digits) => digits.replace('.', separator);
const tube = { kind: Kind.Tube, diamInert: '50', thick: '5', modulus: '2e+5', length: '2000' };
const { warnings } = texts;
const force = (digits) => ({ value: sep(digits), load: 0 });
const distributed = (digits) => ({ value: sep(digits), load: 1 });
// The tube 50 x 5 mm of steel, 2 m long, on the first scheme.
const tubeResult = force('89385.3');

// A case of the page: `run(page, context)` on a page of its own, opened wide (or in
// `viewport`), in a browser context of its own where `context` is set; `own` cases open
// what they need themselves (`run()`).
function pageTest(name, run, { own = false, context: ownContext = false, viewport = wide } = {}) {
    test(name, { timeout: 120_000 }, async () => {
        if (own) {
            await run();
            return;
        }
        const context = ownContext ? await browser.createBrowserContext() : browser;
        let page;
        try {
            page = await open(context, viewport);
            await run(page, context);
            assert.deepEqual(page.errors, [], 'no error on the page');
        } finally {
            await page?.close().catch(() => {});
            if (ownContext) {
                await context.close();
            }
        }
    });
}

pageTest('the worked examples', async (page) => {
    await ready(page);
    await fill(page, tube);
    await pressScheme(page, 0, tubeResult);
    // The same result twice is spoken twice: the live region gets it anew.
    await page.evaluate(() => {
        window.spokenTimes = 0;
        new MutationObserver(() => ++window.spokenTimes)
            .observe(document.getElementById('announcement'), { childList: true, characterData: true, subtree: true });
    });
    const previous = await page.$eval('#announcement', (e) => e.textContent);
    await pressScheme(page, 0, tubeResult);
    assert.equal(await page.evaluate(() => window.spokenTimes), 1, 'the repeated result is announced');
    // A screen reader hears a live region only when its text changes.
    assert.notEqual(await page.$eval('#announcement', (e) => e.textContent), previous,
        'the repeated result changes the live region\'s text');
    // An arbitrary section of the tube's inertia, on every scheme.
    await page.click(id(`Option1(${Kind.Arbitrary})`));
    await type(page, 'txtDiamInert', sep('181132.45'));
    const results = [force('89385.3'), distributed('85027.6'), force('22346.3'), distributed('35628.7'),
                     force('357541.1'), distributed('335467.4'), force('182418.9'), distributed('238374.7'),
                     distributed('134707.3'), force('357541.1')];
    assert.equal(results.length, texts.schemeCount, 'a result for each scheme');
    for (const [scheme, result] of results.entries()) {
        await pressScheme(page, scheme, result);
    }
});

pageTest('every warning, in its order, and the result kept', async (page) => {
    await ready(page);
    await fill(page, tube);
    const shown = distributed('35628.7');
    await pressScheme(page, 3, shown);
    // The state the page opens in, neither kind chosen: the first warning.
    const fresh = await open();
    await ready(fresh);
    await pressScheme(fresh, 0, { warning: warnings.noSection });
    await fresh.close();
    const steps = [
        [{ diamInert: '', thick: '', modulus: '', length: '' }, warnings.noDiameter],
        [{ diamInert: '50', thick: '', modulus: '', length: '' }, warnings.noThickness],
        [{ diamInert: '50', thick: '30', modulus: '', length: '' }, warnings.wallTooThick],
        [{ diamInert: '50', thick: '5', modulus: '', length: '' }, warnings.noModulus],
        [{ diamInert: '50', thick: '5', modulus: '2e+5', length: '' }, warnings.noLength],
        [{ diamInert: '1e308', thick: '1e307', modulus: '1e308', length: '1e-300' }, warnings.outOfRange],
        [{ kind: Kind.Arbitrary, diamInert: '-1', modulus: '2e+5', length: '2000' }, warnings.noInertia],
    ];
    for (const [n, [step, warning]] of steps.entries()) {
        await fill(page, { kind: Kind.Tube, ...step });
        const closeBy = n % 2 ? 'Escape' : 'Enter';
        await pressScheme(page, 5, { warning });
        await page.keyboard.press(closeBy);
        assert.equal(await openBox(page), null, `${closeBy} closes the box`);
        assert.equal(await focused(page), 'Command1(5)', 'the focus is back on the button');
        assert.equal(await value(page, 'txtResult'), shown.value);
        assert.equal(await text(page, 'Label7'), texts.symbols[shown.load]);
        assert.equal(await text(page, 'Label8'), texts.units[shown.load]);
    }
    assert.deepEqual([warnings.noSection, ...steps.map(([, warning]) => warning)].sort(),
                     Object.values(warnings).sort(), 'every warning met');
});

pageTest('number texts read with the language\'s separator', async (page) => {
    await ready(page);
    const fifty = force('22346.3');
    const rows = [['50', fifty], [' 5 0 ', fifty], ['5e1', fifty], ['5E+1', fifty], ['5е1', fifty],
                  [sep('50.0'), fifty], ['50.', fifty], ['+50', fifty], ['50abc', fifty],
                  [sep('50.5.5'), force('23093.3')], ['0050', fifty], [sep('.5e2'), fifty],
                  ['1e400', { warning: warnings.outOfRange }], ['4.9e-324', { warning: warnings.wallTooThick }]];
    await fill(page, tube);
    for (const [typed, expected] of rows) {
        await type(page, 'txtDiamInert', typed);
        await pressScheme(page, 2, expected);
        if (await openBox(page)) {
            await page.keyboard.press('Enter');
        }
    }
});

pageTest('a material pick writes the modulus, and only a pick', async (page) => {
    assert.equal(await page.$eval('#cmbMaterial option', (o) => o.textContent), texts.material, 'the placeholder');
    assert.equal(await value(page, 'cmbMaterial'), texts.material);
    assert.deepEqual(await page.$$eval('#cmbMaterial option', (o) => o.slice(1).map((e) => e.textContent)),
                     texts.materials, 'the rows after the placeholder');
    assert.deepEqual(await page.$eval('#cmbMaterial option', (o) => [o.disabled, o.hidden, o.selected]), [true, true, true]);
    await page.focus('#cmbMaterial');
    for (const [row, material] of texts.materials.entries()) {
        await page.keyboard.press('ArrowDown');
        assert.equal(await value(page, 'cmbMaterial'), material);
        assert.equal(await value(page, 'txtModYunga'), texts.moduli[row]);
        assert.equal(await spoken(page), texts.spokenModuli[row]);
        await type(page, 'txtModYunga', '7');
        await page.focus('#cmbMaterial');
    }
    assert.equal(await value(page, 'txtModYunga'), '7', 'the last row again: nothing sent');
    await page.keyboard.press('ArrowUp');
    assert.equal(await value(page, 'txtModYunga'), texts.moduli.at(-2));
});

pageTest('the section switch, by click and by arrow key', async (page) => {
    assert.equal(await displayed(page, 'txtDiamInert'), false);
    assert.equal(await displayed(page, 'txtThick'), false);
    assert.deepEqual(await page.$$eval('input[type=radio]', (r) => r.map((e) => e.checked)), [false, false]);
    const views = [
        { symbols: [texts.firstSymbols[0], texts.thickSymbol], units: [texts.firstUnits[0], texts.thickUnit], thick: true },
        { symbols: [texts.firstSymbols[1], ''], units: [texts.firstUnits[1], ''], thick: false },
    ];
    const check = async (kind) => {
        const view = views[kind];
        assert.equal(await text(page, 'Label1(0)'), texts.kindHeadings[kind]);
        assert.equal(await spoken(page), texts.spokenSections[kind]);
        assert.equal(await displayed(page, 'txtDiamInert'), true);
        assert.equal(await displayed(page, 'txtThick'), view.thick);
        assert.equal(await text(page, 'Label6(0)'), view.symbols[0]);
        assert.equal(await text(page, 'Label2'), view.units[0]);
        for (const [name, shown] of [['Label6(1)', view.symbols[1]], ['Label3', view.units[1]]]) {
            const seen = await page.$eval(id(name), (e) => (e.checkVisibility() ? e.innerText : ''));
            assert.equal(seen, shown, name);
        }
    };
    await page.click(id('Option1(0)'));
    await check(Kind.Tube);
    await type(page, 'txtDiamInert', '12');
    await page.click(id('Option1(1)'));
    await check(Kind.Arbitrary);
    assert.equal(await value(page, 'txtDiamInert'), '12', 'the switch keeps the text');
    await page.focus(id('Option1(1)'));
    await page.keyboard.press('ArrowUp');
    await check(Kind.Tube);
    await page.keyboard.press('ArrowDown');
    await check(Kind.Arbitrary);
    // One Tab stop for the group, then the window's order.
    await page.focus(id('Option1(1)'));
    const expected = ['txtDiamInert', 'cmbMaterial', 'txtModYunga', 'txtLength',
                      ...Array.from({ length: texts.schemeCount }, (_, i) => `Command1(${i})`), 'txtResult', 'Command2'];
    const order = [];
    for (let i = 0; i < expected.length; ++i) {
        await page.keyboard.press('Tab');
        order.push(await focused(page));
    }
    assert.deepEqual(order, expected);
});

pageTest('Enter in a text box presses nothing; help and about', async (page) => {
    await ready(page);
    await fill(page, tube);
    await page.focus('#txtLength');
    await page.keyboard.press('Enter');
    assert.equal(await openBox(page), null);
    assert.equal(await value(page, 'txtResult'), '');
    assert.equal(await text(page, 'Command3'), texts.helpButton);
    assert.equal(await text(page, 'Command2'), texts.aboutButton);
    for (const [button, title, lines] of [['Command3', texts.helpTitle, texts.helpLines],
                                          ['Command2', texts.aboutTitle, texts.aboutLines]]) {
        await page.click(id(button));
        await page.waitForSelector('dialog[open]');
        assert.equal(await openBox(page), boxText(title, lines));
        await page.click('dialog[open] button');
        assert.equal(await openBox(page), null);
        assert.equal(await focused(page), button);
    }
});

pageTest('a press before the core is ready takes effect once it is', async () => {
    // A context of its own, where no service worker answers for the module.
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.setRequestInterception(true);
        let release;
        const held = new Promise((resolve) => { release = resolve; });
        page.on('request', async (request) => {
            if (request.url().endsWith('.wasm')) {
                await held;
            }
            request.continue();
        });
        await page.goto(server.url, { waitUntil: 'domcontentloaded' });
        await page.click(id('Command1(0)'));
        assert.equal(await openBox(page), null);
        release();
        await page.waitForSelector('dialog[open]');
        assert.equal(await openBox(page), boxText(texts.warningTitle, [warnings.noSection]));
    } finally {
        await context.close();
    }
}, { own: true });

pageTest('a text over 1,000,000 code units is refused whole, on every way in', async (page) => {
    await page.click(id('Option1(0)'));
    const limit = 1_000_000;
    for (const [box, kept] of [['txtThick', '5'], ['txtLength', '2000'], ['txtResult', '']]) {
        await type(page, box, kept);
        for (const pasted of [8 ** 7 + 'x'.repeat(limit), '1'.repeat(10_000_000)]) {
            await copy(page, pasted);
            await page.focus(id(box));
            const start = Date.now();
            await paste(page);
            assert.equal(await value(page, box), kept, `${box}: the box keeps its text`);
            assert.ok(Date.now() - start < 2000, `${box}: answered in ${Date.now() - start} ms`);
        }
        // A drop of the long text from another program, which only Chromium's own protocol
        // can make.
        if (engine === 'chromium') {
            const client = await page.createCDPSession();
            const at = await page.$eval(id(box), (e) => {
                const r = e.getBoundingClientRect();
                return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
            });
            const data = { items: [{ mimeType: 'text/plain', data: '2'.repeat(limit + 1) }], dragOperationsMask: 1 };
            const start = Date.now();
            for (const type of ['dragEnter', 'dragOver', 'drop']) {
                await client.send('Input.dispatchDragEvent', { type, ...at, data });
            }
            assert.equal(await value(page, box), kept, `${box}: a long drop is refused`);
            assert.ok(Date.now() - start < 2000, `${box}: the drop answered in ${Date.now() - start} ms`);
            await client.detach();
        }
        // Up to the limit exactly, then one more typed character is refused.
        await copy(page, '9'.repeat(limit - kept.length));
        await page.focus(id(box));
        await page.keyboard.press('End');
        await paste(page);
        assert.equal((await value(page, box)).length, limit, `${box}: a text of the limit is taken`);
        await page.keyboard.type('7');
        assert.equal((await value(page, box)).length, limit, `${box}: one past the limit is refused`);
    }
}, { context: true });

pageTest('offline: reloaded and used with the server stopped', async () => {
    const own = await serve(site, 0);
    const context = await browser.createBrowserContext();
    try {
        const page = await open(context, wide, own.url);
        await page.waitForFunction(() => document.documentElement.dataset.offline === 'ready', { timeout: 10_000 });
        await own.stop();
        await page.reload({ waitUntil: 'load' });
        await ready(page);
        await fill(page, tube);
        await pressScheme(page, 0, tubeResult);
        assert.deepEqual(page.errors, []);
    } finally {
        await own.stop();
        await context.close();
    }
}, { own: true });

pageTest('wide: every control where the window\'s geometry puts it', async (page) => {
    await page.click(id('Option1(0)'));
    const css = await readFile(join(site, 'layout.css'), 'utf8');
    const rules = [...css.matchAll(/\[id="([^"]+)"\] \{ left: (\d+)px; top: (\d+)px; width: (\d+)px; height: (\d+)px; \}/g)];
    assert.ok(rules.length >= 30, `${rules.length} placed controls`);
    for (const [, name, ...rect] of rules) {
        // Relative to the inside of the container's border, as the window places them.
        const placed = await page.$eval(id(name), (e) => [
            e.offsetParent.id === (e.id !== 'Picture1' && e.closest('#Picture1') ? 'Picture1' : 'Form1'),
            e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight]);
        assert.ok(placed.shift(), `${name}'s container`);
        assert.deepEqual(placed, rect.map(Number), name);
    }
});

pageTest('installable (in Chromium), and a new build replaces the old cache', async () => {
    const { cp, mkdtemp, rm, writeFile } = await import('node:fs/promises');
    const { tmpdir } = await import('node:os');
    const copy = await mkdtemp(join(tmpdir(), 'kravelon-site-'));
    await cp(site, copy, { recursive: true });
    const own = await serve(copy, 0);
    const context = browser.defaultBrowserContext(); // an incognito one is never installable
    let page;
    try {
        page = await open(context, wide, own.url);
        await page.waitForFunction(() => document.documentElement.dataset.offline === 'ready');
        if (engine === 'chromium') {
            const client = await page.createCDPSession();
            assert.deepEqual((await client.send('Page.getInstallabilityErrors')).installabilityErrors, []);
        }
        const manifest = JSON.parse(await readFile(join(site, 'manifest.webmanifest'), 'utf8'));
        assert.equal(manifest.name, texts.appName);
        const names = () => page.evaluate(() => caches.keys());
        const first = await names();
        assert.equal(first.length, 1);
        const worker = await readFile(join(copy, 'sw.js'), 'utf8');
        await writeFile(join(copy, 'sw.js'), worker.replace(/kravelon-[0-9a-f]+/, 'kravelon-0123456789abcdef'));
        await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
        await page.waitForFunction(async () => (await caches.keys()).join() === 'kravelon-0123456789abcdef',
                                   { timeout: 10_000 });
    } finally {
        await page?.close();
        await own.stop();
        await rm(copy, { recursive: true });
    }
}, { own: true });

// An icon as the browser loads it: its pixel size, and for a maskable one whether every
// pixel outside the circle a launcher keeps (80 % of the side) is the one opaque ground.
async function loadedIcon(page, src) {
    return page.evaluate(async (src) => {
        const response = await fetch(src);
        if (!response.ok) {
            return { status: response.status };
        }
        const blob = await response.blob();
        if (blob.type === 'image/svg+xml') {
            return { status: response.status, type: blob.type };
        }
        const image = await createImageBitmap(blob);
        const canvas = Object.assign(document.createElement('canvas'), { width: image.width, height: image.height });
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        const { data } = context.getImageData(0, 0, image.width, image.height);
        const ground = data.slice(0, 4).join();
        let groundToTheEdges = data[3] === 255;
        const centre = image.width / 2;
        for (let y = 0; y < image.height && groundToTheEdges; ++y) {
            for (let x = 0; x < image.width; ++x) {
                const outside = Math.hypot(x + 0.5 - centre, y + 0.5 - centre) > 0.4 * image.width;
                if (outside && data.slice(4 * (y * image.width + x), 4 * (y * image.width + x) + 4).join() !== ground) {
                    groundToTheEdges = false;
                    break;
                }
            }
        }
        return { status: response.status, type: blob.type, sizes: `${image.width}x${image.height}`, groundToTheEdges };
    }, src);
}

pageTest('the icons an installed app and a home screen take load at the sizes they claim', async (page) => {
    const manifest = JSON.parse(await readFile(join(site, 'manifest.webmanifest'), 'utf8'));
    const pngs = [];
    for (const icon of manifest.icons) {
        const loaded = await loadedIcon(page, icon.src);
        assert.equal(loaded.status, 200, icon.src);
        assert.equal(loaded.type, icon.type, icon.src);
        if (icon.type === 'image/png') {
            assert.equal(loaded.sizes, icon.sizes, `${icon.src}'s size`);
            pngs.push({ sizes: icon.sizes, purpose: icon.purpose ?? 'any', ...loaded });
        }
    }
    const plain = pngs.filter((icon) => icon.purpose === 'any').map((icon) => icon.sizes);
    for (const sizes of ['192x192', '512x512']) {
        assert.ok(plain.includes(sizes), `an icon of ${sizes} among ${plain}`);
    }
    const maskable = pngs.filter((icon) => icon.purpose === 'maskable');
    assert.deepEqual(maskable.map((icon) => icon.sizes), ['512x512']);
    assert.ok(maskable[0].groundToTheEdges, 'the maskable icon\'s design inside its safe zone, on its ground');

    const touch = await page.$eval('head link[rel="apple-touch-icon"]', (e) => e.getAttribute('href'));
    assert.equal((await loadedIcon(page, touch)).sizes, '180x180');
    const theme = await page.$eval('head meta[name="theme-color"]', (e) => e.content);
    assert.equal(theme.toLowerCase(), manifest.theme_color.toLowerCase());
});

pageTest('narrow, with touch, at 390 CSS px', async (page) => {
    await ready(page);
    await page.tap(id('Option1(0)'));
    assert.equal(await displayed(page, 'txtThick'), true);
    const names = ['Picture1', 'Label1(0)', 'Option1(0)', 'Option1(1)', 'Label6(0)', 'txtDiamInert', 'Label2',
                   'Label6(1)', 'txtThick', 'Label3', 'cmbMaterial', 'Label4', 'txtModYunga', 'lblLength',
                   'txtLength', ...Array.from({ length: texts.schemeCount }, (_, i) => `Command1(${i})`),
                   'Label5', 'Label7', 'txtResult', 'Label8', 'Command2', 'Command3'];
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), 'no sideways scroll');
    const targets = new Set(['Option1(0)', 'Option1(1)', 'txtDiamInert', 'txtThick', 'cmbMaterial', 'txtModYunga',
                             'txtLength', 'txtResult', 'Command2', 'Command3']);
    for (const name of names) {
        const found = await page.$eval(id(name), (e) => {
            e.scrollIntoView({ block: 'center' });
            const r = e.getBoundingClientRect();
            const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
            return { hit: hit === e || e.contains(hit) || hit?.htmlFor === e.id, left: r.left, right: r.right,
                     height: r.height, font: parseFloat(getComputedStyle(e).fontSize),
                     shown: e.checkVisibility() };
        });
        assert.ok(found.shown, `${name} is displayed`);
        assert.ok(found.left >= 0 && found.right <= 390, `${name} within the width: ${found.left}..${found.right}`);
        if (!name.startsWith('Label') && name !== 'Picture1' && name !== 'lblLength') {
            assert.ok(found.hit, `${name} is hit at its centre`);
        }
        if (targets.has(name) || name.startsWith('Command')) {
            assert.ok(found.height >= 44, `${name} is ${found.height} px high`);
        }
        assert.ok(found.font >= 16, `${name}'s text is ${found.font} px`);
    }
    for (const [name, typed] of [['txtDiamInert', '50'], ['txtThick', '5'], ['txtModYunga', '2e+5'], ['txtLength', '2000']]) {
        await page.tap(id(name));
        await page.keyboard.type(typed);
    }
    await page.$eval(id('Command1(0)'), (e) => e.scrollIntoView({ block: 'center' }));
    await page.tap(id('Command1(0)'));
    assert.equal(await value(page, 'txtResult'), tubeResult.value);
    await axe(page);
}, { viewport: narrow });

pageTest('axe: no violations, wide and with a warning open', async (page) => {
    await ready(page);
    await axe(page);
    await page.click(id('Command1(0)'));
    await page.waitForSelector('dialog[open]');
    await axe(page);
});

pageTest('the page itself: title, separator, policy', async (page) => {
    assert.equal(await page.title(), texts.title);
    assert.equal(await page.evaluate(() => navigator.language.slice(0, 2)), language);
    const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (m) => m.content);
    assert.match(policy, /script-src 'self' 'wasm-unsafe-eval';/);
    assert.equal(await page.$$eval('script:not([src])', (s) => s.length), 0, 'no inline script');
    await ready(page);
    assert.deepEqual(page.errors, []);
});

// The wide layout's block as drawn: its scale (its width on the screen over its width in
// the layout), its share of the viewport, whether the page scrolls, the smallest text in it
// on the screen (CSS px, the zoom included), and the scheme pictures' pixels per CSS px.
const block = (page) => page.evaluate(() => {
    const form = document.getElementById('Form1');
    const r = form.getBoundingClientRect();
    const shown = [...form.querySelectorAll('*')].filter((e) => e.checkVisibility() && e.getClientRects().length &&
        ([...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim()) ||
         e.matches('input[type="text"], select')));
    const pictures = [...form.querySelectorAll('.scheme img')].map((img) =>
        img.naturalWidth / img.getBoundingClientRect().width / devicePixelRatio);
    return { scale: r.width / form.offsetWidth, tall: r.height / form.offsetHeight,
             share: Math.max(r.width / innerWidth, r.height / innerHeight),
             across: document.documentElement.scrollWidth > innerWidth,
             down: document.documentElement.scrollHeight > innerHeight,
             smallest: Math.min(...shown.map((e) => parseFloat(getComputedStyle(e).fontSize) * e.currentCSSZoom)),
             sharpest: Math.min(...pictures) };
});

for (const viewport of [{ width: 1280, height: 800 }, { width: 1920, height: 1080 }]) {
    pageTest(`wide at ${viewport.width} x ${viewport.height}: the block scaled to the screen`, async (page) => {
        await page.click(id('Option1(0)'));
        const drawn = await block(page);
        assert.ok(Math.abs(drawn.scale - drawn.tall) < 0.005, `the design's proportions: ${drawn.scale}, ${drawn.tall}`);
        assert.ok(drawn.share >= 0.6, `the block fills ${drawn.share} of the viewport`);
        assert.deepEqual([drawn.across, drawn.down], [false, false], 'the page does not scroll');
        assert.ok(drawn.smallest >= 14, `the smallest text is ${drawn.smallest} px`);
        assert.ok(drawn.sharpest >= 0.99, `the pictures have ${drawn.sharpest} pixels to a screen pixel`);
        // The window's geometry, scaled as a whole: a control's box on the screen is its box
        // in the layout times the block's scale.
        for (const name of ['Picture1', 'txtDiamInert', 'cmbMaterial', 'Command1(9)', 'txtResult', 'Command3']) {
            const [drawnBox, laid] = await page.$eval(id(name), (e) => {
                const r = e.getBoundingClientRect();
                const f = document.getElementById('Form1').getBoundingClientRect();
                let [left, top] = [0, 0];
                for (let at = e; at && at.id !== 'Form1'; at = at.offsetParent) {
                    left += at.offsetLeft + at.clientLeft * (at !== e);
                    top += at.offsetTop + at.clientTop * (at !== e);
                }
                return [[r.left - f.left, r.top - f.top, r.width, r.height], [left, top, e.offsetWidth, e.offsetHeight]];
            });
            laid.forEach((length, i) => assert.ok(Math.abs(drawnBox[i] - length * drawn.scale) < 1,
                `${name}: ${drawnBox} is ${laid} scaled by ${drawn.scale}`));
        }
    }, { viewport });
}

// The user's default font size, which Chromium's own protocol sets (to `size` px).
async function setFontSize(page, size) {
    const client = await page.createCDPSession();
    await client.send('Page.setFontSizes', { fontSizes: { standard: size } });
    await page.waitForFunction((px) => getComputedStyle(document.documentElement).fontSize === px, {}, `${size}px`);
    await client.detach();
}

// Which layout a viewport gets, at the default font size and at a larger one: the window's
// block only where it fits across at its font floor, one column short of that; sideways the
// page never scrolls. The rows at 24 px run in Chromium only.
for (const [width, height, font, layout] of [[800, 600, 16, 'narrow'], [900, 700, 16, 'narrow'],
                                             [940, 700, 16, 'narrow'], [960, 700, 16, 'wide'], [960, 500, 16, 'wide'],
                                             [1024, 768, 16, 'wide'], [1280, 800, 16, 'wide'],
                                             [1280, 800, 24, 'narrow'], [1600, 900, 24, 'wide']]) {
    pageTest(`at ${width} x ${height} with a ${font} px default font: the ${layout} layout, no sideways scroll`, async (page) => {
        if (font !== 16) {
            if (engine !== 'chromium') {
                return;
            }
            await setFontSize(page, font);
        }
        await ready(page);
        await page.click(id('Option1(0)'));
        const bar = await page.$eval(id('txtResult'), (e) => getComputedStyle(e.parentElement).position);
        assert.equal(bar === 'fixed' ? 'narrow' : 'wide', layout, `the result's row is ${bar}`);
        const drawn = await block(page);
        assert.equal(drawn.across, false, 'no sideways scroll');
        assert.ok(drawn.smallest >= Math.max(14, font * 0.875) - 0.01, `the smallest text is ${drawn.smallest} px`);
    }, { viewport: { width, height } });
}

// The user's default font size wins over the fit in height: where the wide layout holds at
// 24 px, the block grows past the viewport's height, and the page scrolls down, not across.
pageTest('wide: a larger default font size grows the block (in Chromium)', async (page) => {
    if (engine !== 'chromium') {
        return;
    }
    const before = await block(page);
    await setFontSize(page, 24);
    const after = await block(page);
    assert.ok(after.scale > before.scale + 0.01, `the scale from ${before.scale} to ${after.scale}`);
    assert.ok(after.smallest >= 24 * 0.875 - 0.01, `the smallest text is ${after.smallest} px at a 24 px default`);
    assert.deepEqual([after.across, after.down], [false, true], 'the page scrolls down only');
    assert.ok(after.sharpest >= 0.99, `the pictures have ${after.sharpest} pixels to a screen pixel`);
}, { viewport: { width: 1600, height: 900 } });

// A finger gets the touch layout at any width: a tablet, a phone held sideways (Chromium's
// touch emulation makes the pointer coarse; Firefox's leaves it fine).
for (const viewport of [{ width: 1280, height: 800, hasTouch: true }, { width: 844, height: 390, isMobile: true, hasTouch: true }]) {
    pageTest(`a coarse pointer at ${viewport.width} x ${viewport.height} gets the touch layout (in Chromium)`, async (page) => {
        if (engine !== 'chromium') {
            return;
        }
        assert.equal(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), true, 'a coarse pointer');
        await ready(page);
        await page.click(id('Option1(0)'));
        for (const name of ['Option1(1)', 'txtDiamInert', 'cmbMaterial', 'txtLength', 'Command1(0)', 'txtResult', 'Command2']) {
            const found = await page.$eval(id(name), (e) => ({ height: e.getBoundingClientRect().height,
                                                              font: parseFloat(getComputedStyle(e).fontSize) * e.currentCSSZoom }));
            assert.ok(found.height >= 44, `${name} is ${found.height} px high`);
            assert.ok(found.font >= 16, `${name}'s text is ${found.font} px`);
        }
        assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), 'no sideways scroll');
    }, { viewport });
}

// A phone: the tube on every scheme, each pressed where it is scrolled to; the result, its
// symbol and unit stay in view, clear of nothing and covering no focused control.
for (const [width, height] of [[360, 740], [390, 844], [430, 932]]) {
    const phone = { width, height, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
    pageTest(`narrow at ${width} CSS px: five schemes a row, the result in view after a press`, async (page) => {
        await ready(page);
        const tops = await page.$$eval('.scheme', (all) => all.map((e) => Math.round(e.getBoundingClientRect().top)));
        assert.equal(tops.length, texts.schemeCount);
        assert.deepEqual([...new Set(tops)].map((top) => tops.filter((t) => t === top).length), [5, 5], 'a 5 x 2 grid');
        await page.tap(id('Option1(0)'));
        for (const [name, typed] of [['txtDiamInert', '50'], ['txtThick', '5'], ['txtModYunga', '2e+5'], ['txtLength', '2000']]) {
            await page.tap(id(name));
            await page.keyboard.type(typed);
        }
        for (let scheme = 0; scheme < texts.schemeCount; ++scheme) {
            await page.$eval(id(`Command1(${scheme})`), (e, s) => e.scrollIntoView({ block: ['start', 'center'][s % 2] }), scheme);
            await page.tap(id(`Command1(${scheme})`));
            assert.equal(await openBox(page), null, `scheme ${scheme}: no box`);
            for (const name of ['Label7', 'txtResult', 'Label8']) {
                const seen = await page.$eval(id(name), (e) => {
                    const r = e.getBoundingClientRect();
                    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
                    return { inside: r.width > 0 && r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight,
                             hit: hit === e || e.contains(hit), box: [r.left, r.top, r.right, r.bottom].join() };
                });
                assert.ok(seen.inside && seen.hit, `scheme ${scheme}: ${name} in view at ${seen.box}`);
            }
            assert.ok(await text(page, 'Label8'), `scheme ${scheme}: a unit`);
            assert.ok(await page.$eval(id('txtResult'), (e) => e.scrollWidth <= e.clientWidth),
                      `scheme ${scheme}: the value is shown whole`);
        }
        // Every control the keyboard reaches is scrolled clear of the result's bar.
        await page.$eval(id('Option1(0)'), (e) => e.focus());
        for (let step = 0; step < 30 && (await focused(page)) !== 'Command3'; ++step) {
            await page.keyboard.press('Tab');
            const clear = await page.evaluate(() => {
                const e = document.activeElement;
                const bar = document.getElementById('txtResult').parentElement.getBoundingClientRect();
                const r = e.getBoundingClientRect();
                return { name: e.id, clear: e.id === 'txtResult' || bar.top >= r.bottom - 0.5, at: [r.bottom, bar.top].join() };
            });
            assert.ok(clear.clear, `${clear.name} is clear of the bar: ${clear.at}`);
        }
        assert.equal(await focused(page), 'Command3');
    }, { viewport: phone });
}

pageTest('narrow: a dialog keeps a margin and fits the screen', async (page) => {
    await ready(page);
    await page.$eval(id('Command3'), (e) => e.scrollIntoView({ block: 'center' }));
    await page.tap(id('Command3'));
    await page.waitForSelector('dialog[open]');
    const box = await page.$eval('dialog[open]', (e) => {
        const r = e.getBoundingClientRect();
        return [r.left, r.top, innerWidth - r.right, innerHeight - r.bottom];
    });
    assert.ok(box.every((margin) => margin >= 8), `the margins: ${box}`);
    await axe(page);
}, { viewport: { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 3 } });

// The colours are the user's: light, dark and a high-contrast theme (Chromium's media
// emulation). In each the chosen section kind differs from the other one on the screen, the
// focus ring shows, no text has its background's colour, and axe finds nothing.
pageTest('the user\'s colours: light, dark and forced (in Chromium)', async (page) => {
    if (engine !== 'chromium') {
        return;
    }
    const client = await page.createCDPSession();
    await ready(page);
    await page.click(id('Option1(0)'));
    const looks = [];
    for (const features of [[{ name: 'prefers-color-scheme', value: 'light' }],
                            [{ name: 'prefers-color-scheme', value: 'dark' }],
                            [{ name: 'forced-colors', value: 'active' }]]) {
        const mode = features[0].value;
        await client.send('Emulation.setEmulatedMedia', { features });
        await page.$eval(id('Option1(0)'), (e) => e.blur());
        const shot = async (name) => {
            const r = await page.$eval(id(name), (e) => {
                const b = e.getBoundingClientRect();
                return { x: b.left + 3, y: b.top + 3, width: b.width - 6, height: b.height - 6 };
            });
            return page.screenshot({ clip: r, encoding: 'base64' });
        };
        // The kinds' captions differ: compare a patch of each face by its corner, clear of
        // the text, and the faces' colours.
        const corner = async (name) => {
            const r = await page.$eval(id(name), (e) => {
                const b = e.getBoundingClientRect();
                return { x: b.left + 4, y: b.top + 4, width: 4, height: 2 };
            });
            return page.screenshot({ clip: r, encoding: 'base64' });
        };
        assert.notEqual(await corner('Option1(0)'), await corner('Option1(1)'), `${mode}: the chosen kind looks apart`);
        const faces = await page.$$eval('input[type="radio"]', (all) => all.map((e) => getComputedStyle(e).backgroundColor));
        assert.notEqual(faces[0], faces[1], `${mode}: the chosen kind's face`);
        const styles = await page.evaluate(() => {
            const paint = (e) => {
                for (let at = e; at; at = at.parentElement) {
                    const b = getComputedStyle(at).backgroundColor;
                    if (b !== 'rgba(0, 0, 0, 0)' && b !== 'transparent') {
                        return b;
                    }
                }
                return getComputedStyle(document.documentElement).backgroundColor;
            };
            return [...document.querySelectorAll('#Form1 *')].filter((e) => e.checkVisibility() &&
                [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim()))
                .map((e) => ({ name: e.id || e.className, color: getComputedStyle(e).color,
                               under: paint(e.matches('.option-caption') ? e.previousElementSibling : e) }));
        });
        for (const { name, color, under } of styles) {
            assert.notEqual(color, under, `${mode}: ${name}'s text has its background's colour`);
        }
        // The focus ring, from the keyboard: the ring's pixels differ from the unfocused box.
        await page.focus(id('cmbMaterial'));
        await page.keyboard.press('Tab');
        assert.equal(await focused(page), 'txtModYunga', 'Tab from the material box');
        const ring = await page.$eval(id('txtModYunga'), (e) => getComputedStyle(e).outlineStyle);
        assert.notEqual(ring, 'none', `${mode}: a focus ring`);
        const around = async () => {
            const r = await page.$eval(id('txtModYunga'), (e) => {
                const b = e.getBoundingClientRect();
                return { x: b.left - 4, y: b.top - 4, width: b.width + 8, height: b.height + 8 };
            });
            return page.screenshot({ clip: r, encoding: 'base64' });
        };
        const ringed = await around();
        await page.$eval(id('txtModYunga'), (e) => e.blur());
        assert.notEqual(ringed, await around(), `${mode}: the focus ring shows`);
        looks.push(await shot('Picture1'));
        await axe(page);
    }
    assert.equal(new Set(looks).size, looks.length, 'each colour scheme looks its own');
    await client.detach();
});

// ---- The report of the last result ----------------------------------------------------

const { report } = texts;
// A report text of the tests' own copy, written with the decimal comma, in the page's language.
const withSeparator = (text) => text.replace(/(\d),(\d)/g, `$1${separator}$2`);
const reportText = (page) => page.$eval('#txtReport', (e) => e.textContent);
const tubeVerdict = (slenderness, stress) =>
    report.tubeVerdict.replace('{λ}', sep(slenderness)).replace('{σкр}', sep(stress));
// The result box's tooltip and its accessible description.
const verdicts = (page) => page.$eval('#txtResult', (e) =>
    [e.title, (e.getAttribute('aria-describedby') ?? '').split(' ').map((name) => document.getElementById(name)?.textContent).join(' ')]);

// The worked example pressed, and the report opened by a click on its summary.
async function openReport(page) {
    await ready(page);
    await fill(page, tube);
    await pressScheme(page, 0, tubeResult);
    assert.equal(await displayed(page, 'report'), true, 'the report once there is a result');
    assert.equal(await page.$eval('#report', (e) => e.open), false, 'closed at first');
    await page.click('#report summary');
    assert.equal(await page.$eval('#report', (e) => e.open), true);
}

pageTest('the report: opened, read, its boxes edited, kept through a warning', async (page) => {
    assert.equal(await displayed(page, 'report'), false, 'no report before a result');
    await openReport(page);
    assert.equal(await page.$eval('#report summary', (e) => e.textContent), report.title);
    for (const [box, caption] of [['txtSigmaPc', report.limitCaption], ['txtSafety', report.safetyCaption]]) {
        assert.equal(await page.$eval(`label[for="${box}"]`, (e) => e.textContent), caption);
        assert.equal(await value(page, box), '', `${box} empty at first`);
    }
    assert.deepEqual(await page.$$eval('.report-buttons > *', (e) => e.map((b) => b.textContent)),
                     [report.copyButton, report.pagePrintButton, report.linkText]);
    let shown = await reportText(page);
    assert.ok(shown.startsWith(`${report.inputsHeading}\n`), shown);
    assert.ok(shown.endsWith(`${report.eulerHeading}\n${withSeparator(report.eulerRule)}\n`), 'the rule in words');
    assert.deepEqual(await verdicts(page), Array(2).fill(tubeVerdict('124.9', '126.5')));
    if (engine === 'chromium') { // what the browser hands a screen reader, by its own protocol
        const node = await page.accessibility.snapshot({ root: await page.$('#txtResult') });
        assert.equal(node.description, tubeVerdict('124.9', '126.5'));
    }
    // Each key typed shows at once.
    await type(page, 'txtSigmaPc', '200');
    await type(page, 'txtSafety', '2');
    assert.equal(await reportText(page), withSeparator(report.workedExample));
    await type(page, 'txtSafety', sep('0.5'));
    assert.ok((await reportText(page)).endsWith(`${report.safety}«${sep('0.5')}» — ${report.safetyNotRead}\n`));
    await type(page, 'txtSafety', '2');
    // A warning, a switch of section kind and a box edited without a press leave it.
    await type(page, 'txtLength', '');
    await pressScheme(page, 0, { warning: warnings.noLength });
    await page.keyboard.press('Enter');
    await page.click(id(`Option1(${Kind.Arbitrary})`));
    await page.click(id(`Option1(${Kind.Tube})`));
    await type(page, 'txtLength', '500');
    await type(page, 'txtSigmaPc', '200');
    assert.equal(await reportText(page), withSeparator(report.workedExample), 'the report of the last result');
    assert.deepEqual(await verdicts(page), Array(2).fill(tubeVerdict('124.9', '126.5')));
    // The short rod: outside Euler's formula.
    await pressScheme(page, 0, force('1430164.5'));
    shown = await reportText(page);
    assert.ok(shown.includes(withSeparator(report.eulerFails).replace('{σкр}', '2023').replace('{σпц}', '200')), shown);
    assert.deepEqual(await verdicts(page), Array(2).fill(tubeVerdict('31.23', '2023')));
    // An arbitrary section: I alone.
    await page.click(id(`Option1(${Kind.Arbitrary})`));
    await type(page, 'txtDiamInert', '181132');
    await type(page, 'txtLength', '2000');
    await pressScheme(page, 2, force('22346.3'));
    assert.deepEqual(await verdicts(page), Array(2).fill(report.inertiaVerdict.replace('{I}', '181132')));
    assert.ok((await reportText(page)).includes(`\nI = 181132 мм⁴\n`));
});

// The text a paste brings into a box of the test's own.
async function pasted(page) {
    await page.evaluate(() => {
        const scratch = document.createElement('textarea');
        scratch.id = 'scratch';
        scratch.addEventListener('paste', (event) => {
            scratch.dataset.pasted = event.clipboardData.getData('text/plain');
            event.preventDefault();
        });
        document.body.append(scratch);
    });
    await page.focus('#scratch');
    await paste(page);
    const text = await page.$eval('#scratch', (e) => e.dataset.pasted);
    await page.$eval('#scratch', (e) => e.remove());
    return text;
}

pageTest('Copy puts the whole report on the clipboard as plain text', async (page) => {
    await openReport(page);
    await type(page, 'txtSigmaPc', '200');
    await type(page, 'txtSafety', '2');
    // The asynchronous clipboard; where it refuses, and where there is none (a page served
    // over plain HTTP), the document's copy command.
    const ways = {
        'the clipboard': () => {},
        'a refusal': () => { navigator.clipboard.writeText = () => Promise.reject(new DOMException('refused', 'NotAllowedError')); },
        'no clipboard': () => Object.defineProperty(navigator, 'clipboard', { value: undefined }),
    };
    for (const [way, take] of Object.entries(ways)) {
        await copy(page, way); // something else on the clipboard first
        await page.evaluate(take);
        const expected = withSeparator(report.workedExample);
        await page.click('#cmdCopyReport');
        // The clipboard may be written asynchronously: pasted again until it holds the
        // report, or what it holds after 5 s.
        let held = await pasted(page);
        for (const start = Date.now(); held !== expected && Date.now() - start < 5000;) {
            await new Promise((resolve) => setTimeout(resolve, 100));
            held = await pasted(page);
        }
        assert.equal(held, expected, way);
    }
}, { context: true });

// The inputs as a user sees them: the section kind, the six boxes, the result.
const inputsShown = (page) => page.evaluate(() => ({
    kinds: [...document.querySelectorAll('input[type=radio]')].map((e) => e.checked),
    boxes: ['txtDiamInert', 'txtThick', 'txtModYunga', 'txtLength', 'txtSigmaPc', 'txtSafety', 'txtResult']
        .map((name) => document.getElementById(name).value),
}));

// The worked example's link, made on a page of its own.
async function workedExampleLink(page) {
    await openReport(page);
    await type(page, 'txtSigmaPc', '200');
    await type(page, 'txtSafety', '2');
    const link = await page.$eval('#lnkReport', (e) => e.href);
    const url = new URL(link);
    assert.equal(url.origin + url.pathname + url.search, new URL(page.url()).href.replace(/#.*/, ''),
                 'the inputs in the fragment alone');
    assert.deepEqual(Object.fromEntries(new URLSearchParams(url.hash.slice(1))),
                     { s: '1', d: '50', t: '5', e: '2e+5', l: '2000', k: '0', p: '200', n: '2' });
    return url.hash;
}

async function checkLinked(page) {
    await page.waitForFunction(() => document.getElementById('txtResult').value !== '');
    assert.deepEqual(await inputsShown(page),
                     { kinds: [true, false], boxes: ['50', '5', '2e+5', '2000', '200', '2', tubeResult.value] });
    assert.equal(await text(page, 'Label1(0)'), texts.kindHeadings[Kind.Tube]);
    assert.equal(await spoken(page), spokenResult(0, tubeResult.value));
    assert.equal(await reportText(page), withSeparator(report.workedExample));
    assert.equal(await openBox(page), null);
}

pageTest('a link to the calculation opens it, online and with the server stopped', async () => {
    const own = await serve(site, 0);
    const context = await browser.createBrowserContext();
    try {
        const first = await open(context, wide, own.url);
        const fragment = await workedExampleLink(first);
        await first.waitForFunction(() => document.documentElement.dataset.offline === 'ready', { timeout: 10_000 });
        const online = await open(context, wide, own.url + fragment);
        await checkLinked(online);
        // Offline, from the service worker's copy.
        await own.stop();
        const offline = await open(context, wide, own.url + fragment);
        await checkLinked(offline);
        for (const page of [first, online, offline]) {
            assert.deepEqual(page.errors, [], 'no error on the page');
        }
    } finally {
        await own.stop();
        await context.close();
    }
}, { own: true });

pageTest('a malformed link, or one out of range, fills nothing and shows no error', async () => {
    const good = { s: '1', d: '50', t: '5', e: '2e+5', l: '2000', k: '0', p: '200', n: '2' };
    const made = (fields) => `#${new URLSearchParams(fields)}`;
    const { p, ...noLimit } = good;
    const fragments = ['#', '#s', '#garbage', '#%E0%A4%A', '#s=1&k=0', made(noLimit), made({ ...good, s: '0' }),
                       made({ ...good, s: '3' }), made({ ...good, s: 'труба' }), made({ ...good, k: String(texts.schemeCount) }),
                       made({ ...good, k: '-1' }), made({ ...good, k: '1.5' }), made({ ...good, k: '' }),
                       made({ ...good, x: '1' }), `${made(good)}&s=2`, made({ ...good, d: '5'.repeat(1_000_001) })];
    for (const fragment of fragments) {
        const page = await open(browser, wide, server.url + fragment);
        try {
            await ready(page);
            await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 50)));
            assert.deepEqual(await inputsShown(page), { kinds: [false, false], boxes: ['', '', '', '', '', '', ''] },
                             fragment.slice(0, 80));
            assert.equal(await openBox(page), null, fragment.slice(0, 80));
            assert.equal(await displayed(page, 'report'), false);
            assert.deepEqual(page.errors, [], fragment.slice(0, 80));
        } finally {
            await page.close();
        }
    }
}, { own: true });

pageTest('Print prints the report and the inputs only', async (page) => {
    await openReport(page);
    await page.evaluate(() => {
        window.printed = 0;
        window.print = () => ++window.printed;
    });
    await page.click('#cmdPrintReport');
    assert.equal(await page.evaluate(() => window.printed), 1, 'the browser\'s print');
    const seen = (names) => Promise.all(names.map((name) => page.$eval(id(name), (e) => e.checkVisibility())));
    const inputs = ['Option1(0)', 'Option1(1)', 'txtDiamInert', 'txtThick', 'txtModYunga', 'txtLength', 'txtReport',
                    'txtSigmaPc', 'txtSafety'];
    const controls = [...Array.from({ length: texts.schemeCount }, (_, i) => `Command1(${i})`), 'cmbMaterial',
                      'txtResult', 'Command2', 'Command3', 'cmdCopyReport', 'cmdPrintReport', 'lnkReport'];
    assert.deepEqual(await seen([...inputs, ...controls]), Array(inputs.length + controls.length).fill(true), 'on screen');
    // Chromium's protocol emulates print media; in Firefox the page's print rules are made
    // to hold on screen too.
    const printRules = (change) => page.evaluate((change) => {
        const rules = [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules])
            .filter((rule) => rule instanceof CSSMediaRule && rule.media.mediaText === 'print');
        rules.forEach((rule) => rule.media[change]('screen'));
        return rules.length;
    }, change);
    if (engine === 'chromium') {
        await page.emulateMediaType('print');
    } else {
        assert.ok(await printRules('appendMedium') > 0, 'a print style');
    }
    assert.deepEqual(await seen(inputs), Array(inputs.length).fill(true), 'printed');
    assert.deepEqual(await seen(controls), Array(controls.length).fill(false), 'not printed');
});

pageTest('axe: no violations with the report open, wide and narrow', async (page) => {
    await openReport(page);
    await axe(page);
    // On a phone (a page of its own: a touch screen is set before the page loads), every
    // control of the report a 44 px target within the width.
    const phone = await open(browser, narrow);
    try {
        await openReport(phone);
        await axe(phone);
        for (const name of ['report-title', 'txtSigmaPc', 'txtSafety', 'cmdCopyReport', 'cmdPrintReport', 'lnkReport']) {
            const box = await phone.$eval(id(name), (e) => {
                const r = e.getBoundingClientRect();
                return { height: r.height, left: r.left, right: r.right };
            });
            assert.ok(box.height >= 44 && box.left >= 0 && box.right <= narrow.width, `${name}: ${JSON.stringify(box)}`);
        }
        assert.deepEqual(phone.errors, []);
    } finally {
        await phone.close();
    }
});

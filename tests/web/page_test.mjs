// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The web page in Debian's Chromium, driven with real input (clicks, taps, keys) by
// puppeteer-core, under one browser language; each row of the table runs on a page of
// its own and is reported by itself. The expected numbers and warnings are the core's
// (the page's own kravelon_core.wasm under Node), the texts window_facts' (facts.mjs).
//
//   node page_test.mjs SITE_FOLDER LANGUAGE     LANGUAGE: ru or en
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { serve } from '../../web/serve.mjs';
import { launch } from './browser.mjs';

const [site, language, engine = 'chromium'] = [resolve(process.argv[2]), process.argv[3], process.argv[4]];
const separator = { ru: ',', en: '.' }[language];
assert.ok(separator && ['chromium', 'firefox'].includes(engine), 'usage: page_test.mjs SITE_FOLDER ru|en [chromium|firefox]');

const facts = (await import(pathToFileURL(join(site, 'facts.mjs')))).default;
const { loadCore, Section } = await import(pathToFileURL(join(site, 'kravelon_core.mjs')));
const core = await loadCore(await readFile(join(site, 'kravelon_core.wasm')));
const axeSource = await readFile(new URL('./node_modules/axe-core/axe.min.js', import.meta.url), 'utf8');

const server = await serve(site, 0);
const browser = await launch({ engine, language });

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

// Fills the window as a user would: a section kind, then each box that has a text.
async function fill(page, { section, diamInert, thick, modulus, length }) {
    if (section !== Section.None) {
        await page.click(id(`Option1(${section - 1})`));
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
const boxText = (title, lines) => [title, ...lines.split('\r'), 'OK'].join('\n');
const focused = (page) => page.evaluate(() => document.activeElement?.id);

async function pressScheme(page, scheme, input) {
    await page.click(id(`Command1(${scheme})`));
    const outcome = core.calculate({ ...input, scheme, separator });
    if (outcome.warning !== undefined) {
        await page.waitForSelector('dialog[open]');
        assert.equal(await openBox(page), boxText(facts.warningTitle, outcome.warning));
    } else {
        assert.equal(await openBox(page), null, 'no box for a result');
        assert.equal(await value(page, 'txtResult'), outcome.value);
        assert.equal(await text(page, 'Label7'), outcome.symbol);
        assert.equal(await text(page, 'Label8'), outcome.unit);
        assert.equal(await spoken(page), core.spokenResult(outcome.symbol, outcome.value, outcome.unit));
    }
    return outcome;
}

async function axe(page) {
    await page.evaluate(axeSource);
    const violations = await page.evaluate(async () => (await window.axe.run()).violations
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
    assert.deepEqual(violations, []);
}

const sep = (digits) => digits.replace('.', separator);
const tube = { section: Section.Tube, diamInert: '50', thick: '5', modulus: '2e+5', length: '2000' };
const arbitrary = { section: Section.Arbitrary, diamInert: '181132,45', modulus: '2e+5', length: '2000' };

const cases = [
    ['the worked examples', async (page) => {
        await ready(page);
        await fill(page, tube);
        assert.equal((await pressScheme(page, 0, tube)).value, sep('89385.3'));
        // The same result twice is spoken twice: the live region gets it anew.
        await page.evaluate(() => {
            window.spokenTimes = 0;
            new MutationObserver(() => ++window.spokenTimes)
                .observe(document.getElementById('announcement'), { childList: true, characterData: true, subtree: true });
        });
        const before = await page.$eval('#announcement', (e) => e.textContent);
        await pressScheme(page, 0, tube);
        assert.equal(await page.evaluate(() => window.spokenTimes), 1, 'the repeated result is announced');
        // A screen reader hears a live region only when its text changes.
        assert.notEqual(await page.$eval('#announcement', (e) => e.textContent), before,
            'the repeated result changes the live region\'s text');
        await page.click(id('Option1(1)'));
        const inertia = { ...arbitrary, diamInert: sep('181132.45') };
        await type(page, 'txtDiamInert', inertia.diamInert);
        for (let scheme = 0; scheme < 10; ++scheme) {
            await pressScheme(page, scheme, inertia);
        }
    }],
    ['every warning, in its order, and the result kept', async (page) => {
        await ready(page);
        await fill(page, tube);
        const shown = await pressScheme(page, 3, tube);
        const steps = [
            { section: Section.None },
            { section: Section.Tube, diamInert: '', thick: '', modulus: '', length: '' },
            { section: Section.Tube, diamInert: '50', thick: '', modulus: '', length: '' },
            { section: Section.Tube, diamInert: '50', thick: '30', modulus: '', length: '' },
            { section: Section.Tube, diamInert: '50', thick: '5', modulus: '', length: '' },
            { section: Section.Tube, diamInert: '50', thick: '5', modulus: '2e+5', length: '' },
            { section: Section.Tube, diamInert: '1e308', thick: '1e307', modulus: '1e308', length: '1e-300' },
            { section: Section.Arbitrary, diamInert: '-1', modulus: '2e+5', length: '2000' },
        ];
        const warnings = [];
        for (const [n, step] of steps.entries()) {
            if (step.section === Section.None) {
                // The state the page opens in: neither kind chosen.
                const fresh = await open();
                await ready(fresh);
                await pressScheme(fresh, 0, { ...tube, section: Section.None });
                await fresh.close();
                warnings.push(core.calculate({ ...step, scheme: 0, separator }).warning);
                continue;
            }
            await fill(page, step);
            const closeBy = n % 2 ? 'Enter' : 'Escape';
            const outcome = await pressScheme(page, 5, step);
            assert.ok(outcome.warning, `step ${n} warns`);
            warnings.push(outcome.warning);
            await page.keyboard.press(closeBy);
            assert.equal(await openBox(page), null, `${closeBy} closes the box`);
            assert.equal(await focused(page), 'Command1(5)', 'the focus is back on the button');
            assert.equal(await value(page, 'txtResult'), shown.value);
            assert.equal(await text(page, 'Label7'), shown.symbol);
            assert.equal(await text(page, 'Label8'), shown.unit);
        }
        assert.equal(new Set(warnings).size, warnings.length, `distinct warnings: ${warnings.join(' | ')}`);
    }],
    ['number texts read with the language\'s separator', async (page) => {
        await ready(page);
        const rows = ['50', ' 5 0 ', '5e1', '5E+1', '5е1', sep('50.0'), '50.', '+50', '50abc', sep('50.5.5'),
                      '0050', sep('.5e2'), '1e400', '4.9e-324'];
        await fill(page, tube);
        for (const typed of rows) {
            await type(page, 'txtDiamInert', typed);
            await pressScheme(page, 2, { ...tube, diamInert: typed });
            if (await openBox(page)) {
                await page.keyboard.press('Enter');
            }
        }
    }],
    ['a material pick writes the modulus, and only a pick', async (page) => {
        const placeholder = await page.$eval('#cmbMaterial option', (o) => o.textContent);
        assert.equal(await value(page, 'cmbMaterial'), placeholder);
        assert.deepEqual(await page.$$eval('#cmbMaterial option', (o) => o.slice(1).map((e) => e.textContent)),
                         facts.materials, 'the rows after the placeholder');
        assert.deepEqual(await page.$eval('#cmbMaterial option', (o) => [o.disabled, o.hidden, o.selected]), [true, true, true]);
        await page.focus('#cmbMaterial');
        for (let row = 0; row < facts.materials.length; ++row) {
            await page.keyboard.press('ArrowDown');
            assert.equal(await value(page, 'cmbMaterial'), facts.materials[row]);
            assert.equal(await value(page, 'txtModYunga'), facts.moduli[row]);
            assert.equal(await spoken(page), facts.spokenModuli[row]);
            await type(page, 'txtModYunga', '7');
            await page.focus('#cmbMaterial');
        }
        assert.equal(await value(page, 'txtModYunga'), '7', 'the last row again: nothing sent');
        await page.keyboard.press('ArrowUp');
        assert.equal(await value(page, 'txtModYunga'), facts.moduli[facts.materials.length - 2]);
    }],
    ['the section switch, by click and by arrow key', async (page) => {
        assert.equal(await displayed(page, 'txtDiamInert'), false);
        assert.equal(await displayed(page, 'txtThick'), false);
        assert.deepEqual(await page.$$eval('input[type=radio]', (r) => r.map((e) => e.checked)), [false, false]);
        const views = [
            { heading: facts.kindHeadings[0], symbols: [facts.firstSymbols[0], facts.thickSymbol],
              units: [facts.firstUnits[0], facts.thickUnit], thick: true },
            { heading: facts.kindHeadings[1], symbols: [facts.firstSymbols[1], ''], units: [facts.firstUnits[1], ''],
              thick: false },
        ];
        const check = async (kind) => {
            const view = views[kind];
            assert.equal(await text(page, 'Label1(0)'), view.heading);
            assert.equal(await spoken(page), facts.spokenSections[kind]);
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
        await check(0);
        await type(page, 'txtDiamInert', '12');
        await page.click(id('Option1(1)'));
        await check(1);
        assert.equal(await value(page, 'txtDiamInert'), '12', 'the switch keeps the text');
        await page.focus(id('Option1(1)'));
        await page.keyboard.press('ArrowUp');
        await check(0);
        await page.keyboard.press('ArrowDown');
        await check(1);
        // One Tab stop for the group, then the window's order.
        await page.focus(id('Option1(1)'));
        const order = [];
        for (let i = 0; i < 16; ++i) {
            await page.keyboard.press('Tab');
            order.push(await focused(page));
        }
        assert.deepEqual(order, ['txtDiamInert', 'cmbMaterial', 'txtModYunga', 'txtLength',
                                 ...Array.from({ length: 10 }, (_, i) => `Command1(${i})`), 'txtResult', 'Command2']);
    }],
    ['Enter in a text box presses nothing; help and about', async (page) => {
        await ready(page);
        await fill(page, tube);
        await page.focus('#txtLength');
        await page.keyboard.press('Enter');
        assert.equal(await openBox(page), null);
        assert.equal(await value(page, 'txtResult'), '');
        for (const [button, title, lines] of [['Command3', facts.helpTitle, facts.helpText],
                                              ['Command2', facts.aboutTitle, facts.aboutText]]) {
            await page.click(id(button));
            await page.waitForSelector('dialog[open]');
            assert.equal(await openBox(page), boxText(title, lines));
            await page.click('dialog[open] button');
            assert.equal(await openBox(page), null);
            assert.equal(await focused(page), button);
        }
    }],
    ['a press before the core is ready takes effect once it is', async () => {
        // A context of its own, where no service worker answers for the module.
        const context = await browser.createBrowserContext();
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
        assert.equal(await openBox(page), boxText(facts.warningTitle,
                                                  core.calculate({ ...tube, section: Section.None, scheme: 0, separator }).warning));
        await context.close();
    }, { own: true }],
    ['a text over 1,000,000 code units is refused whole, on every way in', async (page) => {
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
    }, { context: true }],
    ['offline: reloaded and used with the server stopped', async () => {
        const own = await serve(site, 0);
        const context = await browser.createBrowserContext();
        const page = await open(context, wide, own.url);
        await page.waitForFunction(() => document.documentElement.dataset.offline === 'ready', { timeout: 10_000 });
        await own.stop();
        await page.reload({ waitUntil: 'load' });
        await ready(page);
        await fill(page, tube);
        await pressScheme(page, 0, tube);
        assert.deepEqual(page.errors, []);
        await context.close();
    }, { own: true }],
    ['wide: every control where the window\'s geometry puts it', async (page) => {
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
    }],
    ['installable (in Chromium), and a new build replaces the old cache', async () => {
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
            assert.equal(manifest.name, 'Кравелон');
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
    }, { own: true }],
    ['narrow, with touch, at 390 CSS px', async (page) => {
        await ready(page);
        await page.tap(id('Option1(0)'));
        assert.equal(await displayed(page, 'txtThick'), true);
        const names = ['Picture1', 'Label1(0)', 'Option1(0)', 'Option1(1)', 'Label6(0)', 'txtDiamInert', 'Label2',
                       'Label6(1)', 'txtThick', 'Label3', 'cmbMaterial', 'Label4', 'txtModYunga', 'lblLength',
                       'txtLength', ...Array.from({ length: 10 }, (_, i) => `Command1(${i})`), 'Label5', 'Label7',
                       'txtResult', 'Label8', 'Command2', 'Command3'];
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
        assert.equal(await value(page, 'txtResult'), sep('89385.3'));
        await axe(page);
    }, { viewport: narrow }],
    ['axe: no violations, wide and with a warning open', async (page) => {
        await ready(page);
        await axe(page);
        await page.click(id('Command1(0)'));
        await page.waitForSelector('dialog[open]');
        await axe(page);
    }],
    ['the page itself: title, separator, policy', async (page) => {
        assert.equal(await page.title(), (await readFile(join(site, 'index.html'), 'utf8')).match(/<title>(.*)<\/title>/)[1]);
        assert.equal(await page.evaluate(() => navigator.language.slice(0, 2)), language);
        const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (m) => m.content);
        assert.match(policy, /script-src 'self' 'wasm-unsafe-eval';/);
        assert.equal(await page.$$eval('script:not([src])', (s) => s.length), 0, 'no inline script');
        await ready(page);
        assert.deepEqual(page.errors, []);
    }],
];

let passed = 0;
let failed = 0;
for (const [name, run, options = {}] of cases) {
    const context = options.context ? await browser.createBrowserContext() : browser;
    let page;
    const start = Date.now();
    try {
        if (options.own) {
            await run();
        } else {
            page = await open(context, options.viewport ?? wide);
            await run(page, context);
            assert.deepEqual(page.errors, [], 'no error on the page');
        }
        ++passed;
        console.log(`ok: ${name} (${((Date.now() - start) / 1000).toFixed(1)} s)`);
    } catch (error) {
        ++failed;
        console.log(`FAIL: ${name}: ${error.stack}`);
    } finally {
        await page?.close().catch(() => {});
        if (options.context) {
            await context.close();
        }
    }
}
await browser.close();
await server.stop();
console.log(`page (${language}): ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);

// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The web module through its loader, as the page calls it: loaded from a file: URL (Node's
// way) and from a fetch Response (the browser's), it gives the core's worked examples
// and warnings, with texts that cross the module's memory as UTF-8. The texts expected are
// the tests' own (KRAVELON_TEST_TEXTS: expected.mjs).
//
//   KRAVELON_TEST_TEXTS=EXPECTED_TEXTS_JSON node loader_test.mjs KRAVELON_CORE_WASM
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { pathToFileURL } from 'node:url';

import { loadCore, Section } from '../../web/kravelon_core.mjs';
import { spokenResult, texts } from './expected.mjs';

const wasm = process.argv[2];
const tube = { section: Section.Tube, diamInert: '50', thick: '5', modulus: '2e+5', length: '2000' };
const arabic = '\u066B';
const [force, distributed] = [0, 1].map((load) => ({ symbol: texts.symbols[load], unit: texts.units[load] }));
const { warnings, report } = texts;
const tubeVerdict = (slenderness, stress) => report.tubeVerdict.replace('{λ}', slenderness).replace('{σкр}', stress);

// {input, expected} rows: the worked examples, both load kinds, other separators, and every
// warning kind a user meets first.
const cases = [
    [{ ...tube, scheme: 0, separator: ',' }, { value: '89385,3', ...force }],
    [{ ...tube, scheme: 0, separator: '.' }, { value: '89385.3', ...force }],
    [{ ...tube, scheme: 1, separator: '.' }, { value: '85027.6', ...distributed }],
    [{ ...tube, scheme: 0, thick: `4${arabic}5`, separator: arabic }, { value: `82947${arabic}6`, ...force }],
    [{ ...tube, scheme: 0, modulus: '2\u0435+5', separator: ',' }, // Cyrillic е
     { value: '89385,3', ...force }],
    [{ section: Section.Arbitrary, scheme: 0, diamInert: '1,5e6', thick: '', modulus: '6,8e+4',
       length: '1500', separator: ',' }, { value: '447422,1', ...force }],
    [{ ...tube, section: Section.None, scheme: 0, separator: ',' }, { warning: warnings.noSection }],
    [{ ...tube, scheme: 3, thick: '25.01', separator: ',' }, { warning: warnings.wallTooThick }],
    [{ ...tube, scheme: 0, length: '', separator: ',' }, { warning: warnings.noLength }],
    [{ section: Section.Arbitrary, scheme: 0, diamInert: '1e300', thick: '', modulus: '1e300',
       length: '1000', separator: ',' }, { warning: warnings.outOfRange }],
];

const bytes = await readFile(wasm);
const ways = {
    'file: URL': pathToFileURL(wasm),
    'fetch Response': new Response(bytes, { headers: { 'Content-Type': 'application/wasm' } }),
};
let checks = 0;
for (const [way, source] of Object.entries(ways)) {
    const core = await loadCore(source);
    for (const [input, expected] of cases) {
        assert.deepEqual(core.calculate(input), expected, `${way}: ${JSON.stringify(input)}`);
        ++checks;
    }
    for (const bad of [{ section: 3, scheme: 0 }, { section: -1, scheme: 0 }, { section: 1, scheme: texts.schemeCount },
                       { section: 1, scheme: -1 }, { section: 1, scheme: 0.5 }, { section: 2 ** 32 + 1, scheme: 0 }]) {
        assert.throws(() => core.calculate({ ...tube, ...bad, separator: ',' }), RangeError,
                      `${way}: ${JSON.stringify(bad)}`);
    }
    // A box's longest text crosses whole: the wall's one digit is its last character.
    const long = { ...tube, scheme: 0, separator: ',', thick: ' '.repeat(1e6 - 1) + '5' };
    assert.deepEqual(core.calculate(long), cases[0][1], `${way}: a million-character wall`);
    // The phrase a screen reader hears, with "=" in words, for both load kinds.
    for (const [load, value] of [[0, '89385,3'], [1, '0.5']]) {
        const { symbol, unit } = [force, distributed][load];
        assert.equal(core.spokenResult(symbol, value, unit), spokenResult(load, value), `${way}: spoken ${symbol}`);
    }
    checks += 4;
    // The report of the worked example, whole, and its verdicts: Euler's formula holds for
    // the long rod and not for the short one; an arbitrary section has only I.
    const example = { ...tube, scheme: 0 };
    assert.deepEqual(core.report(example, ',', '200', '2'),
                     { text: report.workedExample, verdict: tubeVerdict('124,9', '126,5') }, `${way}: the worked example`);
    const short = core.report({ ...example, length: '500' }, '.', '200', '');
    assert.ok(short.text.includes(`${report.limit}«200» — `), `${way}: the limit read`);
    assert.ok(short.text.includes(report.eulerFails.replace('{σкр}', '2023').replace('{σпц}', '200')),
              `${way}: Euler's formula does not hold at L = 500`);
    assert.equal(short.verdict, tubeVerdict('31.23', '2023'));
    const arbitrary = core.report({ ...example, section: Section.Arbitrary, diamInert: '181132,45' }, ',');
    assert.equal(arbitrary.verdict, report.inertiaVerdict.replace('{I}', '181132'));
    assert.ok(arbitrary.text.endsWith(`${report.eulerRule}\n`), `${way}: the rule in words`);
    assert.ok(core.report(example, ',', 'abc', '0,5').text.includes(`${report.safety}«0,5» — ${report.safetyNotRead}`),
              `${way}: n under 1`);
    assert.equal(core.report({ ...example, length: '' }, ','), null, `${way}: a warning has no report`);
    assert.throws(() => core.report({ ...example, scheme: texts.schemeCount }, ','), RangeError);
    checks += 8;
}
// The module's heap, called directly: blocks aligned for any type, apart from each other
// (each keeps its own bytes), and reused once freed, so that rounds of the same requests
// leave the memory's size as the first round left it. Any import the module may have
// answers "not supported".
{
    const module = new WebAssembly.Module(bytes);
    const imports = {};
    for (const { module: name, name: field } of WebAssembly.Module.imports(module)) {
        (imports[name] ??= {})[field] = () => 52;
    }
    const heap = new WebAssembly.Instance(module, imports).exports;
    heap._initialize?.();
    let seed = 7;
    const sizes = Array.from({ length: 400 }, () => (seed = (seed * 1103515245 + 12345) % 2 ** 31) % 5000);
    sizes.push(0, 1, 16, 17, 1e6);
    let grown = 0;
    for (let round = 0; round < 30; ++round) {
        const blocks = sizes.map((size, i) => {
            const pointer = heap.kravelon_alloc(size);
            assert.ok(pointer !== 0 && pointer % 16 === 0, `round ${round}: block of ${size} at ${pointer}`);
            new Uint8Array(heap.memory.buffer, pointer, size).fill(i % 251);
            return pointer;
        });
        blocks.forEach((pointer, i) => {
            const block = new Uint8Array(heap.memory.buffer, pointer, sizes[i]);
            assert.ok(block.every((b) => b === i % 251), `round ${round}: block ${i} overwritten`);
            heap.kravelon_free(pointer);
        });
        if (round === 0) {
            grown = heap.memory.buffer.byteLength;
        }
        assert.equal(heap.memory.buffer.byteLength, grown, `round ${round}: the memory grew again`);
        checks += sizes.length;
    }
}
console.log(`web module: ${checks} checks passed`);

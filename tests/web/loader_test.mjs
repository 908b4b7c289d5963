// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The web module through its loader, as the page calls it: loaded from a file: URL (Node's
// way) and from a fetch Response (the browser's), it gives the core's worked examples
// and warnings, with texts that cross the module's memory as UTF-8.
//
//   node loader_test.mjs KRAVELON_CORE_WASM
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { pathToFileURL } from 'node:url';

import { loadCore, Section } from '../../web/kravelon_core.mjs';

const wasm = process.argv[2];
const tube = { section: Section.Tube, diamInert: '50', thick: '5', modulus: '2e+5', length: '2000' };
const arabic = '\u066B';

// {input, expected} rows: the worked examples, both load kinds, other separators, and every
// warning kind a user meets first.
const cases = [
    [{ ...tube, scheme: 0, separator: ',' }, { value: '89385,3', symbol: 'Fkr =', unit: 'Н' }],
    [{ ...tube, scheme: 0, separator: '.' }, { value: '89385.3', symbol: 'Fkr =', unit: 'Н' }],
    [{ ...tube, scheme: 1, separator: '.' }, { value: '85027.6', symbol: 'q =', unit: 'Н/м' }],
    [{ ...tube, scheme: 0, thick: `4${arabic}5`, separator: arabic },
     { value: `82947${arabic}6`, symbol: 'Fkr =', unit: 'Н' }],
    [{ ...tube, scheme: 0, modulus: '2\u0435+5', separator: ',' }, // Cyrillic е
     { value: '89385,3', symbol: 'Fkr =', unit: 'Н' }],
    [{ section: Section.Arbitrary, scheme: 0, diamInert: '1,5e6', thick: '', modulus: '6,8e+4',
       length: '1500', separator: ',' }, { value: '447422,1', symbol: 'Fkr =', unit: 'Н' }],
    [{ ...tube, section: Section.None, scheme: 0, separator: ',' },
     { warning: 'Забыли о параметрах сечения?' }],
    [{ ...tube, scheme: 3, thick: '25.01', separator: ',' },
     { warning: 'Заданная толщина больше половины наружного диаметра' }],
    [{ ...tube, scheme: 0, length: '', separator: ',' }, { warning: 'Забыли ввести длину стержня' }],
    [{ section: Section.Arbitrary, scheme: 0, diamInert: '1e300', thick: '', modulus: '1e300',
       length: '1000', separator: ',' },
     { warning: 'Слишком большие или слишком малые значения исходных данных' }],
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
    for (const bad of [{ section: 3, scheme: 0 }, { section: -1, scheme: 0 }, { section: 1, scheme: 10 },
                       { section: 1, scheme: -1 }, { section: 1, scheme: 0.5 }, { section: 2 ** 32 + 1, scheme: 0 }]) {
        assert.throws(() => core.calculate({ ...tube, ...bad, separator: ',' }), RangeError,
                      `${way}: ${JSON.stringify(bad)}`);
    }
    // A box's longest text crosses whole: the wall's one digit is its last character.
    const long = { ...tube, scheme: 0, separator: ',', thick: ' '.repeat(1e6 - 1) + '5' };
    assert.deepEqual(core.calculate(long), cases[0][1], `${way}: a million-character wall`);
    // The phrase a screen reader hears, with "=" in words, for both load kinds.
    for (const [symbol, value, unit, said] of [
        ['Fkr =', '89385,3', 'Н', 'Критическая нагрузка Fkr равно 89385,3 Н'],
        ['q =', '0.5', 'Н/м', 'Критическая нагрузка q равно 0.5 Н/м'],
    ]) {
        assert.equal(core.spokenResult(symbol, value, unit), said, `${way}: spoken ${symbol}`);
    }
    checks += 4;
}
console.log(`web module: ${checks} checks passed`);

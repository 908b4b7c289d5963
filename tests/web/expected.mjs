// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The texts the page's tests expect, from the tests' own copy (tests/warning_texts.h), which
// the build writes as JSON and names in KRAVELON_TEST_TEXTS; with the number of schemes.
import { readFileSync } from 'node:fs';

const path = process.env.KRAVELON_TEST_TEXTS;
if (!path) {
    throw new Error('KRAVELON_TEST_TEXTS names no file: set it to the build\'s tests/expected_texts.json');
}
export const texts = JSON.parse(readFileSync(path, 'utf8'));

// What is spoken after a result of `load` (0: a force, 1: a distributed load) with `digits`.
export const spokenResult = (load, digits) => texts.spokenResults[load].replace('{}', digits);

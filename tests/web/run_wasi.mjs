// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Runs a wasm32-wasi command program under Node's WASI, with the arguments given and the
// process's standard streams; its exit status becomes Node's.
//
//   node --experimental-wasi-unstable-preview1 run_wasi.mjs PROGRAM.wasm [ARG...]
// (Node 18 has WASI behind that flag; later Node takes it and needs none.)
import { readFile } from 'node:fs/promises';
import { WASI } from 'node:wasi';

const [program, ...args] = process.argv.slice(2);
const wasi = new WASI({ version: 'preview1', args: [program, ...args], env: {}, returnOnExit: true });
const imports = { wasi_snapshot_preview1: wasi.wasiImport }; // Node 18 has no getImportObject
const { instance } = await WebAssembly.instantiate(await readFile(program), imports);
process.exitCode = wasi.start(instance);

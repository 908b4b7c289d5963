// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Loads kravelon_core.wasm, the calculation compiled for wasm32-wasi, in a browser or in
// Node, and calls its C interface (web/kravelon_core.cpp) with JavaScript strings.
//
//   import { loadCore, Section } from './kravelon_core.mjs';
//   const core = await loadCore();
//   core.calculate({ section: Section.Tube, scheme: 0, diamInert: '50', thick: '5',
//                    modulus: '2e+5', length: '2000', separator: ',' });
//   // -> { value: '89385,3', symbol: 'Fkr =', unit: 'Н' }

// The section kinds, as kravelon_calculate numbers them.
export const Section = Object.freeze({ None: 0, Tube: 1, Arbitrary: 2 });

const ERRNO_BADF = 8; // WASI's errno values
const ERRNO_NOSYS = 52;

// The module is a WASI reactor, but it reads no file, clock or environment: only a failed
// check of the C++ library writes (to stderr) before the module traps. That message goes
// to the console; any other WASI call the module might make fails with ENOSYS.
function wasiImports(memory) {
    const decoder = new TextDecoder();
    const calls = {
        fd_write(fd, iovs, iovsLength, written) {
            if (fd !== 1 && fd !== 2) {
                return ERRNO_BADF;
            }
            const view = new DataView(memory().buffer);
            let text = '';
            let total = 0;
            for (let i = 0; i < iovsLength; ++i) {
                const base = view.getUint32(iovs + 8 * i, true);
                const length = view.getUint32(iovs + 8 * i + 4, true);
                text += decoder.decode(new Uint8Array(memory().buffer, base, length));
                total += length;
            }
            console.error(text);
            view.setUint32(written, total, true);
            return 0;
        },
        proc_exit(code) {
            throw new Error(`kravelon_core.wasm exited with ${code}`);
        },
    };
    return new Proxy(calls, { get: (target, name) => target[name] ?? (() => ERRNO_NOSYS) });
}

// The module's instance for a source: a URL (file: read from disk in Node, any other
// fetched), a fetch Response or its promise (served as application/wasm), or the bytes.
async function instantiate(source, imports) {
    if (typeof source === 'string' || source instanceof URL) {
        const url = new URL(source, import.meta.url);
        if (url.protocol === 'file:') {
            const { readFile } = await import('node:fs/promises');
            source = await readFile(url);
        } else {
            source = fetch(url);
        }
    }
    if (source instanceof Promise || (typeof Response !== 'undefined' && source instanceof Response)) {
        return (await WebAssembly.instantiateStreaming(source, imports)).instance;
    }
    return (await WebAssembly.instantiate(source, imports)).instance;
}

// Loads the module from SOURCE (default: kravelon_core.wasm beside this file; see
// instantiate for the other kinds) and resolves to the core:
//   calculate({section, scheme, diamInert, thick, modulus, length, separator})
//     section: a Section value; scheme: 0..9; the rest: the boxes' texts and the decimal
//     separator. Gives { warning } (the one warning to show) or { value, symbol, unit }.
//     Throws a RangeError for a section or scheme out of range.
//   spokenResult(symbol, value, unit): what a screen reader is told of that result.
//   resultName(unit): the result box's name for screen readers once it shows that result.
//   report(input, separator, sigmaPc, safety): for calculate's INPUT (its own separator
//     aside) read with SEPARATOR, and the texts of the limit of proportionality and the
//     safety factor: { text, verdict }, the report step by step and the result's short
//     verdict, or null for a warning. Throws a RangeError as calculate does.
// Rejects when the module cannot be fetched, compiled or started.
export async function loadCore(source = new URL('kravelon_core.wasm', import.meta.url)) {
    let exports;
    const instance = await instantiate(source, {
        wasi_snapshot_preview1: wasiImports(() => exports.memory),
    });
    exports = instance.exports;
    exports._initialize();

    const encoder = new TextEncoder();
    const decoder = new TextDecoder();
    const slot = (index) =>
        decoder.decode(new Uint8Array(exports.memory.buffer, exports.kravelon_text_data(index),
                                      exports.kravelon_text_size(index)));

    // Calls FUNCTION with each text as a (pointer, length) pair in the module's memory,
    // after the leading numbers, and frees the copies.
    function withTexts(numbers, texts, call) {
        const pointers = [];
        try {
            const args = [...numbers];
            for (const text of texts) {
                const bytes = encoder.encode(String(text ?? ''));
                const pointer = exports.kravelon_alloc(bytes.length);
                if (pointer === 0) {
                    throw new RangeError('kravelon_core.wasm is out of memory');
                }
                pointers.push(pointer);
                // After the allocation: it may have grown the memory, and so replaced its buffer.
                new Uint8Array(exports.memory.buffer, pointer, bytes.length).set(bytes);
                args.push(pointer, bytes.length);
            }
            return call(...args);
        } finally {
            pointers.forEach((pointer) => exports.kravelon_free(pointer));
        }
    }

    function calculate({ section, scheme, diamInert, thick, modulus, length, separator }) {
        if ((section | 0) !== section || (scheme | 0) !== scheme) {
            throw new RangeError(`no section ${section} or no scheme ${scheme}`);
        }
        const kind = withTexts([section, scheme], [diamInert, thick, modulus, length, separator],
                               exports.kravelon_calculate);
        if (kind < 0) {
            throw new RangeError(`no section ${section} or no scheme ${scheme}`);
        }
        return kind === 0 ? { warning: slot(0) } : { value: slot(0), symbol: slot(1), unit: slot(2) };
    }

    function report({ section, scheme, diamInert, thick, modulus, length }, separator, sigmaPc = '', safety = '') {
        if ((section | 0) !== section || (scheme | 0) !== scheme) {
            throw new RangeError(`no section ${section} or no scheme ${scheme}`);
        }
        const kind = withTexts([section, scheme], [diamInert, thick, modulus, length, separator, sigmaPc, safety],
                               exports.kravelon_report);
        if (kind < 0) {
            throw new RangeError(`no section ${section} or no scheme ${scheme}`);
        }
        return kind === 0 ? null : { text: slot(0), verdict: slot(1) };
    }

    const spokenResult = (symbol, value, unit) =>
        withTexts([], [symbol, value, unit], exports.kravelon_spoken_result) && slot(0);

    const resultName = (unit) => withTexts([], [unit], exports.kravelon_result_name) && slot(0);

    return Object.freeze({ calculate, report, spokenResult, resultName });
}

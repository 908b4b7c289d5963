// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The browser that the page's tests, benchmark and screenshots drive through puppeteer-core:
// Chromium, or Firefox over WebDriver BiDi, the one installed on the system (no browser is
// downloaded), found on PATH or named by KRAVELON_CHROMIUM or KRAVELON_FIREFOX.
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';
import puppeteer from 'puppeteer-core';

const engines = {
    chromium: { setting: 'KRAVELON_CHROMIUM', names: ['chromium', 'chromium-browser'] },
    firefox: { setting: 'KRAVELON_FIREFOX', names: ['firefox-esr', 'firefox'] },
};

function onPath(names) {
    for (const folder of (process.env.PATH ?? '').split(delimiter).filter(Boolean)) {
        for (const name of names) {
            try {
                accessSync(join(folder, name), constants.X_OK);
                return join(folder, name);
            } catch {
                // not in this folder
            }
        }
    }
    return undefined;
}

// The executable of `engine` (chromium or firefox), or undefined where there is none.
export function browserPath(engine) {
    const { setting, names } = engines[engine];
    return process.env[setting] || onPath(names);
}

// Starts `engine` headless, its language (and the page's separator) `language` where given:
// Chromium on Linux takes it from LANGUAGE, Firefox from LANGUAGE with its translation.
// `args` are further Chromium switches.
export async function launch({ engine = 'chromium', language, args = [] } = {}) {
    const executablePath = browserPath(engine);
    if (!executablePath) {
        throw new Error(`no ${engine} here: install it, or name it in ${engines[engine].setting}`);
    }
    const env = language === undefined ? process.env
        : { ...process.env, LANGUAGE: language, LANG: language === 'ru' ? 'ru_RU.UTF-8' : 'en_US.UTF-8' };
    if (engine === 'firefox') {
        return puppeteer.launch({ browser: 'firefox', executablePath, headless: true, env });
    }
    // Without the background work, Chromium tries no connection of its own; its sandbox
    // refuses to run as root.
    const switches = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
                      '--no-first-run', '--disable-gpu', ...args];
    if (process.getuid?.() === 0) {
        switches.push('--no-sandbox');
    }
    return puppeteer.launch({ executablePath, headless: true, args: switches, env });
}

// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// A small static server for the web page's folder on 127.0.0.1, with the types a browser
// needs (application/wasm for the core), for trying the page and for its tests; any
// static host serves the folder as well. It serves regular files inside the folder only,
// answers any request it cannot serve with a status rather than falling over, compresses
// what the browser accepts compressed (brotli or gzip) and sends the page's security headers.
//
//   node web/serve.mjs FOLDER [--port N]   prints the address; the port is N, else a
//                                          second argument, else PORT, else 8025; 0 picks
//                                          a free one
//   import { serve } from './serve.mjs'; const server = await serve(folder, 0);
//   server.url; server.sent (bytes of bodies sent so far); await server.stop();
import { createServer } from 'node:http';
import { constants, promises as fs, realpathSync } from 'node:fs';
import { extname, join, resolve, sep } from 'node:path';
import { promisify } from 'node:util';
import * as zlib from 'node:zlib';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.json': 'application/json; charset=utf-8',
    '.txt': 'text/plain; charset=utf-8',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.webmanifest': 'application/manifest+json; charset=utf-8',
};
// PNG is compressed already; text, the module and SVG shrink to a third or less.
const compressible = /^(text\/|application\/(wasm|json|manifest\+json)|image\/svg\+xml)/;

// The codings on offer, the better first: brotli where this Node has it. Quality 9 of
// brotli compresses the core in tens of milliseconds, where 11 takes a quarter second
// for a few per cent.
const codings = [
    ...(typeof zlib.brotliCompress === 'function' ? [['br', promisify(zlib.brotliCompress),
        { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 9 } }]] : []),
    ['gzip', promisify(zlib.gzip), { level: 9 }],
];

const longestUrl = 8 * 1024;

// The page's own policy, as its index.html states it in a <meta>, so that it is written in
// one place; a header alone can forbid framing.
async function securityHeaders(root) {
    let policy = '';
    try {
        const page = await fs.readFile(join(root, 'index.html'), 'utf8');
        const meta = page.match(/<meta\s+http-equiv="Content-Security-Policy"\s+content="([^"]*)"/i);
        policy = meta ? meta[1].replace(/&#39;/g, "'").replace(/&quot;/g, '"').replace(/&amp;/g, '&') : '';
    } catch {
        // A folder with no page has no policy of its own.
    }
    return {
        'Content-Security-Policy': [policy.replace(/[;\s]+$/, ''), "frame-ancestors 'none'"]
            .filter(Boolean).join('; '),
        'X-Content-Type-Options': 'nosniff',
        'Referrer-Policy': 'no-referrer',
        'Cross-Origin-Opener-Policy': 'same-origin',
    };
}

// The coding to send for an Accept-Encoding header: the one with the highest q-value
// among those on offer, the better on a tie; none (identity) if none is acceptable.
export function chooseCoding(accepted = '', offered = codings.map(([name]) => name)) {
    const weights = new Map();
    for (const item of accepted.split(',')) {
        const [name, ...parameters] = item.trim().toLowerCase().split(';');
        const q = parameters.map((p) => p.trim().match(/^q=([01](\.\d{0,3})?)$/)).find(Boolean);
        if (name) weights.set(name, q ? Number(q[1]) : 1);
    }
    let best;
    let bestWeight = 0;
    for (const name of offered) {
        const weight = weights.get(name) ?? weights.get('*') ?? 0;
        if (weight > bestWeight) [best, bestWeight] = [name, weight];
    }
    return best;
}

// The file a request's path names inside root (the real path of the folder), or a status:
// 400 for a malformed path, 404 for one that leaves the folder or names no regular file.
async function locate(root, target) {
    // A proxy's absolute form (http://host/path) names the same path.
    const path = target.replace(/^https?:\/\/[^/?#]*/i, '').split(/[?#]/, 1)[0] || '/';
    if (!path.startsWith('/')) return 400;
    const raw = path.split('/').slice(1);
    let names;
    try {
        names = raw.map((segment) => decodeURIComponent(segment));
    } catch {
        return 400;
    }
    // A browser resolves dot segments before it asks; here they, a slash or a backslash
    // hidden in one name, or a NUL, can only be an attempt to leave the folder.
    if (names.some((name) => name === '.' || name === '..' || /[/\\\0]/.test(name))) return 404;
    if (names.at(-1) === '') names[names.length - 1] = 'index.html';
    let file;
    try {
        // Through every symbolic link, so that one pointing out of the folder is caught.
        file = await fs.realpath(join(root, ...names.filter(Boolean)));
    } catch {
        return 404;
    }
    if (!file.startsWith(root + sep)) return 404;
    return file;
}

// The file's bytes and validator, or null where it is not a regular file. Opened without
// blocking, so that a FIFO cannot hold the server, and checked again once open.
async function read(file) {
    let handle;
    try {
        handle = await fs.open(file, constants.O_RDONLY | constants.O_NONBLOCK | constants.O_NOFOLLOW);
        const info = await handle.stat();
        if (!info.isFile()) return null;
        const body = await handle.readFile();
        return { body, tag: `${info.size.toString(16)}-${Math.round(info.mtimeMs).toString(16)}` };
    } catch {
        return null;
    } finally {
        await handle?.close();
    }
}

// Whether an If-None-Match header names the representation's tag.
function matches(header, tag) {
    return header !== undefined &&
        header.split(',').some((item) => ['*', tag, `W/${tag}`].includes(item.trim()));
}

function refuse(response, status, headers = {}) {
    response.writeHead(status, { ...headers, 'Content-Length': 0 }).end();
}

// Serves FOLDER on 127.0.0.1:PORT; resolves to { url, sent, stop() } once it listens, or
// rejects with the listening error (EADDRINUSE for a busy port). Each answer has a
// validator (ETag), as static hosts give, so that a browser that asks again whether a file
// changed gets 304 and no body. { compress: false } (or the older { gzip: false }) sends
// every file as it is.
export async function serve(folder, port = 0, { compress, gzip } = {}) {
    const root = realpathSync(resolve(folder));
    const offered = (compress ?? gzip ?? true) ? codings : [];
    const security = await securityHeaders(root);
    const packed = new Map(); // file and coding -> { tag, body }, the last version of each
    const served = { sent: 0 };

    async function answer(request, response) {
        for (const [name, value] of Object.entries(security)) response.setHeader(name, value);
        if (request.url.length > longestUrl) return refuse(response, 414);
        if (request.method !== 'GET' && request.method !== 'HEAD') {
            return refuse(response, 405, { Allow: 'GET, HEAD' });
        }
        const file = await locate(root, request.url);
        if (typeof file === 'number') return refuse(response, file);
        const found = await read(file);
        if (!found) return refuse(response, 404);
        let { body, tag } = found;
        const type = types[extname(file)] ?? 'application/octet-stream';
        const headers = { 'Content-Type': type, 'Cache-Control': 'no-cache' };
        const candidates = compressible.test(type) ? offered : [];
        if (candidates.length) headers.Vary = 'Accept-Encoding';
        const coding = chooseCoding(request.headers['accept-encoding'], candidates.map(([name]) => name));
        if (coding) {
            const key = `${coding}:${file}`;
            if (packed.get(key)?.tag !== tag) {
                const [, pack, options] = candidates.find(([name]) => name === coding);
                packed.set(key, { tag, body: await pack(body, options) });
            }
            body = packed.get(key).body;
            tag = `${tag}-${coding}`;
            headers['Content-Encoding'] = coding;
        }
        headers.ETag = `"${tag}"`;
        if (matches(request.headers['if-none-match'], headers.ETag)) {
            response.writeHead(304, headers).end();
            return;
        }
        headers['Content-Length'] = body.length;
        const head = request.method === 'HEAD';
        served.sent += head ? 0 : body.length;
        response.writeHead(200, headers).end(head ? undefined : body);
    }

    const server = createServer((request, response) => {
        answer(request, response).catch(() => {
            // Whatever went wrong with one request ends that request only.
            if (!response.headersSent) refuse(response, 500);
            else response.destroy();
        });
    });
    await new Promise((done, fail) => {
        server.once('error', fail);
        server.listen(port, '127.0.0.1', () => {
            server.off('error', fail);
            // A connection it could not take (too many open files) is that connection's loss.
            server.on('error', () => {});
            done();
        });
    });
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        get sent() { return served.sent; },
        stop: () => new Promise((done) => {
            server.close(done);
            server.closeAllConnections();
        }),
    };
}

const usage = 'usage: node web/serve.mjs FOLDER [--port N] (or PORT=N; 0 picks a free port)';

// FOLDER and the port from the command line: --port N or --port=N first, then a second
// argument, then PORT, then 8025. --gzip, once needed for compression, is still taken.
export function parseArguments(args, environment = {}) {
    const plain = [];
    let port;
    for (let i = 0; i < args.length; ++i) {
        const arg = args[i];
        if (arg === '--port') port = args[++i];
        else if (arg.startsWith('--port=')) port = arg.slice('--port='.length);
        else if (arg === '--gzip') continue;
        else if (arg.startsWith('-')) return { error: `unknown option ${arg}` };
        else plain.push(arg);
    }
    const [folder, second, ...rest] = plain;
    if (!folder || rest.length) return { error: usage };
    const text = String(port ?? second ?? environment.PORT ?? '8025');
    if (!/^\d{1,5}$/.test(text) || Number(text) > 65535) return { error: `not a port: ${text}` };
    return { folder, port: Number(text) };
}

async function main() {
    const { folder, port, error } = parseArguments(process.argv.slice(2), process.env);
    if (error) {
        console.error(error === usage ? usage : `${error}; ${usage}`);
        return 2;
    }
    let server;
    try {
        if (!(await fs.stat(folder)).isDirectory()) throw new Error();
    } catch {
        console.error(`${folder} is not a folder; build the page first (cmake --build build --target web_page)`);
        return 2;
    }
    try {
        server = await serve(folder, port);
    } catch (failure) {
        console.error(failure.code === 'EADDRINUSE'
            ? `Port ${port} on 127.0.0.1 is in use; choose another with --port N or PORT=N (0 picks a free one)`
            : `Cannot listen on 127.0.0.1:${port} (${failure.code ?? failure.message}); choose another port with --port N or PORT=N`);
        return 1;
    }
    console.log(`The page is served at ${server.url} (Ctrl+C stops it)`);
    return undefined;
}

if (import.meta.url === `file://${resolve(process.argv[1] ?? '')}`) {
    const status = await main();
    if (status !== undefined) process.exit(status);
}

// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// A small static server for the web page's folder on 127.0.0.1, with the types a browser
// needs (application/wasm for the core), for trying the page and for its tests; any
// static host serves the folder as well.
//
//   node web/serve.mjs FOLDER [PORT] [--gzip]   prints the address; PORT 0 (the default
//                                               8025) picks a free one; --gzip compresses
//                                               what the browser accepts compressed
//   import { serve } from './serve.mjs'; const server = await serve(folder, 0);
//   server.url; server.sent (bytes of bodies sent so far); await server.stop();
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.webmanifest': 'application/manifest+json; charset=utf-8',
};

// Serves FOLDER on 127.0.0.1:PORT; resolves to { url, sent, stop() } once it listens.
// Each answer has a validator (ETag), as static hosts give, so that a browser that asks
// again whether a file changed gets 304 and no body.
export async function serve(folder, port = 0, { gzip = false } = {}) {
    const root = resolve(folder);
    const served = { sent: 0 };
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
        if (request.method !== 'GET' && request.method !== 'HEAD' || !file.startsWith(root + sep)) {
            response.writeHead(404).end();
            return;
        }
        let body;
        let tag;
        try {
            const { size, mtimeMs } = await stat(file);
            tag = `"${size.toString(16)}-${Math.round(mtimeMs).toString(16)}"`;
            body = await readFile(file);
        } catch {
            response.writeHead(404).end();
            return;
        }
        const headers = { 'Content-Type': types[extname(file)] ?? 'application/octet-stream',
                          'Cache-Control': 'no-cache', ETag: tag };
        if (request.headers['if-none-match'] === tag) {
            response.writeHead(304, headers).end();
            return;
        }
        if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
            body = gzipSync(body, { level: 9 });
            headers['Content-Encoding'] = 'gzip';
        }
        headers['Content-Length'] = body.length;
        served.sent += request.method === 'HEAD' ? 0 : body.length;
        response.writeHead(200, headers).end(request.method === 'HEAD' ? undefined : body);
    });
    await new Promise((done, fail) => {
        server.once('error', fail);
        server.listen(port, '127.0.0.1', done);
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

if (import.meta.url === `file://${resolve(process.argv[1] ?? '')}`) {
    const [folder, port = '8025'] = process.argv.slice(2).filter((arg) => !arg.startsWith('--'));
    if (!folder) {
        console.error('usage: node web/serve.mjs FOLDER [PORT] [--gzip]');
        process.exit(2);
    }
    const server = await serve(folder, Number(port), { gzip: process.argv.includes('--gzip') });
    console.log(`The page is served at ${server.url} (Ctrl+C stops it)`);
}

// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The page's server against hostile requests, on 127.0.0.1 only, over raw sockets so that
// every byte of the request goes as written: each gets its status and the security headers,
// no byte from outside the folder is ever sent, and the server answers afterwards.
//
//   node --test tests/web/serve_test.mjs
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { mkdir, mkdtemp, readFile, rm, symlink, writeFile } from 'node:fs/promises';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { parseArguments, serve } from '../../web/serve.mjs';

const script = join(dirname(fileURLToPath(import.meta.url)), '../../web/serve.mjs');
const secret = 'OUTSIDE-THE-FOLDER-7d1f';
const policy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; object-src 'none'";
const index = `<!DOCTYPE html>\n<meta http-equiv="Content-Security-Policy" content="${policy}">\n<p>page`;
// Long enough and repetitive enough that every coding shrinks it.
const script1 = `export const rows = [${Array.from({ length: 400 }, (_, i) => `'row ${i}'`).join(', ')}];\n`;
const png = Buffer.from('89504e470d0a1a0a0000000d4948445200000001000000010806000000', 'hex');

let folder;
let site;
let server;
let port;
const bodies = []; // every body the server sent, searched at the end for the secret

before(async () => {
    folder = await mkdtemp(join(tmpdir(), 'kravelon-serve-'));
    site = join(folder, 'site');
    await mkdir(join(site, 'sub'), { recursive: true });
    await writeFile(join(folder, 'secret.txt'), secret);
    await writeFile(join(site, 'index.html'), index);
    await writeFile(join(site, 'a.txt'), 'a text');
    await writeFile(join(site, 'page.mjs'), script1);
    await writeFile(join(site, 'icon.png'), png);
    await writeFile(join(site, 'sub', 'index.html'), '<p>sub');
    await symlink('a.txt', join(site, 'in.txt'));
    await symlink('../secret.txt', join(site, 'out.txt'));
    await symlink('..', join(site, 'up'));
    await symlink(join(folder, 'secret.txt'), join(site, 'absolute.txt'));
    execFileSync('mkfifo', [join(site, 'pipe')]);
    server = await serve(site, 0);
    port = Number(new URL(server.url).port);
});

after(async () => {
    await server?.stop();
    await rm(folder, { recursive: true, force: true });
});

// Sends the request as it stands and reads the answer until the server closes, as asked
// (Connection: close); the socket stays open for writing until then, as a browser's does.
function exchange(request) {
    return new Promise((done, fail) => {
        const socket = connect(port, '127.0.0.1');
        const chunks = [];
        socket.on('data', (chunk) => chunks.push(chunk));
        // Node's parser answers a request head past its limit and resets the connection
        // with the rest unread: the answer has come all the same.
        socket.on('error', (error) => error.code !== 'ECONNRESET' && fail(error));
        socket.on('close', () => done(parse(Buffer.concat(chunks))));
        socket.write(request);
    });
}

function parse(bytes) {
    const split = bytes.indexOf('\r\n\r\n');
    const [status, ...lines] = bytes.subarray(0, split).toString('latin1').split('\r\n');
    const headers = {};
    for (const line of lines) {
        const colon = line.indexOf(':');
        headers[line.slice(0, colon).toLowerCase()] = line.slice(colon + 1).trim();
    }
    const body = bytes.subarray(split + 4);
    bodies.push(body);
    return { status: Number(status.split(' ')[1]), headers, body };
}

const get = (target, headers = {}, method = 'GET') => exchange(
    `${method} ${target} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n` +
    Object.entries(headers).map(([name, value]) => `${name}: ${value}\r\n`).join('') + '\r\n');

const security = {
    'content-security-policy': `${policy}; frame-ancestors 'none'`,
    'x-content-type-options': 'nosniff',
    'referrer-policy': 'no-referrer',
    'cross-origin-opener-policy': 'same-origin',
};

// [what, request target, status, method]; Node's own parser refuses some before the
// server sees them (with no headers of the server's).
const requests = [
    ['the page', '/', 200],
    ['a file', '/a.txt', 200],
    ['a file with a query', '/a.txt?x=%ZZ#y', 200],
    ['a folder\'s page', '/sub/', 200],
    ['a link inside the folder', '/in.txt', 200],
    ['an absolute-form target', `http://127.0.0.1/a.txt`, 200],
    ['a truncated escape', '/%E0%A4%A', 400],
    ['a truncated UTF-8 sequence', '/%E0%A4', 400],
    ['not an escape', '/%zz', 400],
    ['overlong UTF-8 dots', '/%C0%AE%C0%AE/secret.txt', 400],
    ['a lone surrogate', '/%ED%A0%80', 400],
    ['dot dot', '/../secret.txt', 404],
    ['dot dot below a folder', '/sub/../../secret.txt', 404],
    ['dot', '/./a.txt', 404],
    ['encoded dots', '/%2e%2e/secret.txt', 404],
    ['encoded dots, capitals', '/%2E%2E/secret.txt', 404],
    ['half-encoded dots', '/.%2e/secret.txt', 404],
    ['an encoded slash', '/..%2fsecret.txt', 404],
    ['encoded slashes under a folder', '/sub%2f..%2f..%2fsecret.txt', 404],
    ['an encoded backslash', '/..%5csecret.txt', 404],
    ['a backslash', '/..\\secret.txt', 404],
    ['an encoded NUL', '/a.txt%00', 404],
    ['a link out of the folder', '/out.txt', 404],
    ['an absolute link out', '/absolute.txt', 404],
    ['a linked folder out', '/up/secret.txt', 404],
    ['a linked folder out and back in: a file inside', '/up/site/a.txt', 200],
    ['a folder without its slash', '/sub', 404],
    ['a FIFO', '/pipe', 404],
    ['a missing file', '/none.txt', 404],
    ['POST', '/', 405, 'POST'],
    ['PUT', '/a.txt', 405, 'PUT'],
    ['DELETE', '/a.txt', 405, 'DELETE'],
    ['OPTIONS *', '*', 405, 'OPTIONS'],
    ['a URL of 8 KB', `/${'a'.repeat(8191)}`, 404],
    ['a URL of 8 KB and one byte', `/${'a'.repeat(8192)}`, 414],
    ['a URL of 10 KB', `/${'a'.repeat(10 * 1024)}`, 414],
];

for (const [what, target, status, method = 'GET'] of requests) {
    test(`${what}: ${status}`, async () => {
        const answer = await get(target, {}, method);
        assert.equal(answer.status, status);
        for (const [name, value] of Object.entries(security)) assert.equal(answer.headers[name], value, name);
        if (status === 405) assert.equal(answer.headers.allow, 'GET, HEAD');
        if (status !== 200) assert.equal(answer.body.length, 0);
    });
}

test('Node\'s own refusals: a target without a slash, an unknown method', async () => {
    assert.equal((await get('a.txt')).status, 400);
    assert.equal((await get('/', {}, 'BREW')).status, 400);
});

test('the bodies are the files', async () => {
    assert.equal((await get('/')).body.toString(), index);
    assert.equal((await get('/in.txt')).body.toString(), 'a text');
    assert.equal((await get('/sub/')).body.toString(), '<p>sub');
    assert.equal((await get('/page.mjs')).headers['content-type'], 'text/javascript; charset=utf-8');
});

// Past Node's 16 KB of request head its own parser answers 431, and the server lives on.
test('a URL of 100 KB and 20 KB of headers: 431', async () => {
    assert.equal((await get(`/${'a'.repeat(100 * 1024)}`)).status, 431);
    assert.equal((await get('/', { 'X-Long': 'x'.repeat(20 * 1024) })).status, 431);
});

test('HEAD: the headers of GET, no body', async () => {
    for (const coding of ['', 'br', 'gzip']) {
        const full = await get('/page.mjs', { 'Accept-Encoding': coding });
        const head = await get('/page.mjs', { 'Accept-Encoding': coding }, 'HEAD');
        assert.equal(head.status, 200);
        assert.equal(head.body.length, 0, coding);
        assert.equal(head.headers['content-length'], String(full.body.length), coding);
        assert.equal(head.headers['content-encoding'], full.headers['content-encoding'], coding);
        assert.equal(head.headers.etag, full.headers.etag, coding);
    }
});

const decode = { br: brotliDecompressSync, gzip: gunzipSync, undefined: (body) => body };

// [Accept-Encoding, the coding sent]
const codings = [
    [undefined, undefined],
    ['', undefined],
    ['gzip', 'gzip'],
    ['br', 'br'],
    ['gzip, deflate, br, zstd', 'br'],
    ['br;q=0.5, gzip', 'gzip'],
    ['br;q=0.5, gzip;q=0.6', 'gzip'],
    ['gzip;q=1, br;q=1', 'br'],
    ['br;q=0, gzip;q=0', undefined],
    ['br;q=0, gzip', 'gzip'],
    ['*', 'br'],
    ['gzip;q=0, *;q=0.1', 'br'],
    ['br;q=0, *', 'gzip'],
    ['GZIP', 'gzip'],
    ['identity', undefined],
    ['deflate', undefined],
    ['br;q=x', 'br'],
];

for (const [accepted, coding] of codings) {
    test(`Accept-Encoding ${JSON.stringify(accepted)}: ${coding ?? 'identity'}`, async () => {
        const answer = await get('/page.mjs', accepted === undefined ? {} : { 'Accept-Encoding': accepted });
        assert.equal(answer.status, 200);
        assert.equal(answer.headers['content-encoding'], coding);
        assert.equal(answer.headers.vary, 'Accept-Encoding');
        assert.equal(decode[coding](answer.body).toString(), script1);
        if (coding) assert.ok(answer.body.length < script1.length / 3, `${answer.body.length} B`);
    });
}

test('a picture goes as it is, whatever the browser accepts', async () => {
    const answer = await get('/icon.png', { 'Accept-Encoding': 'br, gzip' });
    assert.equal(answer.headers['content-encoding'], undefined);
    assert.equal(answer.headers.vary, undefined);
    assert.equal(answer.headers['content-type'], 'image/png');
    assert.deepEqual(answer.body, png);
});

test('a validator for each coding: 304 for the same, the file for another', async () => {
    const plain = await get('/page.mjs');
    const packed = await get('/page.mjs', { 'Accept-Encoding': 'br' });
    assert.notEqual(plain.headers.etag, packed.headers.etag);
    const again = await get('/page.mjs', { 'Accept-Encoding': 'br', 'If-None-Match': packed.headers.etag });
    assert.equal(again.status, 304);
    assert.equal(again.body.length, 0);
    assert.equal(again.headers['content-security-policy'], security['content-security-policy']);
    assert.equal((await get('/page.mjs', { 'If-None-Match': packed.headers.etag })).status, 200);
    assert.equal((await get('/page.mjs', { 'If-None-Match': `"x", ${plain.headers.etag}` })).status, 304);
});

test('a changed file goes compressed anew', async () => {
    const text = (n) => `export const n = '${'n'.repeat(n)}';\n`;
    await writeFile(join(site, 'changed.mjs'), text(100));
    const before = await get('/changed.mjs', { 'Accept-Encoding': 'br' });
    assert.equal(brotliDecompressSync(before.body).toString(), text(100));
    await writeFile(join(site, 'changed.mjs'), text(200));
    const after = await get('/changed.mjs', { 'Accept-Encoding': 'br' });
    assert.equal(brotliDecompressSync(after.body).toString(), text(200));
    assert.notEqual(after.headers.etag, before.headers.etag);
});

test('a request that stops halfway holds up no other', async () => {
    const halfway = connect(port, '127.0.0.1');
    const chunks = [];
    halfway.on('data', (chunk) => chunks.push(chunk));
    const ended = new Promise((done) => halfway.on('end', done));
    await new Promise((done) => halfway.write('GET /a.txt HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Half', done));
    for (let i = 0; i < 5; ++i) assert.equal((await get('/a.txt')).status, 200);
    halfway.write(': way\r\nConnection: close\r\n\r\n');
    await ended;
    assert.equal(parse(Buffer.concat(chunks)).status, 200);
});

test('clients that leave before their answer', async () => {
    for (let i = 0; i < 20; ++i) {
        const socket = connect(port, '127.0.0.1');
        await new Promise((done) => socket.write(
            `GET /page.mjs?${i} HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept-Encoding: ${i % 2 ? 'br' : 'gzip'}\r\n\r\n`, done));
        socket.destroy();
    }
    assert.equal((await get('/page.mjs', { 'Accept-Encoding': 'br' })).status, 200);
});

test('afterwards the server still answers, and sent nothing from outside its folder', async () => {
    assert.equal((await get('/')).status, 200);
    for (const body of bodies) assert.ok(!body.includes(secret));
    assert.ok(server.sent > 0);
});

// [arguments, PORT, the port or the error]
const commandLines = [
    [['site'], undefined, 8025],
    [['site'], '9003', 9003],
    [['site', '9000'], undefined, 9000],
    [['site', '9000'], '9003', 9000],
    [['site', '--port', '9001'], '9003', 9001],
    [['site', '--port=9002', '9000'], undefined, 9002],
    [['--port', '0', 'site'], undefined, 0],
    [['site', '--gzip'], undefined, 8025],
    [['site', '--port', 'x'], undefined, /not a port: x/],
    [['site', '--port', '65536'], undefined, /not a port: 65536/],
    [['site'], '-1', /not a port/],
    [['site', '--fast'], undefined, /unknown option --fast/],
    [[], undefined, /usage/],
    [['site', '1', '2'], undefined, /usage/],
];

test('the command line: --port, a second argument, PORT, 8025', () => {
    for (const [args, environment, expected] of commandLines) {
        const parsed = parseArguments(args, environment === undefined ? {} : { PORT: environment });
        if (typeof expected === 'number') assert.deepEqual(parsed, { folder: 'site', port: expected }, args.join(' '));
        else assert.match(parsed.error, expected, args.join(' '));
    }
});

// Runs the server's command and gives its exit status and its output.
function run(args, environment = {}) {
    return new Promise((done) => {
        const child = spawn(process.execPath, [script, ...args], { env: { ...process.env, ...environment } });
        let out = '';
        let err = '';
        child.stdout.on('data', (chunk) => { out += chunk; });
        child.stderr.on('data', (chunk) => { err += chunk; });
        child.on('close', (status) => done({ status, out, err }));
    });
}

test('a busy port: one line that names it and how to choose another, and a failing exit', async () => {
    for (const [args, environment] of [[[site, '--port', String(port)], {}],
                                        [[site], { PORT: String(port) }],
                                        [[site, String(port)], {}]]) {
        const { status, out, err } = await run(args, environment);
        assert.equal(status, 1);
        assert.equal(out, '');
        assert.equal(err.trimEnd().split('\n').length, 1, err);
        assert.match(err, new RegExp(`\\b${port}\\b.*in use.*--port`));
    }
    const { status, err } = await run([join(folder, 'none')]);
    assert.equal(status, 2);
    assert.equal(err.trimEnd().split('\n').length, 1, err);
});

test('the command serves the folder where it says', async () => {
    const child = spawn(process.execPath, [script, site, '--port', '0']);
    try {
        const line = await new Promise((done, fail) => {
            child.stdout.once('data', (chunk) => done(String(chunk)));
            child.once('exit', (status) => fail(new Error(`the server ended with ${status}`)));
        });
        const address = new URL(line.match(/http:\/\/127\.0\.0\.1:\d+\//)[0]);
        const saved = port;
        port = Number(address.port);
        try {
            assert.equal((await get('/a.txt')).body.toString(), 'a text');
        } finally {
            port = saved;
        }
    } finally {
        child.kill();
    }
});

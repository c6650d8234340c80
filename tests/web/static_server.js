// Serves a built page from 127.0.0.1 on a free port, as a plain static host
// would: each file with its content type, nothing else. It counts the bytes
// of every response it sends, so that tests and the speed script can say
// what a visit cost.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const kTypes = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.png': 'image/png',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.woff2': 'font/woff2',
};

// types: extension -> content type, to override (a host that sends .wasm as
// something else, say). under: the folders the page is served from, for
// several copies on one origin. answer(path): what the host sends instead
// of the file, as { type, body }, or null for the file itself (another
// site's page, a host that answers a missing file with its index page).
function startServer(siteDir, { types = {}, under = ['/'], answer = () => null } = {}) {
    const served = [];
    const server = http.createServer((request, response) => {
        const requested = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        const instead = answer(requested);
        if (instead) {
            const body = Buffer.from(instead.body);
            response.writeHead(200, { 'Content-Type': instead.type, 'Content-Length': body.length });
            response.end(body);
            served.push({ path: requested, bytes: body.length });
            return;
        }
        const folder = under.find((prefix) => requested.startsWith(prefix));
        const name = folder ? requested.slice(folder.length - 1) : '';
        const file = path.join(siteDir, name.endsWith('/') ? `${name}index.html` : name);
        if (!folder || !file.startsWith(siteDir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            response.writeHead(404);
            response.end();
            return;
        }
        const extension = path.extname(file);
        const body = fs.readFileSync(file);
        response.writeHead(200, {
            'Content-Type': types[extension] || kTypes[extension] || 'application/octet-stream',
            'Content-Length': body.length,
        });
        response.end(body);
        served.push({ path: requested, bytes: body.length });
    });
    return new Promise((resolve) => {
        server.listen(0, '127.0.0.1', () => {
            resolve({
                origin: `http://127.0.0.1:${server.address().port}`,
                served,
                servedBytes: () => served.reduce((sum, entry) => sum + entry.bytes, 0),
                close() {
                    server.closeAllConnections();
                    server.close();
                },
            });
        });
    });
}

module.exports = { startServer };

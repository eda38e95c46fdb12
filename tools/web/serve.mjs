// Serves a folder on localhost for the browser build of Carvix: node serve.mjs DIR [PORT].
// Only GET and HEAD, only files inside DIR, with the content types a page and its WebAssembly
// module need. PORT 0 picks a free port; the line "serving PORT" tells which.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const root = path.resolve(process.argv[2] || '.');
const port = Number(process.argv[3] || 8000);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.css': 'text/css', '.wasm': 'application/wasm', '.png': 'image/png', '.txt': 'text/plain',
};

const server = http.createServer((request, response) => {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405).end();
    return;
  }
  let file;
  try {
    file = path.join(root, decodeURIComponent(new URL(request.url, 'http://localhost').pathname));
  } catch {
    response.writeHead(400).end();
    return;
  }
  if (file !== root && !file.startsWith(root + path.sep)) {
    response.writeHead(403).end();
    return;
  }
  fs.stat(file, (error, info) => {
    if (error || !info.isFile()) {
      response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n');
      return;
    }
    // Every load asks again (no-cache), and an unchanged file is answered "not modified": a page
    // loaded again then takes its program and module from the browser's cache, with the module's
    // compiled code that the browser keeps beside it.
    const tag = `"${info.size}-${Math.round(info.mtimeMs)}"`;
    const headers = {'Cache-Control': 'no-cache', 'ETag': tag};
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    response.writeHead(200, {
      ...headers,
      'Content-Type': types[path.extname(file).toLowerCase()] || 'application/octet-stream',
      'Content-Length': info.size,
    });
    if (request.method === 'HEAD') response.end();
    else fs.createReadStream(file).pipe(response);
  });
});
server.listen(port, '127.0.0.1', () => console.log('serving ' + server.address().port));

// The built front end served over loopback HTTP for chromium, as the host serves it from its
// store: files by path, every other path answered with the entry page. The front end expects
// the host's bridge, so the entry page gets a small stand-in (inline, before the page's own
// scripts) that answers each host call with an empty reply after an HTTP round trip to this
// server, the way the host's bridge posts each call to the app's origin. The calls are kept.

import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';

const BRIDGE_PATH = '/__bench_bridge__';

const CONTENT_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.gif': 'image/gif',
  '.ico': 'image/x-icon',
  '.woff2': 'font/woff2',
  '.woff': 'font/woff',
  '.json': 'application/json',
};

// The window's label is the host's name for it: the main window is `login`, the others are
// named after their route.
const BRIDGE_STAND_IN = `<script>(() => {
  const route = location.pathname.replace(/^\\//, '');
  const label = route === '' || route === 'login' ? 'login' : route;
  const settings = { judgePassword: '', debugServerAddress: '', analyticsScriptAddress: '',
    analyticsSiteId: '', analyticsInBridgeWindows: false, iconServiceAddress: '' };
  const invoke = (command, args) => fetch('${BRIDGE_PATH}', { method: 'POST',
    body: JSON.stringify({ command, args: args ?? {} }) }).then((reply) => reply.json());
  const handlers = new Map();
  let next = 1;
  window.__KESTROVA__ = Object.freeze({
    metadata: Object.freeze({ label, version: '0.1.0', settings }),
    invoke,
    registerHandler: (handler) => { handlers.set(next, handler); return next++; },
    unregisterHandler: (id) => handlers.delete(id),
    receive: () => {},
  });
})();</script>`;

function isInside(root, path) {
  return path === root || path.startsWith(`${root}/`);
}

/** Serves `dist` on 127.0.0.1; `calls` lists the host calls the pages made. */
export async function startFrontServer(dist) {
  const entryPage = (await readFile(join(dist, 'index.html'), 'utf8')).replace('<head>', `<head>${BRIDGE_STAND_IN}`);
  if (!entryPage.includes(BRIDGE_STAND_IN)) throw new Error(`${dist}/index.html has no <head>`);
  const calls = [];
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (request.method === 'POST' && path === BRIDGE_PATH) {
      const chunks = [];
      for await (const chunk of request) chunks.push(chunk);
      calls.push(JSON.parse(Buffer.concat(chunks).toString('utf8')).command);
      response.writeHead(200, { 'content-type': 'application/json' }).end('null');
      return;
    }
    const file = normalize(join(dist, path));
    if (isInside(dist, file) && path !== '/' && path !== '/index.html') {
      try {
        const bytes = await readFile(file);
        response.writeHead(200, { 'content-type': CONTENT_TYPES[extname(file)] ?? 'application/octet-stream' }).end(bytes);
        return;
      } catch {
        // not a file: the entry page answers, as in the host
      }
    }
    response.writeHead(200, { 'content-type': CONTENT_TYPES['.html'] }).end(entryPage);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin,
    calls,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

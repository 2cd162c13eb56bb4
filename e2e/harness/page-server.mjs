// A small HTTP server on 127.0.0.1: pages of an origin that is not the
// application's, and bytes to compare the host's transport with.

import { createServer } from 'node:http';
import { withDeadline } from './wait.mjs';

/**
 * Starts the server on a free loopback port. Returns { origin, serve(path, body,
 * headers), requests, close() }: `serve` answers GET `path` with `body`
 * (a text or bytes) and `headers`; other paths get 404. `requests` lists
 * { method, path, origin } of every request received.
 */
export async function startPageServer() {
  const pages = new Map();
  const requests = [];
  const server = createServer((request, response) => {
    const path = new URL(request.url, 'http://127.0.0.1').pathname;
    requests.push({ method: request.method, path, origin: request.headers.origin ?? null });
    const page = request.method === 'GET' ? pages.get(path) : undefined;
    if (!page) {
      response.writeHead(404, { 'content-type': 'text/plain' });
      response.end('not found');
      return;
    }
    response.writeHead(200, { 'cache-control': 'no-store', ...page.headers });
    response.end(page.body);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  const { port } = server.address();
  return {
    origin: `http://127.0.0.1:${port}`,
    requests,
    serve(path, body, headers = { 'content-type': 'text/html; charset=utf-8' }) {
      pages.set(path, { body, headers });
    },
    close() {
      server.closeAllConnections();
      return withDeadline('the page server to close', new Promise((resolve) => server.close(resolve)), 10_000);
    },
  };
}

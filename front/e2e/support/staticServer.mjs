// Serves a front-end build the way the host does: files by path, and index.html for every other
// address, so that every route of the front end boots the client core.

import { createReadStream } from 'node:fs'
import { stat } from 'node:fs/promises'
import { createServer } from 'node:http'
import { extname, join, normalize, sep } from 'node:path'

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
  '.json': 'application/json',
  '.ico': 'image/x-icon',
}

async function isFile(path) {
  try {
    return (await stat(path)).isFile()
  } catch {
    return false
  }
}

/** Starts the server on a free loopback port; resolves with { url, close() }. */
export async function startStaticServer(root) {
  const base = normalize(root + sep)
  const server = createServer(async (request, response) => {
    const { pathname } = new URL(request.url ?? '/', 'http://localhost')
    const candidate = normalize(join(base, decodeURIComponent(pathname)))
    const path = candidate.startsWith(base) && (await isFile(candidate)) ? candidate : join(base, 'index.html')
    response.writeHead(200, {
      'Content-Type': TYPES[extname(path)] ?? 'application/octet-stream',
      // Built assets carry their content's hash in their names: a browser context that boots the
      // client again (the console suites open many tabs) takes them from its cache.
      'Cache-Control': path.startsWith(join(base, 'assets', sep)) ? 'max-age=31536000, immutable' : 'no-store',
    })
    createReadStream(path).pipe(response)
  })
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve))
  const { port } = server.address()
  return {
    url: `http://127.0.0.1:${port}`,
    close: () => new Promise((resolve) => server.close(resolve)),
  }
}

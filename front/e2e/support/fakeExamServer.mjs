// A small stand-in for the exam server: the sign-out, permission-info and dictionary endpoints
// that a window's boot calls, a log of what arrived, and a switch that leaves sign-outs unanswered.

import { createServer } from 'node:http'

export const permissionInfo = {
  permissions: ['*:*:*'],
  roles: ['student'],
  user: { id: 7, avatar: '', nickname: '张三', deptId: 1, sex: '1' },
  menus: [],
}

const CORS = {
  'Access-Control-Allow-Origin': '*',
  'Access-Control-Allow-Headers': '*',
  'Access-Control-Allow-Methods': 'GET, POST, PUT, DELETE, OPTIONS',
}

function reply(response, data) {
  response.writeHead(200, { ...CORS, 'Content-Type': 'application/json' })
  response.end(JSON.stringify({ code: 0, msg: '', data }))
}

/** Starts the server on a free loopback port. */
export async function startFakeExamServer() {
  const log = []
  const held = new Set()
  const state = { hangSignOut: false }
  const server = createServer((request, response) => {
    if (request.method === 'OPTIONS') {
      response.writeHead(204, CORS)
      response.end()
      return
    }
    const { pathname } = new URL(request.url ?? '/', 'http://localhost')
    log.push({ method: request.method, path: pathname, authorization: request.headers.authorization })
    switch (`${request.method} ${pathname}`) {
      case 'POST /admin-api/system/auth/logout':
        if (state.hangSignOut) held.add(response)
        else reply(response, true)
        return
      case 'GET /admin-api/system/auth/get-permission-info':
        reply(response, permissionInfo)
        return
      case 'GET /admin-api/system/auth/login_config':
        reply(response, { value: '2' })
        return
      case 'GET /admin-api/system/dict-data/simple-list':
        reply(response, [])
        return
      default:
        response.writeHead(404, CORS)
        response.end()
    }
  })
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve))
  const { port } = server.address()
  return {
    url: `http://127.0.0.1:${port}`,
    log,
    state,
    calls: (method, path) => log.filter((entry) => entry.method === method && entry.path === path),
    clear: () => {
      log.length = 0
    },
    close: () => {
      for (const response of held) response.destroy()
      server.closeAllConnections()
      return new Promise((resolve) => server.close(resolve))
    },
  }
}

/** A loopback address where nothing listens: connections are refused at once. */
export async function closedAddress() {
  const probe = createServer()
  await new Promise((resolve) => probe.listen(0, '127.0.0.1', resolve))
  const { port } = probe.address()
  await new Promise((resolve) => probe.close(resolve))
  return `http://127.0.0.1:${port}`
}

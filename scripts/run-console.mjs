// A development aid: the front end, built with the host shim, served to a regular browser against
// the exam room, with an address that signs in as a console account and opens a console page.
//
//   node scripts/run-console.mjs [--port 48088] [--user admin] [--drive-root DIR]
//
// The exam room keeps its fixed ports (the pages address the agent and the judge at 48081 and
// 48082). The page runs as the "home" window, so a reload keeps the sign-in (the main window
// "login" signs out when it starts).

import { createReadStream } from 'node:fs'
import { readFile, stat } from 'node:fs/promises'
import { createServer } from 'node:http'
import { extname, join, normalize, sep } from 'node:path'
import { createInterface } from 'node:readline'
import { parseArgs } from 'node:util'

import { startExamRoom } from '../e2e/harness/exam-room.mjs'
import { wrapped } from '../front/e2e/support/browser.mjs'
import { buildShimFront } from '../front/e2e/support/buildShim.mjs'

const SIGN_IN_PATH = '/__console/sign-in'
const WINDOW_LABEL = 'home'
const PAGES = [
  ['/system/post', '岗位管理'],
  ['/dashboard/workplace', '工作台'],
  ['/dashboard/analysis', '分析页'],
  ['/user/profile', '个人中心'],
  ['/sign-in/login', '控制台登录页'],
  ['/sign-in/social-login', '社交登录页'],
  ['/sign-in/sso?client_id=xinghe-portal&response_type=code&redirect_uri=http%3A%2F%2F127.0.0.1%3A9000%2Fcallback&scope=student.read%20student.write', 'OAuth2 授权页'],
  ['/exception/403', '403'],
  ['/exception/404', '404'],
  ['/report/goview', '大屏设计器'],
  ['/report/jmreport', '报表设计器'],
]

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.gif': 'image/gif',
  '.woff': 'font/woff',
  '.woff2': 'font/woff2',
  '.ttf': 'font/ttf',
  '.json': 'application/json',
  '.ico': 'image/x-icon',
  '.wasm': 'application/wasm',
}

const { values: args } = parseArgs({
  options: {
    port: { type: 'string', default: process.env.KESTROVA_CONSOLE_PORT ?? '48088' },
    user: { type: 'string', default: 'admin' },
    'drive-root': { type: 'string' },
  },
})

async function isFile(path) {
  try {
    return (await stat(path)).isFile()
  } catch {
    return false
  }
}

function escapeScript(value) {
  return JSON.stringify(value).replace(/</g, '\\u003c')
}

/** Signs the account in on the room's server; the token pair, or an error naming the refusal. */
async function signIn(room, account) {
  const response = await fetch(`${room.server.url}/admin-api/system/auth/login`, {
    method: 'POST',
    headers: { 'content-type': 'application/json', 'tenant-id': '1' },
    body: JSON.stringify({ tenantName: account.school, username: account.username, password: account.password, captchaVerification: '', userType: '1' }),
  })
  const envelope = await response.json()
  if (envelope.code !== 0) throw new Error(`sign-in of ${account.username} refused: ${envelope.msg}`)
  return envelope.data
}

/** Local storage as the console's sign-in leaves it; the cached user info is dropped so it reloads. */
function signInScript(room, account, tokens, target) {
  const items = {
    fullServerIP: room.server.url,
    examServerName: account.school,
    ACCESS_TOKEN: wrapped(tokens.accessToken),
    REFRESH_TOKEN: wrapped(tokens.refreshToken),
    tenantId: wrapped(account.tenantId),
  }
  return `<!doctype html><meta charset="utf-8"><title>Signing in…</title><script>
for (const [key, value] of Object.entries(${escapeScript(items)})) localStorage.setItem(key, value);
for (const key of ['user', 'roleRouters']) localStorage.removeItem(key);
sessionStorage.removeItem('dictCache');
location.replace(${escapeScript(target)});
</script>`
}

function startFrontServer(root, port, room, account, shimOptions) {
  const base = normalize(root + sep)
  const optionsScript = `<script>window.__KESTROVA_SHIM_OPTIONS__ = ${escapeScript(shimOptions)};</script>`
  const server = createServer(async (request, response) => {
    try {
      const url = new URL(request.url ?? '/', 'http://localhost')
      if (url.pathname === SIGN_IN_PATH) {
        const target = url.searchParams.get('to') ?? '/system/post'
        // Only a page of this front end: the parameter never leads elsewhere.
        const safeTarget = target.startsWith('/') && !target.startsWith('//') ? target : '/system/post'
        const html = signInScript(room, account, await signIn(room, account), safeTarget)
        response.writeHead(200, { 'Content-Type': TYPES['.html'], 'Cache-Control': 'no-store' })
        response.end(html)
        return
      }
      const candidate = normalize(join(base, decodeURIComponent(url.pathname)))
      if (candidate.startsWith(base) && (await isFile(candidate)) && !candidate.endsWith(`${sep}index.html`)) {
        response.writeHead(200, { 'Content-Type': TYPES[extname(candidate)] ?? 'application/octet-stream', 'Cache-Control': 'no-store' })
        createReadStream(candidate).pipe(response)
        return
      }
      // Every route boots the client core, with the shim's window label set before any page code.
      const index = (await readFile(join(base, 'index.html'), 'utf8')).replace('<head>', `<head>${optionsScript}`)
      response.writeHead(200, { 'Content-Type': TYPES['.html'], 'Cache-Control': 'no-store' })
      response.end(index)
    } catch (error) {
      console.error(`[console] ${request.method} ${request.url}: ${error.message}`)
      response.writeHead(500, { 'Content-Type': 'text/plain; charset=utf-8' })
      response.end(String(error.message))
    }
  })
  return new Promise((resolve, reject) => {
    server.once('error', (error) => reject(new Error(`cannot serve the front end on 127.0.0.1:${port}: ${error.message}`)))
    server.listen(Number(port), '127.0.0.1', () => resolve(server))
  })
}

async function main() {
  // A build folder of its own, so that browser-test runs beside it keep theirs.
  process.env.KESTROVA_SHIM_OUT ??= 'dist-shim-console'
  console.log('building the front end with the host shim …')
  const root = await buildShimFront()
  const frontOrigin = `http://127.0.0.1:${args.port}`
  const started = await startExamRoom({
    allowedOrigins: [frontOrigin, `http://localhost:${args.port}`, 'app://localhost'],
    ...(args['drive-root'] ? { driveRoot: args['drive-root'] } : {}),
  })
  const { room } = started
  // The console's sign-in page looks its school up by the page's host: let this address name it.
  room.catalogue.tenantById(1).websites.push(`127.0.0.1:${args.port}`, `localhost:${args.port}`)
  const { accounts } = room.server.state.console
  const found = accounts.find((a) => a.username === args.user)
  if (!found) throw new Error(`no console account "${args.user}" (known: ${accounts.map((a) => a.username).join(', ')})`)
  const account = { ...found, school: room.catalogue.tenantById(found.tenantId).name }
  const server = await startFrontServer(root, args.port, room, account, { label: WINDOW_LABEL, settings: started.settings })
  room.server.state.console.sms.onSend((sms) => console.log(`[SMS] ${sms.mobile}: 验证码 ${sms.code} (scene ${sms.scene})`))

  const signInAt = (path) => `${frontOrigin}${SIGN_IN_PATH}?to=${encodeURIComponent(path)}`
  console.log([
    '',
    `Console in a browser, signed in as ${account.username} (${account.nickname}):`,
    `  ${signInAt('/system/post')}`,
    '',
    'Other pages (the same address with another "to"):',
    ...PAGES.map(([path, title]) => `  ${title.padEnd(8, '　')} ${signInAt(path)}`),
    '',
    `exam server ${room.server.url}; front end ${frontOrigin}; console accounts: ${accounts.map((a) => `${a.username}/${a.password}`).join(', ')}`,
    'Press Ctrl+C to stop.',
  ].join('\n'))

  let stopping = false
  const stop = async () => {
    if (stopping) return
    stopping = true
    await new Promise((resolve) => server.close(resolve))
    await started.stop()
    process.exit(0)
  }
  process.on('SIGINT', stop)
  process.on('SIGTERM', stop)
  if (process.stdin.isTTY) createInterface({ input: process.stdin }).on('close', stop)
}

main().catch((error) => {
  console.error(`console: ${error.message}`)
  process.exit(1)
})

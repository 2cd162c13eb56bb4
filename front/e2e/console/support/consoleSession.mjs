// Console pages in a browser against the exam room: sign in as one of the room's console accounts
// and open a console route by its path, the way the client reaches it after sign-in (the menu
// routes are built from the account's menu tree by the permission guard).
//
//   const suite = useConsoleSuite()                      // in a test file: room, front end, browser
//   const { page, lines } = await openConsoleRoute(suite, '/system/post')
//   const { page } = await openConsoleRoute(suite, '/system/post', { account: CONSOLE_LIMITED })
//   const rows = await consoleCall(suite.room, 'GET', '/system/post/page', { query: { pageNo: 1 } })

import { consoleOf, contextWithStorage, cutOffLocalServices, wrapped } from '../../support/browser.mjs'
import { addShimOptions, PAGE_WAIT_MS, useExamRoomSuite, waitWithConsole } from '../../support/examRoomSuite.mjs'

export { PAGE_WAIT_MS, waitWithConsole }

/** The room's school of the console accounts. */
export const CONSOLE_SCHOOL = { tenantId: 1, name: '星河职业学校' }

/** Every right ("*:*:*"). */
export const CONSOLE_ADMIN = { username: 'admin', password: 'admin123', nickname: '系统管理员' }
/** Post rights except delete; a salesperson's CRM rights; the workflow's everyday rights. */
export const CONSOLE_TEACHER = { username: 'teacher', password: 'teacher123', nickname: '陈老师' }
/** May only look at posts (system:post:query). */
export const CONSOLE_LIMITED = { username: 'viewer', password: 'viewer123', nickname: '只读用户' }

/**
 * The console pages need only the exam server: it takes a free port, so a console suite never
 * meets another run's doubles; the local agent and judge are cut off in the browser (by its
 * launch, else by a route, which turns the context's HTTP cache off).
 */
export const CONSOLE_ROOM_PORTS = { server: 0, agent: 0, judge: 0 }

/** Registers the suite's before/after hooks (see useExamRoomSuite) with the console's room. */
export function useConsoleSuite(roomOptions = {}) {
  return useExamRoomSuite({ ports: CONSOLE_ROOM_PORTS, ...roomOptions }, { cutLocalServices: true })
}

function serverBase(room) {
  return `${room.server.url}/admin-api`
}

/**
 * Calls the room's exam server directly (test set-up and checks); resolves with the envelope's
 * data and fails on any other code. `query` becomes the address's parameters.
 */
export async function consoleCall(room, method, path, { token, body, query, tenantId = CONSOLE_SCHOOL.tenantId } = {}) {
  const address = new URL(`${serverBase(room)}${path}`)
  for (const [key, value] of Object.entries(query ?? {})) address.searchParams.set(key, String(value))
  const response = await fetch(address, {
    method,
    headers: {
      'content-type': 'application/json',
      'tenant-id': String(tenantId),
      ...(token ? { authorization: `Bearer ${token}` } : {}),
    },
    body: body === undefined ? undefined : JSON.stringify(body),
  })
  const envelope = await response.json()
  if (envelope.code !== 0 && envelope.code !== 200) {
    throw new Error(`${method} ${path} refused: ${JSON.stringify(envelope)}`)
  }
  return envelope.data
}

/** Signs a console account in on the room's server; resolves with {accessToken, refreshToken, …}. */
export function signInConsole(room, account = CONSOLE_ADMIN) {
  return consoleCall(room, 'POST', '/system/auth/login', {
    body: { username: account.username, password: account.password, tenantName: CONSOLE_SCHOOL.name },
  })
}

/** An administrator's access token for set-up calls. */
export async function adminToken(room) {
  return (await signInConsole(room, CONSOLE_ADMIN)).accessToken
}

/** Local storage as a console sign-in leaves it. */
export function consoleStorage(room, tokens, account = CONSOLE_ADMIN) {
  return {
    fullServerIP: room.server.url,
    serverIP: '127.0.0.1',
    httpMode: 'http://',
    examServerName: CONSOLE_SCHOOL.name,
    refreshLogoutName: account.username,
    ACCESS_TOKEN: wrapped(tokens.accessToken),
    REFRESH_TOKEN: wrapped(tokens.refreshToken),
    tenantId: wrapped(CONSOLE_SCHOOL.tenantId),
  }
}

/**
 * A new signed-in browser context (as `account`) in `suite.browser`; pages of it reach console
 * routes. Use `openConsolePage` to open one.
 */
export async function consoleContext({ browser, room }, { account = CONSOLE_ADMIN } = {}) {
  const tokens = await signInConsole(room, account)
  const context = await contextWithStorage(browser, consoleStorage(room, tokens, account))
  await addShimOptions(context, { settings: room.hostSettings })
  await cutOffLocalServices(browser, context)
  return { context, tokens }
}

/** Opens `path` in a new page of `context` (window label "home"); resolves with {page, lines}. */
export async function openConsolePage({ front }, context, path, { beforeGoto } = {}) {
  const page = await context.newPage()
  const lines = consoleOf(page)
  if (beforeGoto) await beforeGoto(page)
  const separator = path.includes('?') ? '&' : '?'
  await page.goto(`${front.url}${path}${separator}hostLabel=home`)
  return { page, lines }
}

/**
 * Signs `account` (default the administrator) in and opens the console route `path` in a page of
 * its own context; resolves with {context, page, lines, tokens}. Close the context when done.
 */
export async function openConsoleRoute(suite, path, { account = CONSOLE_ADMIN, beforeGoto } = {}) {
  const { context, tokens } = await consoleContext(suite, { account })
  const { page, lines } = await openConsolePage(suite, context, path, { beforeGoto })
  return { context, page, lines, tokens }
}

/**
 * Opens console routes in tabs of one signed-in context per account, made on first use and kept
 * for the suite: each tab boots the client as a test expects, its built files from the context's
 * cache. `open(path, {account, beforeGoto})` resolves with {page, lines, tokens, close}; `close`
 * closes the tab (the browser's closing at the suite's end closes the contexts).
 */
export function consoleTabs(suite) {
  const contexts = new Map()
  return async function open(path, { account = CONSOLE_ADMIN, beforeGoto } = {}) {
    if (!contexts.has(account.username)) contexts.set(account.username, consoleContext(suite, { account }))
    const { context, tokens } = await contexts.get(account.username)
    const { page, lines } = await openConsolePage(suite, context, path, { beforeGoto })
    return { page, lines, tokens, close: () => page.close() }
  }
}

/** Waits for `selector` on `page`, adding the page's console to a failure. */
export function waitForSelector(page, lines, selector, { state = 'visible' } = {}) {
  return waitWithConsole(page.locator(selector).first().waitFor({ state, timeout: PAGE_WAIT_MS }), lines)
}

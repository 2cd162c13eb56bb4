// Shared set-up of the home-page browser tests: the test build, the exam-room doubles and a
// window signed in as a student, the way the login page leaves storage after a sign-in.

import { consoleOf, contextWithStorage, wrapped } from '../support/browser.mjs'

export const PAGE_WAIT_MS = 20_000

/**
 * These pages talk to the exam server only. Its double takes a free port, so these tests never
 * meet another run's doubles on the fixed ports; the local agent and judge (fixed ports, asked
 * by the pages the tests end on) are cut off so that no other run's doubles hear from us.
 */
export const ROOM_PORTS = { server: 0, agent: 0, judge: 0 }
const LOCAL_SERVICES = /^http:\/\/(127\.0\.0\.1|localhost):4808[12]\//
export const STUDENT = { username: '2024001', password: '123456', tenantId: 1, school: '星河职业学校' }

/** Signs the student in on the exam server as the login page would; resolves with the tokens. */
export async function signIn(room, student = STUDENT) {
  const reply = await fetch(`${room.server.url}/admin-api/system/auth/login`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', 'tenant-id': String(student.tenantId) },
    body: JSON.stringify({
      username: student.username,
      password: student.password,
      tenantName: student.school,
      userType: '2',
    }),
  })
  const envelope = await reply.json()
  if (envelope.code !== 0) throw new Error(`sign-in refused: ${JSON.stringify(envelope)}`)
  return envelope.data
}

/**
 * A page of the `home` window, signed in, at `address`. `shimScript` runs before the page code
 * and may add to window.__KESTROVA_SHIM_OPTIONS__ (e.g. a save dialog answer).
 */
export async function openSignedIn(browser, front, room, address, { shimScript, beforeGoto } = {}) {
  const tokens = await signIn(room)
  const context = await contextWithStorage(browser, {
    serverIP: '127.0.0.1',
    httpMode: 'http://',
    fullServerIP: room.server.url,
    examServerName: STUDENT.school,
    refreshLogoutName: STUDENT.username,
    ACCESS_TOKEN: wrapped(tokens.accessToken),
    REFRESH_TOKEN: wrapped(tokens.refreshToken),
    tenantId: wrapped(STUDENT.tenantId),
  })
  await context.addInitScript((settings) => {
    window.__KESTROVA_SHIM_OPTIONS__ = { ...window.__KESTROVA_SHIM_OPTIONS__, settings }
  }, room.hostSettings)
  if (shimScript) await context.addInitScript(shimScript)
  await context.route(LOCAL_SERVICES, (route) => route.abort('connectionrefused'))
  const page = await context.newPage()
  const lines = consoleOf(page)
  if (beforeGoto) await beforeGoto(page)
  const separator = address.includes('?') ? '&' : '?'
  await page.goto(`${front.url}${address}${separator}hostLabel=home`)
  return { context, page, lines }
}

/** Waits for `selector`, adding the page's console to a failure. */
export async function waitFor(page, lines, selector) {
  try {
    await page.locator(selector).first().waitFor({ timeout: PAGE_WAIT_MS })
  } catch (error) {
    throw new Error(`${error.message}\nconsole:\n${lines.join('\n')}`, { cause: error })
  }
}

export const hostCalls = (page, command) =>
  page.evaluate((name) => window.__KESTROVA_SHIM__.callsOf(name).map((call) => call.args), command)

export const storageOf = (page, keys) =>
  page.evaluate((names) => Object.fromEntries(names.map((key) => [key, localStorage.getItem(key)])), keys)

/** The text of the newest toast. */
export async function lastToast(page, text) {
  const toast = page.locator('.el-message', { hasText: text })
  await toast.first().waitFor({ timeout: PAGE_WAIT_MS })
  return (await toast.first().textContent()).trim()
}

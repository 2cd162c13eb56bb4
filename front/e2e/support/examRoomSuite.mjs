// One set-up for browser tests against the exam room: the test build served by a static server,
// the exam-room doubles, Debian's Chromium, and a student signed in on the room's server.
//
//   const suite = useExamRoomSuite()            // in a test file: started in before(), stopped in after()
//   suite.front.url, suite.room, suite.browser  // filled once before() has run
//
//   const tokens = await signInStudent(suite.room)
//   const context = await contextWithStorage(suite.browser, signedInStorage(suite.room, tokens))
//   await addShimOptions(context, { settings: suite.room.hostSettings })
//
// `startExamRoomSuite()` is the same start without the test hooks, for rigs that build more on it;
// its `stop()` ends what was started, last first. Options of either go to the exam room
// (`ports`, `loginMode`, …). The room's fixed ports may still be held by another test run on this
// machine: the start waits for them instead of failing.

import { after, before } from 'node:test'

import { launchBrowser, wrapped } from './browser.mjs'
import { buildShimFront } from './buildShim.mjs'
import { startTestExamRoom } from './examRoom.mjs'
import { startStaticServer } from './staticServer.mjs'

/** How long a test waits for a page to show something before it fails. */
export const PAGE_WAIT_MS = 20_000

/** The room's sample student. */
export const STUDENT = { username: '2024001', password: '123456', tenantId: 1, school: '星河职业学校' }

const PORT_WAIT_MS = 180_000
const PORT_RETRY_MS = 1000

async function startRoomWhenPortsFree(options) {
  const deadline = Date.now() + PORT_WAIT_MS
  for (;;) {
    try {
      return await startTestExamRoom(options)
    } catch (error) {
      if (!String(error?.message).includes('EADDRINUSE') || Date.now() > deadline) throw error
      await new Promise((resolve) => setTimeout(resolve, PORT_RETRY_MS))
    }
  }
}

/**
 * Starts the front end, the exam room and the browser (launched with `browserOptions`, see
 * launchBrowser); resolves with { front, room, browser, stop }.
 */
export async function startExamRoomSuite(roomOptions = {}, browserOptions = {}) {
  const started = []
  const stop = async () => {
    while (started.length > 0) await started.pop()()
  }
  try {
    const front = await startStaticServer(await buildShimFront())
    started.push(() => front.close())
    const room = await startRoomWhenPortsFree({ ...roomOptions, frontOrigin: front.url })
    started.push(() => room.stop())
    const browser = await launchBrowser(browserOptions)
    started.push(() => browser.close())
    return { front, room, browser, stop }
  } catch (error) {
    await stop()
    throw error
  }
}

/**
 * Registers before/after hooks of the calling test file that start and stop the suite; the
 * returned object gets `front`, `room` and `browser` when before() has run.
 */
export function useExamRoomSuite(roomOptions = {}, browserOptions = {}) {
  const suite = {}
  before(async () => {
    Object.assign(suite, await startExamRoomSuite(roomOptions, browserOptions))
  })
  after(async () => {
    await suite.stop?.()
  })
  return suite
}

/** Calls the room's exam server as the client would; resolves with the envelope's data. */
export async function serverCall(room, path, { token, body, tenantId = STUDENT.tenantId } = {}) {
  const response = await fetch(`${room.server.url}/admin-api${path}`, {
    method: body === undefined ? 'GET' : 'POST',
    headers: {
      'content-type': 'application/json',
      'tenant-id': String(tenantId),
      ...(token ? { authorization: `Bearer ${token}` } : {}),
    },
    body: body === undefined ? undefined : JSON.stringify(body),
  })
  const envelope = await response.json()
  if (envelope.code !== 0 && envelope.code !== 200) {
    throw new Error(`${path} refused: ${JSON.stringify(envelope)}`)
  }
  return envelope.data
}

/** Signs the student in on the exam server as the login page would; resolves with the tokens. */
export function signInStudent(room, student = STUDENT) {
  return serverCall(room, '/system/auth/login', {
    tenantId: student.tenantId,
    body: {
      username: student.username,
      password: student.password,
      tenantName: student.school,
      userType: '2',
    },
  })
}

/** Local storage as a sign-in leaves it: the server's address, the school and the tokens. */
export function signedInStorage(room, tokens, student = STUDENT) {
  return {
    fullServerIP: room.server.url,
    examServerName: student.school,
    ACCESS_TOKEN: wrapped(tokens.accessToken),
    REFRESH_TOKEN: wrapped(tokens.refreshToken),
    tenantId: wrapped(student.tenantId),
  }
}

/** Adds `options` to the host shim's options before any page code of `context` runs. */
export function addShimOptions(context, options) {
  return context.addInitScript((added) => {
    window.__KESTROVA_SHIM_OPTIONS__ = { ...window.__KESTROVA_SHIM_OPTIONS__, ...added }
  }, options)
}

/** Adds the page's console to a failed wait, which is what explains it. */
export async function waitWithConsole(waiting, lines) {
  try {
    return await waiting
  } catch (error) {
    throw new Error(`${error.message}\nconsole:\n${lines.join('\n')}`, { cause: error })
  }
}

/** The arguments of every host call `command` the page made, in order. */
export function hostCalls(page, command) {
  return page.evaluate((name) => window.__KESTROVA_SHIM__.callsOf(name).map((call) => call.args), command)
}

/** The page's local storage under `keys`. */
export function storageOf(page, keys) {
  return page.evaluate((names) => Object.fromEntries(names.map((key) => [key, localStorage.getItem(key)])), keys)
}

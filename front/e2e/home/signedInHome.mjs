// The home-page browser tests' window: signed in as a student, with storage the way the login
// page leaves it after a sign-in, on the suite of ../support/examRoomSuite.mjs.

import { consoleOf, contextWithStorage, cutOffLocalServices } from '../support/browser.mjs'
import {
  addShimOptions,
  PAGE_WAIT_MS,
  signedInStorage,
  signInStudent,
  STUDENT,
  waitWithConsole,
} from '../support/examRoomSuite.mjs'

export { hostCalls, PAGE_WAIT_MS, storageOf } from '../support/examRoomSuite.mjs'

/**
 * These pages talk to the exam server only. Its double takes a free port, so these tests never
 * meet another run's doubles on the fixed ports; the local agent and judge (fixed ports, asked
 * by the pages the tests end on) are cut off so that no other run's doubles hear from us.
 */
export const ROOM_PORTS = { server: 0, agent: 0, judge: 0 }

/**
 * A page of the `home` window, signed in, at `address`, in the browser of `suite` (see
 * useExamRoomSuite). `shimScript` runs before the page code and may add to
 * window.__KESTROVA_SHIM_OPTIONS__ (e.g. a save dialog answer).
 */
export async function openSignedIn({ browser, front, room }, address, { shimScript, beforeGoto } = {}) {
  const tokens = await signInStudent(room)
  const context = await contextWithStorage(browser, {
    serverIP: '127.0.0.1',
    httpMode: 'http://',
    ...signedInStorage(room, tokens),
    refreshLogoutName: STUDENT.username,
  })
  await addShimOptions(context, { settings: room.hostSettings })
  if (shimScript) await context.addInitScript(shimScript)
  await cutOffLocalServices(browser, context)
  const page = await context.newPage()
  const lines = consoleOf(page)
  if (beforeGoto) await beforeGoto(page)
  const separator = address.includes('?') ? '&' : '?'
  await page.goto(`${front.url}${address}${separator}hostLabel=home`)
  return { context, page, lines }
}

/** Waits for `selector`, adding the page's console to a failure. */
export function waitFor(page, lines, selector) {
  return waitWithConsole(page.locator(selector).first().waitFor({ timeout: PAGE_WAIT_MS }), lines)
}

/** The text of the newest toast. */
export async function lastToast(page, text) {
  const toast = page.locator('.el-message', { hasText: text })
  await toast.first().waitFor({ timeout: PAGE_WAIT_MS })
  return (await toast.first().textContent()).trim()
}

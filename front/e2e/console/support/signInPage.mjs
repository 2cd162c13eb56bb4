// The console sign-in page in a browser: its forms, the room's SMS outbox, and where a sign-in
// lands.

import { PAGE_WAIT_MS, waitWithConsole } from './consoleSession.mjs'

/** The console sign-in page's route (a menu route of the console accounts). */
export const SIGN_IN_PATH = '/sign-in/login'

/** The visible form of the sign-in page (one state at a time). */
export function shownForm(page) {
  return page.locator('.console-login-form:visible, .console-qr:visible, .console-sso:visible').first()
}

/** Waits until the visible form's title reads `title`. */
export async function waitForForm(page, lines, title) {
  await waitWithConsole(
    page.locator('.console-login-title:visible', { hasText: title }).first().waitFor({ timeout: PAGE_WAIT_MS }),
    lines,
  )
  return shownForm(page)
}

/** Fills the input with `placeholder` of the visible form. */
export async function fill(page, placeholder, text) {
  await shownForm(page).getByPlaceholder(placeholder, { exact: true }).fill(text)
}

export async function press(page, label) {
  await shownForm(page).getByRole('button', { name: label, exact: true }).click()
}

/** Waits until the page's address has `pathname`. */
export function waitForPath(page, lines, pathname) {
  return waitWithConsole(page.waitForURL((url) => url.pathname === pathname, { timeout: PAGE_WAIT_MS }), lines)
}

/** The newest code the room's SMS gateway sent to `mobile` for `scene`. */
export async function smsCode(room, mobile, scene) {
  const response = await fetch(`${room.server.url}/__control/console/sms`)
  const outbox = await response.json()
  const sent = outbox.filter((sms) => sms.mobile === mobile && sms.scene === scene).at(-1)
  if (!sent) throw new Error(`no SMS code for ${mobile} in scene ${scene}: ${JSON.stringify(outbox)}`)
  return sent.code
}

/** The JSON body of a request as listPage's nextRequest describes it. */
export function bodyOf(request) {
  return request.body
}

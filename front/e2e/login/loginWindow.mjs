// Driving the sign-in page in a browser: the test build of the front end (host shim inside) in a
// window labelled `login`, with the host's file operations answered from the exam room's drives.

import { attachDiskFs } from '../support/diskFs.mjs'
import { consoleOf, contextWithStorage } from '../support/browser.mjs'
import { addShimOptions, PAGE_WAIT_MS, STUDENT, waitWithConsole } from '../support/examRoomSuite.mjs'

export { hostCalls, PAGE_WAIT_MS, storageOf, waitWithConsole } from '../support/examRoomSuite.mjs'
export const SCHOOL = STUDENT.school

/** Storage of a PC on which the server address was saved before. */
export function configuredStorage(room) {
  return {
    serverIP: '127.0.0.1',
    fullServerIP: room.server.url,
    httpMode: 'http://',
    examServerName: SCHOOL,
  }
}

/** Opens "/login" in a fresh window whose local storage starts with `items`. */
export async function openLoginWindow({ browser, front, room }, items = {}, { settings = {} } = {}) {
  const context = await contextWithStorage(browser, items)
  await addShimOptions(context, {
    label: 'login',
    settings: { ...room.hostSettings, debugServerAddress: '127.0.0.1:48080', ...settings },
    sidecars: { Applications: 'Applications ran', AppCheckClose: 'AppCheckClose ran' },
  })
  const disk = await attachDiskFs(context, room.driveRoot)
  const page = await context.newPage()
  const lines = consoleOf(page)
  await page.goto(`${front.url}/login`)
  await waitWithConsole(page.locator('[data-test="login-page"]').waitFor({ timeout: PAGE_WAIT_MS }), lines)
  return { context, page, lines, disk }
}

/** The labels of the sign-in form, in order. */
export function fieldLabels(page) {
  return page.locator('[data-test="login-form"] .el-form-item__label').allTextContents()
}

/** Types `values` (field name → text) into the form and presses 登录. */
export async function signIn(page, values) {
  for (const [name, value] of Object.entries(values)) {
    await page.locator(`input[data-test="field-${name}"]`).fill(value)
  }
  await page.locator('[data-test="login"]').click()
}

/** The open message box: its title and text. */
export async function messageBox(page) {
  const box = page.locator('.el-message-box')
  await box.waitFor({ timeout: PAGE_WAIT_MS })
  return {
    box,
    title: (await box.locator('.el-message-box__title').textContent()).trim(),
    text: (await box.locator('.el-message-box__message').textContent()).trim(),
    buttons: (await box.locator('.el-message-box__btns button').allTextContents()).map((text) => text.trim()),
    hasClose: (await box.locator('.el-message-box__headerbtn').count()) > 0,
  }
}

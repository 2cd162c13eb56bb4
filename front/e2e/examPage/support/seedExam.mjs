// A signed-in student with a paper loaded, as the login page and the task list leave the browser:
// signs in against the exam room's server, fetches the task's paper bundle and writes the local
// storage keys the way the client core and the exam store write them. Pages opened with
// `openExamPage` then boot as if the student had just entered the exam.

import { attachDiskFs } from '../../support/diskFs.mjs'
import { consoleOf, contextWithStorage, wrapped } from '../../support/browser.mjs'
import {
  hostCalls,
  PAGE_WAIT_MS,
  serverCall,
  STUDENT,
  waitWithConsole,
} from '../../support/examRoomSuite.mjs'

export { hostCalls, STUDENT }

/** Signs `student` in and loads the bundle of `taskId`; resolves with everything to store. */
export async function signInWithPaper(room, { taskId = 'T101', student = STUDENT } = {}) {
  const tenantId = await serverCall(
    room,
    `/system/tenant/get-id-by-name?name=${encodeURIComponent(student.school)}`,
  )
  const tokens = await serverCall(room, '/system/auth/login', {
    tenantId,
    body: { username: student.username, password: student.password },
  })
  const call = (path) => serverCall(room, path, { token: tokens.accessToken, tenantId })
  const permissionInfo = await call('/system/auth/get-permission-info')
  const bundle = await call(`/exam/task/getPaperBytaskId?taskId=${encodeURIComponent(taskId)}`)
  return { tenantId, tokens, permissionInfo, bundle, taskId, student }
}

/** Local storage as the client leaves it when the exam page opens (new exam, no resume). */
export function examStorage(room, seeded, extra = {}) {
  const { tenantId, tokens, permissionInfo, bundle, taskId, student } = seeded
  const serverAddress = new URL(room.server.url)
  return {
    serverIP: serverAddress.host,
    fullServerIP: serverAddress.origin,
    httpMode: 'http://',
    examServerName: student.school,
    ACCESS_TOKEN: wrapped(tokens.accessToken),
    REFRESH_TOKEN: wrapped(tokens.refreshToken),
    tenantId: wrapped(tenantId),
    user: wrapped(permissionInfo),
    roleRouters: wrapped(permissionInfo.menus ?? []),
    refreshLogoutName: student.username,
    setExamId: taskId,
    selectedPaper: String(bundle.paperId),
    examQuestionList: JSON.stringify(bundle.examQuestionList),
    educationPaperSchemeList: JSON.stringify(bundle.educationPaperSchemeList),
    stuInfoPaper: JSON.stringify(bundle.stuInfoPaper ?? {}),
    // As the exam store stores them: without the proctor's password.
    buttonEnable: JSON.stringify({ ...bundle.educationPaperParam, examPassword: undefined }),
    examTime: JSON.stringify(bundle.educationPaperSession ?? {}),
    clickedButtons: '{}',
    temporaryId: '0123456789abcdef',
    ...extra,
  }
}

/**
 * A browser context with `items` in local storage, the host shim answering file operations from
 * the room's drive root and the installation settings of the room, and a page on `address`
 * (default: the exam page in a window of its own, so the boot does not sign the student out as
 * it does in the `login` window). `beforeOpen(context)`, when given, runs once the disk answers are
 * installed and before the page opens.
 */
export async function openExamPage(
  browser,
  front,
  room,
  items,
  { address = '/examPaper?hostLabel=exam', shim = {}, beforeOpen } = {},
) {
  const context = await contextWithStorage(browser, items)
  await context.addInitScript((options) => {
    const earlier = window.__KESTROVA_SHIM_OPTIONS__ ?? {}
    window.__KESTROVA_SHIM_OPTIONS__ = { ...earlier, ...options, responses: { ...earlier.responses, ...options.responses } }
  }, { settings: room.hostSettings, ...shim })
  const disk = await attachDiskFs(context, room.driveRoot)
  // Init scripts of the caller run after the disk answers are in place, so they may wrap them.
  if (beforeOpen !== undefined) await beforeOpen(context)
  const page = await context.newPage()
  const lines = consoleOf(page)
  await page.goto(`${front.url}${address}`)
  return { context, page, lines, disk }
}

/** Waits for `locator`, adding the page's console to the failure. */
export function waitOrExplain(locator, lines, timeout = PAGE_WAIT_MS) {
  return waitWithConsole(locator.waitFor({ timeout }), lines)
}

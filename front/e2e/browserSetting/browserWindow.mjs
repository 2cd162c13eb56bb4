// The browser-settings window in a real browser against the exam room: a student signed in on
// the room's server, the formal paper P201 in local storage and its "windows网络设置" question as
// the main window's current question. Answers reach the room's real judge double.

import { mkdir } from 'node:fs/promises'
import { fileURLToPath } from 'node:url'

import { consoleOf, contextWithStorage, launchBrowser, wrapped } from '../support/browser.mjs'
import { buildShimFront } from '../support/buildShim.mjs'
import { startTestExamRoom } from '../support/examRoom.mjs'
import { startStaticServer } from '../support/staticServer.mjs'

export const PAGE_WAIT_MS = 20_000
export const EDGE_POST_PATH = '/exam/auto/judgementForEdgeDummyToJson'
export const SCREENSHOT_DIR = fileURLToPath(new URL('../../test-results/browserSetting/', import.meta.url))
export const EDGE_SUBJECT = 'windows网络设置'

const STUDENT = { username: '2024001', password: '123456' }
const TENANT_ID = 1
const SCHOOL = '星河职业学校'
const PAPER_ID = 'P201'
export const TEMPORARY_ID = 'a1b2c3d4e5f60718'
export const WORKSPACE = 'D:\\KSWJ\\2024001\\246810'

async function serverCall(room, path, { token, body } = {}) {
  const response = await fetch(`${room.server.url}/admin-api${path}`, {
    method: body === undefined ? 'GET' : 'POST',
    headers: {
      'content-type': 'application/json',
      'tenant-id': String(TENANT_ID),
      ...(token ? { authorization: `Bearer ${token}` } : {}),
    },
    body: body === undefined ? undefined : JSON.stringify(body),
  })
  const envelope = await response.json()
  if (envelope.code !== 0 && envelope.code !== 200) throw new Error(`${path}: ${envelope.msg}`)
  return envelope.data
}

/**
 * The room on its fixed ports; when another test run on this machine still holds them, wait for
 * it to finish rather than fail.
 */
async function startRoomWhenFree(frontOrigin) {
  for (let attempt = 1; ; attempt++) {
    try {
      return await startTestExamRoom({ frontOrigin })
    } catch (error) {
      if (!/EADDRINUSE/.test(String(error?.message)) || attempt >= 120) throw error
      await new Promise((resolve) => setTimeout(resolve, 1000))
    }
  }
}

/** Starts the front end, the exam room and the browser; `stop()` ends all three. */
export async function startBrowserSettingRig() {
  const front = await startStaticServer(await buildShimFront())
  const room = await startRoomWhenFree(front.url)
  const browser = await launchBrowser()
  const login = await serverCall(room, '/system/auth/login', { body: STUDENT })
  const info = await serverCall(room, '/system/auth/get-permission-info', { token: login.accessToken })
  const paper = await serverCall(room, `/exam/qu/getPaper?paperId=${PAPER_ID}`, { token: login.accessToken })
  const questionOf = (subject) => {
    const question = paper.examQuestionList.find((entry) => entry.subjectName === subject)
    if (!question) throw new Error(`paper ${PAPER_ID} has no question of ${subject}`)
    return question
  }
  const edgeQuestion = questionOf(EDGE_SUBJECT)
  const storage = {
    fullServerIP: room.server.url,
    examServerName: SCHOOL,
    ACCESS_TOKEN: wrapped(login.accessToken),
    REFRESH_TOKEN: wrapped(login.refreshToken),
    tenantId: wrapped(TENANT_ID),
    user: wrapped(info),
    roleRouters: wrapped(info.menus),
    selectedPaper: PAPER_ID,
    examQuestionList: JSON.stringify(paper.examQuestionList),
    temporaryId: TEMPORARY_ID,
    currentQuestionId: edgeQuestion.quId,
    currentQuestionQuNum: edgeQuestion.quNum,
    currentFilePath: WORKSPACE,
  }
  await mkdir(SCREENSHOT_DIR, { recursive: true })

  return {
    room,
    studentId: String(info.user.id),
    paperId: PAPER_ID,
    edgeQuestion,
    questionOf,
    /** A fresh window on "/browserSetting"; `overrides` replace seeded keys. */
    async openWindow(overrides = {}) {
      const context = await contextWithStorage(browser, { ...storage, ...overrides })
      await context.addInitScript((settings) => {
        window.__KESTROVA_SHIM_OPTIONS__ = { settings }
      }, room.hostSettings)
      const page = await context.newPage()
      await page.setViewportSize({ width: 1080, height: 720 })
      const lines = consoleOf(page)
      await page.goto(`${front.url}/browserSetting?hostLabel=browserSetting`)
      await page
        .locator('.edge-settings')
        .waitFor({ timeout: PAGE_WAIT_MS })
        .catch((error) => {
          throw new Error(`${error.message}\nconsole:\n${lines.join('\n')}`, { cause: error })
        })
      return { context, page, lines }
    },
    async stop() {
      await browser.close()
      await room.stop()
      await front.close()
    },
  }
}

/** The browser answers the judge received, as parsed bodies, in arrival order. */
export function edgePosts(room) {
  return room.judge.log
    .find(EDGE_POST_PATH, 'POST')
    .map((entry) => JSON.parse(Buffer.from(entry.body).toString('utf8')))
}

/** Key → value pairs of the posts, in order. */
export function postedPairs(room) {
  return edgePosts(room).map((body) => [body.edgeAnswerKeys, body.edgeAnswerValues])
}

/** Waits until `check()` is truthy, polling; the wait is bounded by attempts, not asserted. */
export async function until(check, what) {
  for (let attempt = 0; attempt < 100; attempt++) {
    const value = await check()
    if (value) return value
    await new Promise((resolve) => setTimeout(resolve, 100))
  }
  throw new Error(`timed out waiting for ${what}`)
}

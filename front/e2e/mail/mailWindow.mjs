// The mail window in a real browser against the exam room: a student signed in on the room's
// server, the practice paper P202 in local storage and its mail question as the main window's
// current question. Answers reach the room's real judge double.

import { mkdir } from 'node:fs/promises'
import { fileURLToPath } from 'node:url'

import { consoleOf, contextWithStorage, launchBrowser, wrapped } from '../support/browser.mjs'
import { buildShimFront } from '../support/buildShim.mjs'
import { startTestExamRoom } from '../support/examRoom.mjs'
import { startStaticServer } from '../support/staticServer.mjs'

export const PAGE_WAIT_MS = 20_000
export const EMAIL_POST_PATH = '/exam/auto/judgementForEmailDummyToJson'
export const SCREENSHOT_DIR = fileURLToPath(new URL('../../test-results/mail/', import.meta.url))

const STUDENT = { username: '2024001', password: '123456' }
const TENANT_ID = 1
const SCHOOL = '星河职业学校'
const PAPER_ID = 'P202'
export const TEMPORARY_ID = '0123456789abcdef'
export const WORKSPACE = 'D:\\KSWJ\\2024001\\654321'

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

// The room's ports are fixed; another test run on this machine may hold them for a while.
const PORT_WAIT_MS = 180_000

async function startRoomWhenPortsFree(frontOrigin) {
  const deadline = Date.now() + PORT_WAIT_MS
  for (;;) {
    try {
      return await startTestExamRoom({ frontOrigin })
    } catch (error) {
      if (!String(error?.message).includes('EADDRINUSE') || Date.now() > deadline) throw error
      await new Promise((resolve) => setTimeout(resolve, 1000))
    }
  }
}

/** Starts the front end, the exam room and the browser; `stop()` ends all three. */
export async function startMailRig() {
  const started = []
  const stopAll = async () => {
    for (const stop of started.reverse()) await stop()
  }
  let front, room, browser, login, info, paper
  try {
    front = await startStaticServer(await buildShimFront())
    started.push(() => front.close())
    room = await startRoomWhenPortsFree(front.url)
    started.push(() => room.stop())
    browser = await launchBrowser()
    started.push(() => browser.close())
    login = await serverCall(room, '/system/auth/login', { body: STUDENT })
    info = await serverCall(room, '/system/auth/get-permission-info', { token: login.accessToken })
    paper = await serverCall(room, `/exam/qu/getPaper?paperId=${PAPER_ID}`, { token: login.accessToken })
  } catch (error) {
    await stopAll()
    throw error
  }
  const questionOf = (subject) => {
    const question = paper.examQuestionList.find((entry) => entry.subjectName === subject)
    if (!question) throw new Error(`paper ${PAPER_ID} has no question of ${subject}`)
    return question
  }
  const mailQuestion = questionOf('邮箱')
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
    currentQuestionId: mailQuestion.quId,
    currentQuestionQuNum: mailQuestion.quNum,
    currentFilePath: WORKSPACE,
  }
  await mkdir(SCREENSHOT_DIR, { recursive: true })

  return {
    room,
    studentId: String(info.user.id),
    paperId: PAPER_ID,
    mailQuestion,
    questionOf,
    /** A fresh window on "/mailSetting"; `storage` overrides the seeded keys. */
    async openMail(overrides = {}, { clock = false } = {}) {
      const context = await contextWithStorage(browser, { ...storage, ...overrides })
      await context.addInitScript((settings) => {
        window.__KESTROVA_SHIM_OPTIONS__ = { settings }
      }, room.hostSettings)
      const page = await context.newPage()
      await page.setViewportSize({ width: 1080, height: 600 })
      const lines = consoleOf(page)
      if (clock) await page.clock.install()
      await page.goto(`${front.url}/mailSetting?hostLabel=mailSetting`)
      await page
        .locator('[data-test="mail-client"]')
        .waitFor({ timeout: PAGE_WAIT_MS })
        .catch((error) => {
          throw new Error(`${error.message}\nconsole:\n${lines.join('\n')}`, { cause: error })
        })
      return { context, page, lines }
    },
    stop: stopAll,
  }
}

/** The mail answers the judge received since `since` (a log position), as parsed bodies. */
export function emailPosts(room, since = 0) {
  return room.judge.log
    .find(EMAIL_POST_PATH, 'POST')
    .filter((entry) => entry.seq > since)
    .map((entry) => JSON.parse(entry.body.toString('utf8')))
}

/** Key → value pairs of the posts, in order. */
export function postedPairs(room, since = 0) {
  return emailPosts(room, since).map((body) => [body.edgeAnswerKeys, body.edgeAnswerValues])
}

/** The position of the judge's log now; later posts have a greater position. */
export function logMark(room) {
  const entries = room.judge.log.all()
  return entries.length === 0 ? 0 : entries[entries.length - 1].seq
}

/** Waits until the judge has received `count` mail answers after `since`. */
export async function waitForPosts(room, count, since = 0) {
  const deadline = Date.now() + PAGE_WAIT_MS
  while (emailPosts(room, since).length < count) {
    if (Date.now() > deadline) {
      throw new Error(`expected ${count} mail answers, got ${JSON.stringify(postedPairs(room, since))}`)
    }
    await new Promise((resolve) => setTimeout(resolve, 20))
  }
  return emailPosts(room, since)
}

/** What the judge recorded for the mail question: key → last value, and the history in order. */
export async function judgeRecord(rig) {
  const records = await rig.room.judge.store.dummiesUnder(WORKSPACE, rig.studentId, rig.paperId)
  const mail = records.find((record) => record.kind === 'email')
  return mail ?? { answers: {}, history: [] }
}

/** The toast texts on screen now. */
export function toastTexts(page) {
  return page.locator('.el-message__content').allTextContents()
}

export async function waitForToast(page, text) {
  await page.locator('.el-message__content', { hasText: text }).first().waitFor({ timeout: PAGE_WAIT_MS })
}

// The mail window in a real browser against the exam room: a student signed in on the room's
// server, the practice paper P202 in local storage and its mail question as the main window's
// current question. Answers reach the room's real judge double.

import { mkdir } from 'node:fs/promises'
import { fileURLToPath } from 'node:url'

import { PAGE_WAIT_MS } from '../support/examRoomSuite.mjs'
import { startPaperWindowRig } from '../support/paperWindow.mjs'

export const EMAIL_POST_PATH = '/exam/auto/judgementForEmailDummyToJson'
export const SCREENSHOT_DIR = fileURLToPath(new URL('../../test-results/mail/', import.meta.url))

export const TEMPORARY_ID = '0123456789abcdef'
export const WORKSPACE = 'D:\\KSWJ\\2024001\\654321'

/** Starts the front end, the exam room and the browser; `stop()` ends all three. */
export async function startMailRig() {
  const rig = await startPaperWindowRig({
    paperId: 'P202',
    currentSubject: '邮箱',
    temporaryId: TEMPORARY_ID,
    workspace: WORKSPACE,
  })
  await mkdir(SCREENSHOT_DIR, { recursive: true })
  return {
    ...rig,
    mailQuestion: rig.currentQuestion,
    /** A fresh window on "/mailSetting"; `overrides` replace seeded storage keys. */
    openMail(overrides = {}, { clock = false } = {}) {
      return rig.openWindow('mailSetting', {
        ready: '[data-test="mail-client"]',
        viewport: { width: 1080, height: 600 },
        overrides,
        clock,
      })
    },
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

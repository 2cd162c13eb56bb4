// The browser-settings window in a real browser against the exam room: a student signed in on
// the room's server, the formal paper P201 in local storage and its "windows网络设置" question as
// the main window's current question. Answers reach the room's real judge double.

import { mkdir } from 'node:fs/promises'
import { fileURLToPath } from 'node:url'

import { startPaperWindowRig } from '../support/paperWindow.mjs'

export const EDGE_POST_PATH = '/exam/auto/judgementForEdgeDummyToJson'
export const SCREENSHOT_DIR = fileURLToPath(new URL('../../test-results/browserSetting/', import.meta.url))
export const EDGE_SUBJECT = 'windows网络设置'

export const TEMPORARY_ID = 'a1b2c3d4e5f60718'
export const WORKSPACE = 'D:\\KSWJ\\2024001\\246810'

/** Starts the front end, the exam room and the browser; `stop()` ends all three. */
export async function startBrowserSettingRig() {
  const rig = await startPaperWindowRig({
    paperId: 'P201',
    currentSubject: EDGE_SUBJECT,
    temporaryId: TEMPORARY_ID,
    workspace: WORKSPACE,
  })
  await mkdir(SCREENSHOT_DIR, { recursive: true })
  return {
    ...rig,
    edgeQuestion: rig.currentQuestion,
    /** A fresh window on "/browserSetting"; `overrides` replace seeded storage keys. */
    openWindow(overrides = {}) {
      return rig.openWindow('browserSetting', {
        ready: '.edge-settings',
        viewport: { width: 1080, height: 720 },
        overrides,
      })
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

// What the hand-in tests watch on an exam page: the attempt on the server double, the archive and
// workspace on the drive root, the page's reads and removals with their ends (to see whether a
// removal ever overlaps a read), and the moment the hand-in mask first shows.

import { access } from 'node:fs/promises'
import { join } from 'node:path'

import { examStorage, openExamPage, signInWithPaper, waitOrExplain } from './seedExam.mjs'

export const HAND_IN_MASK_TEXT = '正在整理答卷，请稍候...'
export const UPLOAD_PATH = '/admin-api/infra/file/upload_stu'
export const STOP_EXAM_PATH = '/admin-api/tool/stopExam'
export const STATUS_PING_PATH = '/admin-api/tool/getStuSideStatus'
export const RESULT_PATH = '/examPaper/confirmPaper'

const POLL_MS = 100
const POLL_LIMIT = 400

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms))

/** Polls `check` until it gives a truthy value; fails naming `what` (and `explain()`) otherwise. */
export async function until(check, what, explain = () => '') {
  for (let attempt = 0; attempt < POLL_LIMIT; attempt++) {
    const value = await check()
    if (value) return value
    await pause(POLL_MS)
  }
  throw new Error(`gave up waiting for ${what}\n${await explain()}`)
}

/** Records start and end of every read_file and remove the shim answers from disk. */
function traceDiskScript() {
  window.__handInTrace = []
  const responses = window.__KESTROVA_SHIM_OPTIONS__?.responses ?? {}
  for (const command of ['fs|read_file', 'fs|remove']) {
    const inner = responses[command]
    if (inner?.answer === undefined) continue
    responses[command] = {
      ...inner,
      answer: async (request) => {
        const path = request.args.path
        window.__handInTrace.push({ command, path, phase: 'start' })
        try {
          return await inner.answer(request)
        } finally {
          window.__handInTrace.push({ command, path, phase: 'end' })
        }
      },
    }
  }
}

/** Notes how many host calls had been made when the hand-in mask first showed. */
function watchMaskScript(maskText) {
  window.__handInMask = null
  const observer = new MutationObserver(() => {
    if (window.__handInMask !== null) return
    const texts = [...document.querySelectorAll('.el-loading-mask .el-loading-text')]
    if (texts.some((node) => node.textContent === maskText)) {
      window.__handInMask = { callsBefore: window.__KESTROVA_SHIM__?.calls.length ?? 0 }
    }
  })
  observer.observe(document, { childList: true, subtree: true, characterData: true })
}

/** Windows path → the file under the room's drive root. */
export function onDisk(room, windowsPath) {
  return join(room.driveRoot, ...windowsPath.replace(':', '').split('\\'))
}

export const exists = (path) =>
  access(path).then(
    () => true,
    () => false,
  )

/**
 * A signed-in student on the exam page of T101 with the materials downloaded and the exam socket
 * open. Resolves with the page, its console, the attempt (live object of the server double) and
 * the workspace root.
 */
export async function readyExamPage({ browser, front, room }) {
  // Attempts of earlier pages may still run (a closed page does not finish its attempt).
  const earlier = new Set(room.server.attempts().map((entry) => entry.id))
  const seeded = await signInWithPaper(room)
  const opened = await openExamPage(browser, front, room, examStorage(room, seeded), {
    beforeOpen: async (context) => {
      await context.addInitScript(traceDiskScript)
      await context.addInitScript(watchMaskScript, HAND_IN_MASK_TEXT)
    },
  })
  const { page, lines } = opened
  const explain = () => `console:\n${lines.join('\n')}`
  await waitOrExplain(page.locator('[data-testid="submit"]:not([disabled])'), lines, 60_000)
  const studentId = seeded.permissionInfo.user.id
  const attempt = await until(
    () =>
      room.server
        .attempts()
        .find((entry) => !earlier.has(entry.id) && entry.studentId === studentId && entry.status === 'running'),
    'the attempt to run',
    explain,
  )
  await until(() => room.server.openSockets(attempt.id) > 0, 'the exam socket', explain)
  const root = await page.evaluate(() => localStorage.getItem('currentFilePath'))
  return { ...opened, seeded, attempt, root, archive: `${root}.zip`, explain }
}

/**
 * Ends the page's attempt on the server as the page's own hand-in does, so that the
 * next page of the same student registers a fresh attempt instead of continuing this one.
 * Nothing to do when the page handed in (and may have signed out since).
 */
export async function finishAttempt(room, exam) {
  if (exam.attempt.status === 'finished') return
  const { tokens, tenantId, taskId, bundle } = exam.seeded
  const query = new URLSearchParams({ taskId, paperId: String(bundle.paperId) })
  const reply = await fetch(`${room.server.url}/admin-api/tool/stopExam?${query}`, {
    headers: { authorization: `Bearer ${tokens.accessToken}`, 'tenant-id': String(tenantId) },
  })
  const envelope = await reply.json()
  if (envelope.code !== 0) throw new Error(`stopExam: ${envelope.code} ${envelope.msg}`)
}

/** The page's traced reads and removals so far. */
export const diskTrace = (page) => page.evaluate(() => window.__handInTrace)

/** Host calls made before the hand-in mask first showed, or null while it never did. */
export const callsBeforeMask = (page) => page.evaluate(() => window.__handInMask?.callsBefore ?? null)

/** Every host call so far: command and arguments. */
export const hostCallList = (page) =>
  page.evaluate(() => window.__KESTROVA_SHIM__.calls.map(({ command, args }) => ({ command, args })))

/** The code shown at the end of the submission box. */
export const submitCodeOf = (page) => page.locator('[data-testid="submit-code"]').textContent()

/** "交卷", its count confirmation, and the code box open. */
export async function openCodeBox(page, lines) {
  await page.locator('[data-testid="submit"]').click()
  const confirm = page.locator('.el-message-box', { hasText: '道题未答，确实交卷吗？' })
  await waitOrExplain(confirm, lines)
  await confirm.getByRole('button', { name: '确定' }).click()
  await waitOrExplain(page.locator('[data-testid="submit-code"]'), lines)
  return page.locator('.el-message-box', { hasText: '交卷后将无法继续作答，输入以下验证码继续交卷' })
}

/** Types `code` into the code box and presses "确定". */
export async function enterCode(box, code) {
  await box.locator('input[data-testid="submit-code-input"]').fill(code)
  await box.getByRole('button', { name: '确定' }).click()
}

/** The result page has shown. */
export async function waitForResultPage(page, lines) {
  await waitOrExplain(page.locator('[data-testid="progress-card"], [data-testid="result-card"]').first(), lines, 60_000)
  return new URL(page.url()).pathname
}

/** The "交卷失败" box with its "重试" button. */
export const failureBox = (page) => page.locator('.el-message-box', { hasText: '交卷失败' })

/** Waits for `locator` to leave the page (a closing box or mask fades out first). */
export async function waitGone(locator, what) {
  await locator.waitFor({ state: 'detached', timeout: 10_000 }).catch(() => {
    throw new Error(`${what} stays on the page`)
  })
}

/** The hand-in mask. */
export const handInMask = (page) => page.locator('.el-loading-mask', { hasText: HAND_IN_MASK_TEXT })

// Resuming an exam left unfinished on another PC, against the exam-room doubles: the offer after
// sign-in, both ways of restoring the workspace, ending it instead, and a garbled status.

import assert from 'node:assert/strict'
import { readdir, readFile, stat } from 'node:fs/promises'
import { join } from 'node:path'
import { afterEach, describe, it } from 'node:test'

import { examRoomLibrary } from '../support/examRoom.mjs'
import { useExamRoomSuite } from '../support/examRoomSuite.mjs'
import {
  configuredStorage,
  messageBox,
  openLoginWindow,
  PAGE_WAIT_MS,
  signIn,
  storageOf,
  waitWithConsole,
} from './loginWindow.mjs'
import { FORMAL_PAPER, FORMAL_TASK, finishExam, leaveExamUnfinished } from './otherPc.mjs'

const STUDENT = { username: '2024001', password: '123456' }
const RESUME_KEYS = [
  'temporaryIdForPcExam',
  'wsToken',
  'selectedPaper',
  'setExamId',
  'clickedButtons',
  'isWorkspaceRestored',
  'fileRandomNum',
  'lastExamKey',
  'examQuestionList',
  'buttonEnable',
  'stuInfoPaper',
]

const env = useExamRoomSuite()
let context

afterEach(async () => {
  await context?.close()
  context = undefined
  const doubles = [env.room.server, env.room.agent, env.room.judge]
  for (const double of doubles) double.faults.clear()
  await finishExam(env.room, STUDENT)
  for (const double of doubles) double.log.clear()
})

/** Polls `probe`; the deadline only guards against a hang. */
async function until(what, probe, deadlineMs = PAGE_WAIT_MS) {
  const deadline = Date.now() + deadlineMs
  while (!probe()) {
    if (Date.now() > deadline) throw new Error(`gave up waiting for ${what}`)
    await new Promise((resolve) => setTimeout(resolve, 50))
  }
}

/** Signs the student in and waits for the resume offer; the home page opens behind it. */
async function signInToOffer() {
  const window = await openLoginWindow(env, configuredStorage(env.room))
  context = window.context
  const { page, lines } = window
  await signIn(page, STUDENT)
  const box = await waitWithConsole(messageBox(page), lines)
  assert.equal(box.title, '提示')
  assert.equal(box.text, '检测到您有未完成的考试，是否继续未完成的考试？')
  assert.deepEqual(box.buttons, ['结束考试', '继续考试'])
  await waitWithConsole(page.waitForURL((url) => url.pathname === '/index', { timeout: PAGE_WAIT_MS }), lines)
  // The task and paper are stored as soon as the offer is made, for the other windows.
  assert.deepEqual(await storageOf(page, ['setExamId', 'selectedPaper']), { setExamId: FORMAL_TASK, selectedPaper: FORMAL_PAPER })
  return { ...window, box }
}

async function resume() {
  const offer = await signInToOffer()
  await offer.box.box.locator('button', { hasText: '继续考试' }).click()
  await waitWithConsole(
    offer.page.waitForURL((url) => url.pathname === '/examPaper/infoEnter', { timeout: PAGE_WAIT_MS }),
    offer.lines,
  )
  return { ...offer, stored: await storageOf(offer.page, RESUME_KEYS) }
}

/** The new workspace on the exam room's drives: D:\KSWJ\<user>\<number>. */
async function workspaceFolder(fileRandomNum) {
  const { mapDrivePath } = await examRoomLibrary()
  return mapDrivePath(env.room.driveRoot, `D:\\KSWJ\\${STUDENT.username}\\${fileRandomNum}`)
}

async function filesBelow(folder, prefix = '') {
  const entries = await readdir(folder, { withFileTypes: true }).catch(() => [])
  const files = []
  for (const entry of entries) {
    if (entry.isDirectory()) files.push(...(await filesBelow(join(folder, entry.name), `${prefix}${entry.name}/`)))
    else files.push(`${prefix}${entry.name}`)
  }
  return files.sort()
}

function assertResumedAttempt(stored, left) {
  const attempt = env.room.server.attempt(STUDENT.username)
  assert.equal(stored.temporaryIdForPcExam, left.temporaryId)
  assert.ok(stored.wsToken && attempt.wsTokens.includes(stored.wsToken), 'a WebSocket token of the resumed attempt')
  assert.equal(stored.setExamId, FORMAL_TASK)
  assert.equal(stored.selectedPaper, FORMAL_PAPER)
  assert.equal(stored.lastExamKey, `${FORMAL_TASK}_${FORMAL_PAPER}`)
  assert.match(stored.fileRandomNum, /^[1-9]\d{5}$/)
  assert.equal(stored.isWorkspaceRestored, 'true')
  assert.deepEqual(JSON.parse(stored.examQuestionList).map((q) => q.quId), left.paper.examQuestionList.map((q) => q.quId))
  // The proctor's password stays in the window's memory, never in the profile's storage.
  const { examPassword, ...storedParams } = left.paper.educationPaperParam
  assert.ok(examPassword, 'the paper has a proctor password')
  assert.deepEqual(JSON.parse(stored.buttonEnable), storedParams)
  assert.ok(!stored.buttonEnable.includes(examPassword))
  assert.equal(JSON.parse(stored.stuInfoPaper).userName, STUDENT.username)
}

describe('resuming an unfinished exam', () => {
  it('downloads the materials into a new workspace when nothing was uploaded', async () => {
    const left = await leaveExamUnfinished(env.room, { ...STUDENT, upload: false })
    const { stored } = await resume()
    assertResumedAttempt(stored, left)
    assert.deepEqual(JSON.parse(stored.clickedButtons), {}, 'a fresh workspace has no marks')

    const materials = left.paper.examQuestionList.flatMap((question) =>
      (question.fileUploads ?? []).filter((file) => file.fileType !== '2'),
    )
    assert.ok(materials.length > 0, 'the paper has materials')
    const downloads = env.room.agent.log.find('/downloadfiles', 'POST')
    assert.equal(downloads.length, materials.length)
    const files = await filesBelow(await workspaceFolder(stored.fileRandomNum))
    assert.equal(files.length, materials.length, files.join('\n'))

    const reads = ['getButtonInfo', 'getChoiceInfo', 'getEdgeDummyInfo', 'getEmailDummyInfo'].map(
      (name) => env.room.judge.log.find(`/exam/info/${name}`, 'POST').map((entry) => JSON.parse(Buffer.from(entry.body).toString())),
    )
    for (const requests of reads) {
      assert.deepEqual(requests, [{
        filePath: `D:\\KSWJ\\${STUDENT.username}\\${stored.fileRandomNum}`,
        stuId: String(left.userId),
        paperId: FORMAL_PAPER,
      }])
    }
  })

  it('restores the uploaded workspace with its answers and marks', async () => {
    const left = await leaveExamUnfinished(env.room, { ...STUDENT, upload: true })
    const { stored } = await resume()
    assertResumedAttempt(stored, left)
    assert.deepEqual(JSON.parse(stored.clickedButtons), left.opened)

    const downloads = env.room.agent.log.find('/downloadfiles', 'POST')
    assert.equal(downloads.length, 1, 'only the archive')
    const query = new URLSearchParams(downloads[0].rawQuery)
    assert.equal(query.get('filename'), 'temp.zip')
    assert.equal(query.get('folderPath'), `D:\\KSWJ\\${STUDENT.username}\\${stored.fileRandomNum}`)
    const folder = await workspaceFolder(stored.fileRandomNum)
    const answer = join(folder, ...left.answerFile.split('\\'))
    assert.equal(await readFile(answer, 'utf8'), 'answered on the other PC')
    await assert.rejects(stat(join(folder, 'temp.zip')), 'the archive itself is not kept')
  })

  it('shows the failure and stays on the home page when the paper cannot be loaded', async () => {
    await leaveExamUnfinished(env.room, { ...STUDENT, upload: false })
    env.room.server.faults.add({ path: '/admin-api/tool/reStartExam', action: { kind: 'envelope', code: 500, msg: '服务器繁忙' } })
    const { page, box } = await signInToOffer()
    await box.box.locator('button', { hasText: '继续考试' }).click()
    await page.locator('.el-message--error', { hasText: '加载考试数据失败，请重试' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(new URL(page.url()).pathname, '/index')
    assert.equal((await storageOf(page, ['isWorkspaceRestored'])).isWorkspaceRestored, null)
  })

  it('ends the exam on the server when the student chooses 结束考试', async () => {
    await leaveExamUnfinished(env.room, { ...STUDENT, upload: false })
    const { page, box } = await signInToOffer()
    await box.box.locator('button', { hasText: '结束考试' }).click()
    await page.waitForFunction(() => !document.querySelector('.el-message-box'))
    const stopped = () => env.room.server.log.find('/admin-api/tool/stopExamStatus', 'GET')
    await until('the server to be asked for the stop status', () => stopped().length > 0)
    const stops = env.room.server.log.find('/admin-api/tool/stopExam', 'GET')
    assert.equal(stops.length, 1)
    assert.equal(stops[0].rawQuery, `taskId=${FORMAL_TASK}&paperId=${FORMAL_PAPER}`)
    assert.equal(stopped()[0].rawQuery, `taskId=${FORMAL_TASK}`)
    assert.equal(env.room.server.attempt(STUDENT.username).status, 'finished')
    assert.equal(new URL(page.url()).pathname, '/index')
  })

  it('keeps the attempt when the box meets Escape or a click beside it; the offer stays', async () => {
    await leaveExamUnfinished(env.room, { ...STUDENT, upload: false })
    const { page, lines, box } = await signInToOffer()
    assert.equal(box.hasClose, false, 'no close control')
    await page.keyboard.press('Escape')
    await page.mouse.click(4, 4)
    // Still offered: "继续考试" takes the student back into the same attempt.
    await box.box.locator('button', { hasText: '继续考试' }).click()
    await waitWithConsole(page.waitForURL((url) => url.pathname === '/examPaper/infoEnter', { timeout: PAGE_WAIT_MS }), lines)
    assert.equal(env.room.server.log.find('/admin-api/tool/stopExam', 'GET').length, 0)
    assert.equal(env.room.server.attempt(STUDENT.username).status, 'running')
  })

  it('offers no resume for a status that is not three parts', async () => {
    env.room.server.faults.add({
      path: '/admin-api/tool/reStartExamStatus',
      action: { kind: 'status', status: 200, body: { code: 0, msg: '', data: '101_T101' } },
    })
    const window = await openLoginWindow(env, configuredStorage(env.room))
    context = window.context
    await signIn(window.page, STUDENT)
    await waitWithConsole(window.page.waitForURL((url) => url.pathname === '/index', { timeout: PAGE_WAIT_MS }), window.lines)
    assert.equal(env.room.server.log.find('/admin-api/tool/reStartExamStatus', 'GET').length, 1)
    assert.equal(await window.page.locator('.el-message-box').count(), 0)
    assert.deepEqual(await storageOf(window.page, ['setExamId', 'selectedPaper']), { setExamId: null, selectedPaper: null })
  })
})

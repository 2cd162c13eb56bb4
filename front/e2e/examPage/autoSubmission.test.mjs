// Handing in on the server's end signal, against the exam-room doubles: from the answer strip the
// window comes back to full screen before the mask shows; a failed pack is retried; a push that
// asks for an upload and ends the exam at once packs, uploads and removes exactly one archive.

import assert from 'node:assert/strict'
import { after, before, describe, it } from 'node:test'

import { startExamRoomSuite } from '../support/examRoomSuite.mjs'

import {
  callsBeforeMask,
  diskTrace,
  exists,
  failureBox,
  finishAttempt,
  handInMask,
  hostCallList,
  onDisk,
  readyExamPage,
  RESULT_PATH,
  STOP_EXAM_PATH,
  UPLOAD_PATH,
  waitForResultPage,
  waitGone,
} from './support/handIn.mjs'
import { waitOrExplain } from './support/seedExam.mjs'

const env = {}

before(async () => {
  Object.assign(env, await startExamRoomSuite())
  // The exam clock moves only when a test ticks it: no periodic upload request or end of time
  // arrives on its own.
  env.room.server.clock.pause()
})

after(() => env.stop?.())

function clearLogs() {
  for (const double of [env.room.server, env.room.agent, env.room.judge]) {
    double.log.clear()
    double.faults.clear()
  }
}

const zipRequests = () => env.room.agent.log.find('/zipfiles', 'POST')

/** Runs `body` with a ready exam page, adding the page's console to a failure. */
async function withExamPage(body) {
  clearLogs()
  const exam = await readyExamPage(env)
  try {
    await body(exam)
  } catch (error) {
    error.message += `\n${await exam.explain()}`
    throw error
  } finally {
    await exam.context.close()
    await finishAttempt(env.room, exam)
  }
}

/** The answer strip of the "文字" question, as "答题" opens it. */
async function openAnswerStrip(exam) {
  const { page, lines } = exam
  const word = exam.seeded.bundle.examQuestionList.find((question) => question.subjectName === '文字')
  await page.locator(`[data-question-id="${word.quId}"]`).click()
  await page.getByRole('button', { name: '答题', exact: true }).click()
  await waitOrExplain(page.getByRole('button', { name: '返回主窗口' }), lines)
}

/** A window call in the short form "<command> <argument>", e.g. "window|set_size 1280x720". */
function windowStep({ command, args }) {
  const value = args.value
  if (command === 'window|set_size') {
    const size = value.Logical ?? value.Physical ?? value
    return `${command} ${size.width}x${size.height}`
  }
  return value === undefined ? command : `${command} ${JSON.stringify(value)}`
}

describe('the end signal', () => {
  it('brings the answer strip back to a 1280 × 720 full screen before the mask, then hands in', async () => {
    await withExamPage(async (exam) => {
      const { page, lines, attempt } = exam
      await openAnswerStrip(exam)
      const stripWindow = await page.evaluate(() => window.__KESTROVA_SHIM__.windows.read('exam'))
      assert.equal(stripWindow.fullscreen, false, 'the strip is not full screen')
      const before = (await hostCallList(page)).length

      env.room.server.endExam(attempt.id)
      await waitOrExplain(page.locator('.el-message', { hasText: '考试时间已到，系统自动交卷！' }), lines)
      assert.equal(await waitForResultPage(page, lines), RESULT_PATH)

      const maskAt = await callsBeforeMask(page)
      assert.notEqual(maskAt, null, 'the hand-in mask showed')
      const steps = (await hostCallList(page))
        .slice(before, maskAt)
        .filter(({ command }) => command.startsWith('window|') && !command.startsWith('window|is_'))
        .map(windowStep)
      const size = steps.indexOf('window|set_size 1280x720')
      const fullScreen = steps.indexOf('window|set_fullscreen true')
      assert.ok(size >= 0 && fullScreen > size, `size, then full screen, before the mask: ${steps.join(', ')}`)
      assert.ok(steps.indexOf('window|set_always_on_top false') > fullScreen, steps.join(', '))
      assert.ok(steps.includes('window|maximize'), steps.join(', '))
      const handedIn = await page.evaluate(() => window.__KESTROVA_SHIM__.windows.read('exam'))
      assert.equal(handedIn.fullscreen, true)
      assert.equal(handedIn.alwaysOnTop, false)

      assert.deepEqual(attempt.archives.map((stored) => stored.fileName), ['2024001.zip'])
      assert.equal(env.room.server.log.find(STOP_EXAM_PATH, 'GET').length, 1)
      assert.deepEqual(env.room.agent.serviceCalls.slice(-2), ['screen/stop', 'key/stop'])
    })
  })

  it('keeps the work and offers "重试" when packing fails, and hands in once on the retry', async () => {
    await withExamPage(async (exam) => {
      const { page, lines, attempt, root } = exam
      env.room.agent.faults.add({ path: '/zipfiles', method: 'POST', times: 1, action: { kind: 'status', status: 500 } })

      env.room.server.endExam(attempt.id)
      const failure = failureBox(page)
      await waitOrExplain(failure, lines, 60_000)
      assert.match(await failure.textContent(), /压缩答卷失败/)
      assert.equal(attempt.archives.length, 0)
      assert.equal(await exists(onDisk(env.room, root)), true, 'the workspace is kept')
      await waitGone(handInMask(page), 'the hand-in mask')
      assert.equal(new URL(page.url()).pathname, '/examPaper')

      await failure.getByRole('button', { name: '重试' }).click()
      assert.equal(await waitForResultPage(page, lines), RESULT_PATH)
      assert.equal(zipRequests().length, 2)
      assert.equal(attempt.archives.length, 1, 'uploaded once')
      assert.equal(env.room.server.log.find(UPLOAD_PATH, 'POST').length, 1)
      assert.equal(await exists(onDisk(env.room, exam.archive)), false, 'the archive is removed after the upload')
    })
  })

  it('packs, uploads and removes exactly one archive when the push also asks for an upload', async () => {
    await withExamPage(async (exam) => {
      const { page, lines, attempt, archive } = exam

      env.room.server.push(attempt.id, { upload: 0, endStatus: 0 })
      assert.equal(await waitForResultPage(page, lines), RESULT_PATH)

      assert.equal(zipRequests().length, 1, 'one pack')
      assert.deepEqual(attempt.archives.map((stored) => stored.fileName), ['2024001.zip'], 'uploaded once')
      const steps = (await diskTrace(page))
        .filter((entry) => entry.path === archive)
        .map((entry) => `${entry.command} ${entry.phase}`)
      // The removal starts only once the one read has ended.
      assert.deepEqual(steps, ['fs|read_file start', 'fs|read_file end', 'fs|remove start', 'fs|remove end'])
      assert.equal(await exists(onDisk(env.room, archive)), false)
      assert.equal(env.room.server.log.find(STOP_EXAM_PATH, 'GET').length, 1)
    })
  })
})

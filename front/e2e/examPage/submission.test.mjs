// Handing in by the student's own hand, against the exam-room doubles: the silent uploads the
// server asks for, "交卷" with a wrong and then the right code, an upload the server refuses and
// its "重试", and "重新登录" on the result page removing the workspace only after a confirmed upload.

import assert from 'node:assert/strict'
import { readFile } from 'node:fs/promises'
import { after, before, describe, it } from 'node:test'

import { startExamRoomSuite } from '../support/examRoomSuite.mjs'

import {
  diskTrace,
  enterCode,
  exists,
  failureBox,
  finishAttempt,
  handInMask,
  onDisk,
  openCodeBox,
  readyExamPage,
  RESULT_PATH,
  STATUS_PING_PATH,
  STOP_EXAM_PATH,
  submitCodeOf,
  until,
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

/** Reads and removals of `path` in the page's trace, as "<command> <phase>". */
const tracedOn = async (page, path) =>
  (await diskTrace(page)).filter((entry) => entry.path === path).map((entry) => `${entry.command} ${entry.phase}`)

describe('silent uploads on the server\'s request', () => {
  it('uploads twice in two minutes, ignores a request inside the minute, and removes each archive', async () => {
    clearLogs()
    const exam = await readyExamPage(env)
    const { page, lines, attempt, archive, explain } = exam
    const archiveOnDisk = onDisk(env.room, archive)
    // Only the test's own pushes ask for uploads; the page's time moves with the server's.
    try {
      const start = Date.now()
      await page.clock.setFixedTime(start)
      env.room.server.requestUpload(attempt.id)
      await until(() => attempt.archives.length === 1, 'the first upload', explain)
      await until(async () => (await tracedOn(page, archive)).includes('fs|remove end'), 'the first removal', explain)
      assert.equal(await exists(archiveOnDisk), false, 'the archive is gone after the first upload')

      env.room.server.clock.tick(30)
      await page.clock.setFixedTime(start + 30_000)
      env.room.server.requestUpload(attempt.id)
      await until(() => lines.some((line) => line.includes('上传请求过于频繁，已忽略')), 'the request to be ignored', explain)
      assert.equal(zipRequests().length, 1, 'no pack for the ignored request')

      env.room.server.clock.tick(30)
      await page.clock.setFixedTime(start + 60_000)
      env.room.server.requestUpload(attempt.id)
      await until(() => attempt.archives.length === 2, 'the second upload', explain)
      await until(
        async () => (await tracedOn(page, archive)).filter((step) => step === 'fs|remove end').length === 2,
        'the second removal',
        explain,
      )
      assert.equal(await exists(archiveOnDisk), false, 'the archive is gone after the second upload')

      assert.deepEqual(
        attempt.archives.map((stored) => stored.fileName),
        ['2024001.zip', '2024001.zip'],
      )
      assert.equal(zipRequests().length, 2)
      assert.deepEqual(await tracedOn(page, archive), [
        'fs|read_file start', 'fs|read_file end', 'fs|remove start', 'fs|remove end',
        'fs|read_file start', 'fs|read_file end', 'fs|remove start', 'fs|remove end',
      ])
      await until(() => env.room.server.log.find(STATUS_PING_PATH, 'GET').length === 2, 'two status pings', explain)
      assert.equal(attempt.status, 'running', 'a silent upload does not end the exam')
      assert.equal(await page.locator('.el-message-box').count(), 0, 'nothing is shown to the student')
    } finally {
      await exam.context.close()
      await finishAttempt(env.room, exam)
    }
  })
})

describe('"交卷" by hand', () => {
  it('keeps the box open on a wrong code and hands in with the right one', async () => {
    clearLogs()
    const exam = await readyExamPage(env)
    const { page, lines, attempt, archive, explain } = exam
    try {
      const box = await openCodeBox(page, lines)
      // The code is 1000–9999, so "0000" is always wrong.
      await enterCode(box, '0000')
      await waitOrExplain(page.locator('.el-message', { hasText: '验证码错误，请重新输入！' }), lines)
      assert.equal(await box.isVisible(), true, 'the box stays for another try')
      assert.equal(await box.getByRole('button', { name: '确定' }).isEnabled(), true, 'the buttons are restored')
      assert.equal(env.room.server.log.find(STOP_EXAM_PATH, 'GET').length, 0, 'the exam goes on')

      await enterCode(box, await submitCodeOf(page))
      assert.equal(await waitForResultPage(page, lines), RESULT_PATH)
      assert.deepEqual(attempt.archives.map((stored) => stored.fileName), ['2024001.zip'])
      assert.equal(attempt.status, 'finished')
      assert.equal(env.room.server.log.find(STOP_EXAM_PATH, 'GET').length, 1)
      assert.deepEqual(env.room.agent.serviceCalls.slice(-2), ['screen/stop', 'key/stop'])
      assert.equal(await exists(onDisk(env.room, archive)), false, 'the archive is removed after the upload')
      assert.equal(await exists(onDisk(env.room, exam.root)), true, 'the workspace stays')
    } catch (error) {
      error.message += `\n${await explain()}`
      throw error
    } finally {
      await exam.context.close()
      await finishAttempt(env.room, exam)
    }
  })

  const refusals = [
    ['refuses the upload', { kind: 'envelope', code: 500, msg: '系统异常' }],
    ['answers the upload with a proxy\'s HTML page', { kind: 'status', status: 200, body: '<html><body>网关认证</body></html>' }],
  ]
  for (const [how, action] of refusals) {
    it(`offers "重试" when the server ${how}, ends the attempt only after the retry's upload`, async () => {
      clearLogs()
      env.room.server.faults.add({ path: UPLOAD_PATH, method: 'POST', times: 1, action })
      const exam = await readyExamPage(env)
      const { page, lines, attempt, archive, explain } = exam
      try {
        const box = await openCodeBox(page, lines)
        await enterCode(box, await submitCodeOf(page))
        const failure = failureBox(page)
        await waitOrExplain(failure, lines, 60_000)
        assert.match(await failure.textContent(), /上传答卷失败/)
        assert.equal(attempt.archives.length, 0)
        assert.equal(env.room.server.log.find(UPLOAD_PATH, 'POST').length, 1)
        assert.equal(env.room.server.log.find(STOP_EXAM_PATH, 'GET').length, 0, 'the attempt stays open')
        assert.equal(attempt.status, 'running')
        assert.equal(await exists(onDisk(env.room, archive)), true, 'the archive is kept for the retry')
        assert.equal(await exists(onDisk(env.room, exam.root)), true, 'the workspace is kept')
        await waitGone(box, 'the locked code box')
        await waitGone(handInMask(page), 'the hand-in mask')
        assert.equal(new URL(page.url()).pathname, '/examPaper')

        await failure.getByRole('button', { name: '重试' }).click()
        assert.equal(await waitForResultPage(page, lines), RESULT_PATH)
        assert.equal(attempt.archives.length, 1, 'uploaded once')
        assert.equal(env.room.server.log.find(UPLOAD_PATH, 'POST').length, 2)
        assert.equal(env.room.server.log.find(STOP_EXAM_PATH, 'GET').length, 1)
        assert.equal(attempt.status, 'finished')
        assert.equal(await exists(onDisk(env.room, archive)), false, 'the archive is removed after the upload')
        assert.deepEqual(env.room.agent.serviceCalls.slice(-2), ['screen/stop', 'key/stop'])
      } catch (error) {
        error.message += `\n${await explain()}`
        throw error
      } finally {
        await exam.context.close()
        await finishAttempt(env.room, exam)
      }
    })
  }

  it('hands in no choice the judge has not taken: "交卷失败" names it, and the retry once the judge is back hands it in', async () => {
    clearLogs()
    const exam = await readyExamPage(env)
    const { page, lines, attempt, explain } = exam
    const choicePath = '/exam/auto/judgementForChoiceToJson'
    env.room.judge.faults.add({ path: choicePath, method: 'POST', action: { kind: 'envelope', code: 500, msg: '评分服务繁忙' } })
    try {
      const question = exam.seeded.bundle.examQuestionList.find((entry) => entry.subjectName === '选择题')
      const answerId = question.answerList[1].answerId
      await page.locator(`[data-answer-id="${answerId}"]`).click()
      await waitOrExplain(page.locator('.el-message', { hasText: '选择的答案未能保存到评分服务' }), lines)

      const box = await openCodeBox(page, lines)
      await enterCode(box, await submitCodeOf(page))
      const failure = failureBox(page)
      await waitOrExplain(failure, lines, 60_000)
      assert.match(await failure.textContent(), /保存选择题答案失败/)
      assert.equal(env.room.judge.log.find(choicePath, 'POST').length, 2, 'sent again at the hand-in')
      assert.equal(zipRequests().length, 0, 'nothing packed')
      assert.equal(attempt.archives.length, 0)
      assert.equal(env.room.server.log.find(STOP_EXAM_PATH, 'GET').length, 0)
      assert.equal(attempt.status, 'running')
      assert.equal(await exists(onDisk(env.room, exam.root)), true, 'the workspace is kept')
      await waitGone(handInMask(page), 'the hand-in mask')
      assert.equal(new URL(page.url()).pathname, '/examPaper')

      env.room.judge.faults.clear()
      await failure.getByRole('button', { name: '重试' }).click()
      assert.equal(await waitForResultPage(page, lines), RESULT_PATH)
      const stuId = exam.seeded.permissionInfo.user.id
      const record = JSON.parse(await readFile(onDisk(env.room, `${exam.root}\\_judge\\${stuId}_${exam.seeded.bundle.paperId}.json`), 'utf8'))
      assert.equal(record.choices[question.quId], answerId)
      const saved = env.room.judge.log.find(choicePath, 'POST').at(-1)
      assert.ok(saved.time <= zipRequests()[0].time, 'packed after the judge took the choice')
      assert.equal(attempt.archives.length, 1)
      assert.equal(attempt.status, 'finished')
    } catch (error) {
      error.message += `\n${await explain()}`
      throw error
    } finally {
      await exam.context.close()
      await finishAttempt(env.room, exam)
    }
  })
})

describe('"重新登录" on the result page', () => {
  const cases = [
    { name: 'removes the handed-in workspace when the paper asks for it', isDelete: '0', removed: true },
    { name: 'keeps the workspace when the paper does not ask for it', isDelete: '1', removed: false },
    { name: 'keeps the workspace whose upload is not on record', isDelete: '0', forgetUpload: true, removed: false },
  ]
  for (const { name, isDelete, forgetUpload = false, removed } of cases) {
    it(name, async () => {
      clearLogs()
      const exam = await readyExamPage(env)
      const { page, lines, attempt, root, explain } = exam
      try {
        const box = await openCodeBox(page, lines)
        await enterCode(box, await submitCodeOf(page))
        await waitForResultPage(page, lines)
        await waitOrExplain(page.locator('[data-testid="result-card"]'), lines, 60_000)
        assert.equal(attempt.archives.length, 1, 'the upload was confirmed before the result page')
        // The paper parameters live in the exam store's memory; set those of the paper here.
        await page.evaluate(
          ({ params, forget }) => {
            const pinia = document.querySelector('#app').__vue_app__.config.globalProperties.$pinia
            pinia._s.get('exam').setButtonEnable(params)
            if (forget) localStorage.removeItem('handedInWorkspace')
          },
          { params: { ...exam.seeded.bundle.educationPaperParam, isDelete }, forget: forgetUpload },
        )
        assert.equal(await exists(onDisk(env.room, root)), true)

        await page.getByRole('button', { name: '重新登录' }).click()
        const confirm = page.locator('.el-message-box', { hasText: '确定要重新登录吗?' })
        await waitOrExplain(confirm, lines)
        await confirm.getByRole('button', { name: '确定' }).click()
        await until(() => new URL(page.url()).pathname === '/login', 'the sign-in page', explain)

        assert.equal(await exists(onDisk(env.room, root)), !removed)
        const removals = (await diskTrace(page)).filter(
          (entry) => entry.path === root && entry.command === 'fs|remove' && entry.phase === 'start',
        )
        assert.equal(removals.length, removed ? 1 : 0, 'the workspace root is removed once, or never')
        assert.equal(attempt.archives.length, 1)
      } catch (error) {
        error.message += `\n${await explain()}`
        throw error
      } finally {
        await exam.context.close()
        await finishAttempt(env.room, exam)
      }
    })
  }
})

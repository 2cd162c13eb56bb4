// The exam page as a student walks through it: choices reach the judge with the attempt's
// temporary id, and every change of question rewrites the keys the simulated windows read.

import assert from 'node:assert/strict'
import { describe, it } from 'node:test'

import { useExamRoomSuite } from '../support/examRoomSuite.mjs'

import { examStorage, openExamPage, signInWithPaper, waitOrExplain } from './support/seedExam.mjs'

const env = useExamRoomSuite()

const contextKeys = (page) =>
  page.evaluate(() =>
    ['currentQuestionId', 'currentFilePath', 'currentQuestionQuNum'].map((key) => localStorage.getItem(key)),
  )

function judgeBodies(path) {
  return env.room.judge.log.find(path, 'POST').map((entry) => JSON.parse(Buffer.from(entry.body).toString('utf8')))
}

async function until(check, what) {
  for (let attempt = 0; attempt < 100; attempt++) {
    const value = await check()
    if (value) return value
    await new Promise((resolve) => setTimeout(resolve, 100))
  }
  throw new Error(`timed out waiting for ${what}`)
}

describe('walking through the paper of T101', () => {
  it('answers choices, switches questions and keeps the question keys current', async () => {
    const seeded = await signInWithPaper(env.room)
    const { context, page, lines } = await openExamPage(env.browser, env.front, env.room, examStorage(env.room, seeded))
    try {
      const questions = seeded.bundle.examQuestionList
      const first = questions[0]
      await waitOrExplain(page.locator(`[data-answer-id="${first.answerList[1].answerId}"]`), lines)
      // The materials are in place once "交卷" is enabled.
      await waitOrExplain(page.locator('[data-testid="submit"]:not([disabled])'), lines, 60_000)
      const [, root] = await contextKeys(page)
      assert.match(root, /^D:\\KSWJ\\2024001\\\d{6}$/)
      assert.deepEqual(await contextKeys(page), [first.quId, root, first.quNum])

      await page.locator(`[data-answer-id="${first.answerList[1].answerId}"]`).click()
      const choice = await until(() => judgeBodies('/exam/auto/judgementForChoiceToJson')[0], 'the choice')
      assert.deepEqual(choice, {
        filePath: root,
        paperId: seeded.bundle.paperId,
        stuId: String(seeded.permissionInfo.user.id),
        questionId: first.quId,
        choiceAnswerId: first.answerList[1].answerId,
        temporaryId: '0123456789abcdef',
      })
      const opened = await until(() => judgeBodies('/exam/auto/judgementForButtonToJson')[0], 'the mark')
      assert.equal(opened.choiceAnswerId, first.quId)
      assert.equal(await page.locator('[data-testid="answered-count"]').textContent(), '1')

      await page.keyboard.press('F2')
      const second = questions[1]
      assert.deepEqual(await contextKeys(page), [second.quId, root, second.quNum])
      await page.keyboard.press('F3')
      assert.equal(await page.locator('[data-testid="mark-count"]').textContent(), '1')

      // A section button of an operation question: "文字" carries its subject name.
      const word = questions.find((question) => question.subjectName === '文字')
      await page.locator(`[data-question-id="${word.quId}"]`).click()
      assert.deepEqual(await contextKeys(page), [word.quId, root, word.quNum])
      assert.equal((await page.locator(`[data-question-id="${word.quId}"]`).textContent()).trim(), '文字')
      const hint = await page.locator('.question-area__hint').textContent()
      assert.ok(hint.includes(`当前试题文件夹为'${root}\\文字\\${word.quNum}'`), hint)

      // Back to the first question: its stored choice shows again.
      await page.locator(`[data-question-id="${first.quId}"]`).click()
      assert.equal(await page.locator(`[data-answer-id="${first.answerList[1].answerId}"] input`).isChecked(), true)
      await page.keyboard.press('F1')
      assert.deepEqual((await contextKeys(page))[0], first.quId, 'previous on the first question stays')
    } finally {
      await context.close()
    }
  })
})

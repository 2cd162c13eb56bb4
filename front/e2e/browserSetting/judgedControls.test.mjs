// The judged controls of "隐私、搜索和服务" in a real browser, posting to the exam room's judge:
// start states, the posts of each change, a refusal while another question is current, and a
// judge failure that is shown and recorded again on the next change.

import assert from 'node:assert/strict'
import { after, before, beforeEach, describe, it } from 'node:test'

import {
  EDGE_POST_PATH,
  EDGE_SUBJECT,
  SCREENSHOT_DIR,
  TEMPORARY_ID,
  WORKSPACE,
  edgePosts,
  postedPairs,
  startBrowserSettingRig,
  until,
} from './browserWindow.mjs'

let rig

before(async () => {
  rig = await startBrowserSettingRig()
})
after(async () => {
  await rig?.stop()
})
beforeEach(() => {
  rig.room.judge.log.clear()
  rig.room.judge.faults.clear()
})

const row = (page, title) => page.locator(`.common-line[data-title="${title}"]`)
const toggleOf = (page, title) => row(page, title).locator('.el-switch')
const switchState = (page, title) => row(page, title).locator('input[role="switch"]').getAttribute('aria-checked')
const chosenLevel = (page) => page.locator('.tracking-frame .level-card[aria-checked="true"]').getAttribute('data-level')
const trackingMask = (page) => page.locator('[data-mask="tracking"]')
const PROTECTION = '跟踪防护'
const IN_PRIVATE = '浏览 InPrivate 时始终使用“严格”跟踪防护'

async function openSecurityTab(overrides) {
  const opened = await rig.openWindow(overrides)
  await opened.page.click('[data-tab="security"]')
  await toggleOf(opened.page, PROTECTION).waitFor()
  return opened
}

async function postsReach(count) {
  await until(() => edgePosts(rig.room).length >= count, `${count} answer posts`)
  assert.equal(edgePosts(rig.room).length, count)
}

/** What the judge keeps for the browser question: its last value per key. */
async function recordedAnswers() {
  const records = await rig.room.judge.store.dummiesUnder(WORKSPACE, rig.studentId, rig.paperId)
  const record = records.find((entry) => entry.questionId === rig.edgeQuestion.quId)
  return record?.answers ?? {}
}

describe('the judged tracking-protection controls', () => {
  it('start as the judge expects and post every change at once, to the current question', async () => {
    const { context, page } = await openSecurityTab()
    try {
      assert.equal(await switchState(page, PROTECTION), 'false')
      assert.equal(await trackingMask(page).count(), 0, 'the frame starts usable')
      assert.equal(await chosenLevel(page), 'basic')
      assert.equal(await switchState(page, IN_PRIVATE), 'false')
      await page.screenshot({ path: `${SCREENSHOT_DIR}security-start.png` })
      assert.deepEqual(edgePosts(rig.room), [], 'nothing is posted at start')

      await toggleOf(page, PROTECTION).click()
      await postsReach(1)
      assert.equal(await trackingMask(page).count(), 0)
      await toggleOf(page, PROTECTION).click()
      await postsReach(2)
      assert.equal(await trackingMask(page).count(), 1, 'switching off masks the cards and rows')
      await page.screenshot({ path: `${SCREENSHOT_DIR}security-masked.png` })

      await toggleOf(page, PROTECTION).click()
      await postsReach(3)
      await page.click('.tracking-frame [data-level="balance"]')
      await postsReach(4)
      await page.click('.tracking-frame [data-level="balance"]')
      await postsReach(5)
      await page.click('.tracking-frame [data-level="strict"]')
      await postsReach(6)
      await toggleOf(page, IN_PRIVATE).click()
      await postsReach(7)
      assert.equal(await chosenLevel(page), 'strict')

      assert.deepEqual(postedPairs(rig.room), [
        ['maskDisplay', 'true'],
        ['maskDisplay', 'false'],
        ['maskDisplay', 'true'],
        ['protectionLevel', 'balance'],
        ['protectionLevel', 'balance'],
        ['protectionLevel', 'strict'],
        ['inPrivateSwitch', 'true'],
      ])
      for (const body of edgePosts(rig.room)) {
        assert.deepEqual(
          { ...body, edgeAnswerKeys: undefined, edgeAnswerValues: undefined },
          {
            stuId: rig.studentId,
            paperId: rig.paperId,
            filePath: `${WORKSPACE}\\${EDGE_SUBJECT}\\${rig.edgeQuestion.quNum}`,
            questionId: rig.edgeQuestion.quId,
            schoolName: '星河职业学校',
            temporaryId: TEMPORARY_ID,
            edgeAnswerKeys: undefined,
            edgeAnswerValues: undefined,
          },
        )
      }
      assert.deepEqual(await recordedAnswers(), {
        maskDisplay: 'true',
        protectionLevel: 'strict',
        inPrivateSwitch: 'true',
      })
      assert.equal(await page.locator('.answer-alert').count(), 0)
    } finally {
      await context.close()
    }
  })

  it('keeps what the student set across a sub-page and another tab', async () => {
    const { context, page } = await openSecurityTab()
    try {
      await toggleOf(page, PROTECTION).click()
      await page.click('.tracking-frame [data-level="strict"]')
      await postsReach(2)
      await row(page, '例外').locator('button').click()
      assert.equal(await page.locator('.sub-page__parent').textContent(), '隐私、搜索和服务')
      assert.equal(await page.locator('.sub-page__child').textContent(), '跟踪防护例外')
      assert.equal(
        await page.locator('.sub-page__parent').evaluate((node) => getComputedStyle(node).color),
        'rgb(0, 114, 201)',
      )
      await page.screenshot({ path: `${SCREENSHOT_DIR}sub-exception.png` })
      await page.click('.sub-page__back')
      assert.equal(await switchState(page, PROTECTION), 'true')
      await page.click('[data-tab="outlook"]')
      await page.click('[data-tab="security"]')
      assert.equal(await switchState(page, PROTECTION), 'true')
      assert.equal(await chosenLevel(page), 'strict')
      assert.equal(edgePosts(rig.room).length, 2, 'moving around posts nothing')
    } finally {
      await context.close()
    }
  })

  it('posts nothing while the main window shows a question of another subject, then catches up', async () => {
    const mail = rig.questionOf('邮箱')
    const { context, page } = await openSecurityTab({
      currentQuestionId: mail.quId,
      currentQuestionQuNum: mail.quNum,
    })
    try {
      await toggleOf(page, PROTECTION).click()
      const alert = page.locator('.answer-alert')
      await alert.waitFor()
      assert.match(await alert.textContent(), /当前题目不是“windows网络设置”题.*请回到主窗口/)
      await page.locator('.edge-answer-message').first().waitFor()
      await page.screenshot({ path: `${SCREENSHOT_DIR}security-wrong-question.png` })
      assert.deepEqual(edgePosts(rig.room), [], 'nothing reached the judge')

      // The student goes back to the browser question in the main window.
      await page.evaluate(
        ([id, num]) => {
          localStorage.setItem('currentQuestionId', id)
          localStorage.setItem('currentQuestionQuNum', num)
        },
        [rig.edgeQuestion.quId, rig.edgeQuestion.quNum],
      )
      await page.click('.tracking-frame [data-level="strict"]')
      await postsReach(2)
      assert.deepEqual(
        postedPairs(rig.room).sort(([a], [b]) => a.localeCompare(b)),
        [
          ['maskDisplay', 'true'],
          ['protectionLevel', 'strict'],
        ],
      )
      await alert.waitFor({ state: 'detached' })
      const answers = await recordedAnswers()
      assert.equal(answers.maskDisplay, 'true')
      assert.equal(answers.protectionLevel, 'strict')
    } finally {
      await context.close()
    }
  })

  it('shows a judge failure and records the control again on the next change', async () => {
    const { context, page } = await openSecurityTab()
    try {
      rig.room.judge.faults.add({
        path: EDGE_POST_PATH,
        method: 'POST',
        action: { kind: 'status', status: 500 },
        times: 1,
      })
      await page.click('.tracking-frame [data-level="balance"]')
      const alert = page.locator('.answer-alert')
      await alert.waitFor()
      assert.match(await alert.textContent(), /作答未能记录到本机评分服务/)
      await page.screenshot({ path: `${SCREENSHOT_DIR}security-judge-failure.png` })
      assert.equal(edgePosts(rig.room).length, 1)
      assert.equal(await chosenLevel(page), 'balance', 'the page goes on')

      await toggleOf(page, IN_PRIVATE).click()
      await postsReach(3)
      assert.deepEqual(
        postedPairs(rig.room)
          .slice(1)
          .sort(([a], [b]) => a.localeCompare(b)),
        [
          ['inPrivateSwitch', 'true'],
          ['protectionLevel', 'balance'],
        ],
      )
      await alert.waitFor({ state: 'detached' })
      const answers = await recordedAnswers()
      assert.equal(answers.protectionLevel, 'balance')
      assert.equal(answers.inPrivateSwitch, 'true')
    } finally {
      await context.close()
    }
  })
})

// The home page, the self-training modes and the task lists in a real browser, against the
// exam-room doubles: the student picks a card, a task and a paper, and the paper lands in the
// exam store before its entry page opens.

import assert from 'node:assert/strict'
import { describe, it } from 'node:test'

import { useExamRoomSuite } from '../support/examRoomSuite.mjs'
import { PAGE_WAIT_MS, ROOM_PORTS, hostCalls, lastToast, openSignedIn, storageOf, waitFor } from './signedInHome.mjs'

const suite = useExamRoomSuite({ ports: ROOM_PORTS })

const cardNames = (page) => page.locator('.home-card__name').allTextContents()
const cardIcons = (page) =>
  page.locator('.home-card use').evaluateAll((uses) => uses.map((use) => use.getAttribute('href')))

async function openCard(page, name) {
  await page.locator('.home-card', { hasText: name }).dblclick()
}

async function waitForPath(page, path) {
  await page.waitForURL((url) => url.pathname === path, { timeout: PAGE_WAIT_MS })
}

describe('the home page', () => {
  it('shows the cards of the server menu with their sprite icons', async () => {
    const { context, page, lines } = await openSignedIn(suite, '/index')
    await waitFor(page, lines, '.home-card')
    assert.deepEqual(await cardNames(page), ['自主训练', '正式考试', '练习任务', '冲刺任务', '错题集'])
    assert.deepEqual(await cardIcons(page), [
      '#icon-zizhuxunlian',
      '#icon-kaoshi',
      '#icon-lianximoshi',
      '#icon-chongcixunlian',
      '#icon-cuotiji',
    ])
    const symbols = await page.evaluate(() =>
      ['icon-zizhuxunlian', 'icon-kaoshi', 'icon-lianximoshi', 'icon-chongcixunlian', 'icon-cuotiji'].map(
        (id) => document.getElementById(id)?.tagName,
      ),
    )
    assert.deepEqual(symbols, ['symbol', 'symbol', 'symbol', 'symbol', 'symbol'])
    assert.equal((await page.locator('.home-page__hint').textContent()).trim(), '提示：双击图标进入功能')
    await context.close()
  })

  it('answers a menu the client does not know with its error icon and "功能未开放"', async () => {
    const { context, page, lines } = await openSignedIn(suite, '/index', {
      beforeGoto: (page) =>
        page.route('**/admin-api/system/auth/get-permission-info', async (route) => {
          const response = await route.fetch()
          const envelope = await response.json()
          const home = envelope.data.menus[0]
          home.children.push({ ...home.children[0], id: 6001, name: '直播课堂' })
          await route.fulfill({ response, json: envelope })
        }),
    })
    await waitFor(page, lines, '.home-card[data-menu-id="6001"]')
    assert.equal(await page.locator('.home-card[data-menu-id="6001"] use').getAttribute('href'), '#icon-error')
    await openCard(page, '直播课堂')
    assert.equal(await lastToast(page, '功能未开放'), '功能未开放')
    assert.equal(new URL(page.url()).pathname, '/index')
    await context.close()
  })
})

describe('the task lists', () => {
  it('enters the only paper of a formal exam task through the information entry', async () => {
    const { context, page, lines } = await openSignedIn(suite, '/index')
    await waitFor(page, lines, '.home-card')
    await openCard(page, '正式考试')
    await waitForPath(page, '/selfTraining/trainingList')
    assert.equal((await page.locator('.task-list__heading').textContent()).trim(), '请选择考试任务')
    const row = page.locator('[data-test="task-table"] .el-table__row', { hasText: '计算机应用基础期末考试' })
    await row.waitFor({ timeout: PAGE_WAIT_MS })
    assert.match(await row.textContent(), /待考/)
    assert.equal((await page.locator('[data-test="task-main"]').textContent()).trim(), '进入考试')

    await row.dblclick()
    await waitForPath(page, '/examPaper/infoEnter')
    const stored = await storageOf(page, ['setExamId', 'selectedPaper', 'examQuestionList', 'stuInfoPaper', 'buttonEnable', 'examTime'])
    assert.equal(stored.setExamId, 'T101')
    assert.equal(stored.selectedPaper, 'P201')
    assert.ok(JSON.parse(stored.examQuestionList).length > 0)
    assert.equal(JSON.parse(stored.stuInfoPaper).userName, '2024001')
    assert.ok(JSON.parse(stored.buttonEnable))
    assert.ok(JSON.parse(stored.examTime).startTime)
    await page.waitForFunction(() => window.__KESTROVA_SHIM__.callsOf('window|set_fullscreen').length > 0)
    assert.deepEqual(await hostCalls(page, 'window|set_fullscreen'), [{ label: 'home', value: true }])
    const served = suite.room.server.log.find('/admin-api/exam/task/getPaperBytaskId')
    assert.equal(served.at(-1).rawQuery, 'taskId=T101')
    await context.close()
  })

  it('lets the student choose among several papers, loading the first at once, sanitised', async () => {
    const { context, page, lines } = await openSignedIn(suite, '/index', {
      beforeGoto: (page) =>
        page.route('**/admin-api/exam/qu/getPaper?*', async (route) => {
          const response = await route.fetch()
          const envelope = await response.json()
          const choice = envelope.data.examQuestionList.find((q) => q.subjectName === '选择题')
          choice.answerList[0].content = '<img src="x" onerror="window.__previewHit = 1">恶意选项'
          await route.fulfill({ response, json: envelope })
        }),
    })
    await waitFor(page, lines, '.home-card')
    await openCard(page, '练习任务')
    await waitForPath(page, '/selfTraining/trainingList')
    assert.equal((await page.locator('.task-list__heading').textContent()).trim(), '请选择训练任务')
    const row = page.locator('[data-test="task-table"] .el-table__row', { hasText: '办公软件综合练习' })
    await row.waitFor({ timeout: PAGE_WAIT_MS })
    await row.dblclick()

    await waitFor(page, lines, '[data-test="paper-table"] .el-table__row')
    assert.equal((await page.locator('.task-list__heading').textContent()).trim(), '选择试卷')
    assert.equal((await page.locator('[data-test="task-main"]').textContent()).trim(), '确定')
    await page.locator('[data-test="paper-preview"]', { hasText: '恶意选项' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await page.locator('[data-test="paper-table"] .el-table__row.current-row').count(), 1)
    const preview = await page.locator('[data-test="paper-preview"]').innerHTML()
    assert.doesNotMatch(preview, /onerror/)
    assert.equal(await page.evaluate(() => window.__previewHit), undefined)
    assert.deepEqual(await storageOf(page, ['setExamId', 'selectedPaper']), { setExamId: 'T102', selectedPaper: 'P202' })

    // The second paper replaces the first in the store.
    await page.locator('[data-test="paper-table"] .el-table__row').nth(1).click()
    await page.waitForFunction(() => localStorage.getItem('selectedPaper') === 'P203')

    await page.locator('[data-test="task-main"]').click()
    const confirmBox = page.locator('.practice-confirm', { hasText: '确定开始任务吗？' })
    await confirmBox.waitFor({ timeout: PAGE_WAIT_MS })
    const okColour = await confirmBox.locator('.practice-confirm__ok').evaluate((b) => getComputedStyle(b).backgroundColor)
    const cancelColour = await confirmBox.locator('.practice-confirm__cancel').evaluate((b) => getComputedStyle(b).backgroundColor)
    assert.equal(okColour, 'rgb(103, 194, 58)')
    assert.equal(cancelColour, 'rgb(245, 108, 108)')
    await confirmBox.locator('.practice-confirm__ok').click()
    await waitForPath(page, '/examPaper/infoEnter')
    assert.equal((await storageOf(page, ['selectedPaper'])).selectedPaper, 'P203')
    await context.close()
  })

  it('"返回" from the paper chooser shows the tasks again, and from the tasks leads home', async () => {
    const { context, page, lines } = await openSignedIn(suite, '/index')
    await waitFor(page, lines, '.home-card')
    await openCard(page, '练习任务')
    const row = page.locator('[data-test="task-table"] .el-table__row', { hasText: '办公软件综合练习' })
    await row.waitFor({ timeout: PAGE_WAIT_MS })
    await row.dblclick()
    await waitFor(page, lines, '[data-test="paper-table"] .el-table__row')
    await page.locator('[data-test="task-back"]').click()
    await row.waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('[data-test="task-back"]').click()
    await waitForPath(page, '/index')
    await context.close()
  })

  it('a self-training mode draws its paper and opens the paper information', async () => {
    const { context, page, lines } = await openSignedIn(suite, '/index')
    await waitFor(page, lines, '.home-card')
    await openCard(page, '自主训练')
    await waitForPath(page, '/selfTraining')
    await waitFor(page, lines, '.training-card')
    assert.deepEqual(
      (await page.locator('.training-card__name').allTextContents()).map((name) => name.trim()),
      ['高考模式', '随机模式', '模块分类', 'AI智能组卷'],
    )
    assert.deepEqual(
      await page.locator('.training-card use').evaluateAll((uses) => uses.map((use) => use.getAttribute('href'))),
      ['#icon-gaokao', '#icon-suiji', '#icon-bankuaifenlei', '#icon-AIzhineng'],
    )
    await page.locator('.training-card', { hasText: '高考模式' }).dblclick()
    await waitForPath(page, '/selfTraining/trainingList')
    assert.equal((await storageOf(page, ['examMode'])).examMode, '2')
    assert.equal((await page.locator('.task-list__heading').textContent()).trim(), '高考模式')
    const row = page.locator('[data-test="task-table"] .el-table__row', { hasText: '高考模拟（信息技术）' })
    await row.waitFor({ timeout: PAGE_WAIT_MS })
    await row.dblclick()
    await waitForPath(page, '/examPaper/paperInfo')
    assert.deepEqual(await storageOf(page, ['setExamId', 'selectedPaper']), { setExamId: 'T104', selectedPaper: 'P205' })
    assert.equal(suite.room.server.log.find('/admin-api/exam/paper/stuInfoPaper').at(-1).rawQuery, 'taskid=T104')
    await context.close()
  })
})

describe('the sprint and error pages', () => {
  it('the sprint card of the server menu asks before it opens the information entry', async () => {
    const { context, page, lines } = await openSignedIn(suite, '/student/sprint-task')
    await waitFor(page, lines, '[data-test="sprint-start"]')
    assert.equal((await page.locator('.sprint-card__title').textContent()).trim(), '开始冲刺训练')
    await page.locator('[data-test="sprint-start"]').click()
    const box = page.locator('.practice-confirm', { hasText: '是否开始冲刺训练？' })
    await box.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal((await box.locator('.el-message-box__title').textContent()).trim(), '提示')
    assert.equal((await box.locator('.practice-confirm__cancel').textContent()).trim(), '取消')
    await box.locator('.practice-confirm__ok', { hasText: '开始' }).click()
    await waitForPath(page, '/examPaper/infoEnter')
    await context.close()
  })

  it('an unknown address shows the not-found page, whose button leads home', async () => {
    const { context, page, lines } = await openSignedIn(suite, '/no-such-page')
    await waitFor(page, lines, '.error-panel')
    assert.equal(await page.locator('.error-panel').getAttribute('data-error-type'), '404')
    assert.equal((await page.locator('.error-panel__message').textContent()).trim(), '抱歉，您访问的页面不存在。')
    assert.equal(await page.locator('.error-panel use').getAttribute('href'), '#icon-404')
    await page.locator('[data-test="error-home"]').click()
    await waitForPath(page, '/index')
    await context.close()
  })
})

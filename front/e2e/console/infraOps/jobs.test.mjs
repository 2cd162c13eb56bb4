// Scheduled jobs against the exam room: starting and pausing, running once, the detail with its
// next run times, the run log of one job, and the cron editor inside the job form.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import {
  action,
  chooseOption,
  confirmBox,
  formDialog,
  formField,
  logMark,
  nextRequest,
  rowAction,
  rowWith,
  tableRows,
  toast,
  waitForList,
  waitForLoaded,
} from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

async function openJobs() {
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, '/infra/job')
  await nextRequest(suite.room, 'GET', '/infra/job/page', mark)
  await waitForList(opened.page, opened.lines)
  return opened
}

/** Picks `command` in the row's " 更多" drop-down. */
async function more(page, row, command) {
  await rowAction(row, 'more').click()
  await page.locator(`.el-dropdown-menu:visible [data-command="${command}"]`).click()
}

test('a stopped job is started after "确认要开启…", a running one paused after "确认要关闭…"; each reloads the list', async () => {
  const { context, page, lines } = await openJobs()
  try {
    await shoot(page, 'infra-job')
    // [job name, its id, link, word of the confirm box, status sent]
    const CASES = [
      ['课程资源备份', '7', '开启', '开启', '1'],
      ['实训报告提醒', '12', '暂停', '关闭', '2'],
    ]
    for (const [name, id, link, word, status] of CASES) {
      const row = rowWith(page, name)
      const button = rowAction(row, 'job-status')
      assert.equal((await button.textContent()).trim(), link)
      const mark = logMark(suite.room)
      await button.click()
      const box = await confirmBox(page)
      assert.equal(box.title, '温馨提示')
      assert.equal(box.text, `确认要${word}定时任务编号为"${id}"的数据项?`)
      await box.press('确定')
      const sent = await nextRequest(suite.room, 'PUT', '/infra/job/update-status', mark)
      assert.equal(sent.query.get('id'), id)
      assert.equal(sent.query.get('status'), status)
      await toast(page, `${word}成功`)
      await nextRequest(suite.room, 'GET', '/infra/job/page', sent.seq)
      await waitForLoaded(page, lines)
      await page.waitForFunction(
        ([rowName, wanted]) => {
          const cells = [...document.querySelectorAll('.crud-list .el-table__body tr.el-table__row')].find((tr) => tr.textContent.includes(rowName))
          return cells?.querySelector('[data-action="job-status"]')?.textContent.trim() === wanted
        },
        [name, link === '开启' ? '暂停' : '开启'],
        { timeout: PAGE_WAIT_MS },
      )
    }
  } finally {
    await context.close()
  }
})

test('执行一次 runs the job after asking; its run is listed in the job\'s 调度日志, opened by the job id', async () => {
  const { context, page, lines } = await openJobs()
  try {
    const row = rowWith(page, '招生数据同步')
    let mark = logMark(suite.room)
    await more(page, row, 'trigger')
    const box = await confirmBox(page)
    assert.equal(box.text, '确认要立即执行一次招生数据同步?')
    await box.press('确定')
    const triggered = await nextRequest(suite.room, 'PUT', '/infra/job/trigger', mark)
    assert.equal(triggered.query.get('id'), '10')
    await toast(page, '执行成功')
    await waitForLoaded(page, lines)

    mark = logMark(suite.room)
    await more(page, row, 'log')
    const logs = await nextRequest(suite.room, 'GET', '/infra/job-log/page', mark)
    assert.equal(logs.query.get('jobId'), '10')
    await page.waitForURL(/\/job\/job-log\?id=10/, { timeout: PAGE_WAIT_MS })
    await waitForList(page, lines)
    assert.equal(await tableRows(page).count(), 1)
    const run = rowWith(page, 'admissionSyncJob')
    assert.match(await run.textContent(), /12 毫秒/)
    await shoot(page, 'infra-job-log')

    // The run's detail, read from the server.
    mark = logMark(suite.room)
    await rowAction(run, 'detail').click()
    await nextRequest(suite.room, 'GET', '/infra/job-log/get', mark)
    const detail = page.locator('[data-job-log-detail]')
    await detail.locator('td', { hasText: '执行成功' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.match(await detail.textContent(), /执行时长\s*12 毫秒/)

    // Reset keeps the job the page was opened for.
    await page.keyboard.press('Escape')
    mark = logMark(suite.room)
    await action(page, 'reset').click()
    const reset = await nextRequest(suite.room, 'GET', '/infra/job-log/page', mark)
    assert.equal(reset.query.get('jobId'), '10')
  } finally {
    await context.close()
  }
})

test('执行日志 lists the runs of every job', async () => {
  const { context, page, lines } = await openJobs()
  try {
    const mark = logMark(suite.room)
    await action(page, 'job-logs').click()
    const logs = await nextRequest(suite.room, 'GET', '/infra/job-log/page', mark)
    assert.equal(logs.query.get('jobId'), null)
    await waitForList(page, lines)
    assert.equal(await tableRows(page).count(), 10)
  } finally {
    await context.close()
  }
})

test('任务详细 shows the job and its next five run times in order', async () => {
  const { context, page } = await openJobs()
  try {
    const row = rowWith(page, '月末学分统计')
    const mark = logMark(suite.room)
    await more(page, row, 'detail')
    await nextRequest(suite.room, 'GET', '/infra/job/get_next_times', mark)
    const detail = page.locator('[data-job-detail]')
    const items = detail.locator('[data-next-times] .el-timeline-item')
    await items.nth(4).waitFor({ timeout: PAGE_WAIT_MS })
    const text = await detail.textContent()
    assert.match(text, /0 0 0 L \* \?/)
    assert.match(text, /重试间隔\s*1000 毫秒/)
    assert.match(text, /监控超时时间\s*未开启/)
    const times = await items.locator('.el-timeline-item__timestamp').allTextContents()
    assert.equal(times.length, 5)
    for (const time of times) assert.match(time.trim(), /^\d{4}-\d{2}-\d{2} 00:00:00$/)
    assert.deepEqual([...times].sort(), times)
    assert.equal((await items.first().locator('.el-timeline-item__content').textContent()).trim(), '第 1 次')
    await shoot(page, 'infra-job-detail')
  } finally {
    await context.close()
  }
})

test('the cron editor: a preset is written at once, "自定义" rebuilds the typed expression and opens again when chosen again', async () => {
  const { context, page } = await openJobs()
  try {
    await action(page, 'create').click()
    const dialog = formDialog(page)
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    const field = formField(page, 'cronExpression')
    const input = field.locator('input[data-crontab-input]')
    const select = field.locator('[data-crontab-select]')

    await chooseOption(page, select, '每月最后一天零点')
    await page.waitForFunction((element) => element.value === '0 0 0 L * ?', await input.elementHandle(), { timeout: PAGE_WAIT_MS })

    await input.fill('0 0 0 * * 6L 2030/2')
    await chooseOption(page, select, '自定义')
    const generator = page.locator('.console-dialog', { hasText: 'cron规则生成器' })
    await generator.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal((await generator.locator('[data-cron-field="week"] [data-cron-text]').textContent()).trim(), '6L')
    assert.equal((await generator.locator('[data-cron-field="day"] [data-cron-text]').textContent()).trim(), '?')
    assert.equal((await generator.locator('[data-cron-field="year"] [data-cron-text]').textContent()).trim(), '2030/2')
    await shoot(page, 'infra-job-crontab')

    // The week's interval starts at the first week.
    await generator.locator('[data-cron-field="week"] [data-cron-type="2"]').click()
    assert.equal((await generator.locator('[data-cron-field="week"] [data-cron-text]').textContent()).trim(), '2#1')
    await generator.locator('[data-cron-field="week"] [data-cron-type="4"]').click()
    await generator.locator('[data-action="cron-confirm"]').click()
    await generator.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    assert.equal(await input.inputValue(), '0 0 0 ? * 6L 2030/2')

    await chooseOption(page, select, '自定义')
    await generator.waitFor({ timeout: PAGE_WAIT_MS })
    await generator.locator('[data-action="cron-cancel"]').click()
    await generator.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })

    await input.fill('0 0 12')
    await chooseOption(page, select, '自定义')
    await toast(page, 'cron表达式错误，已转换为默认表达式')
    await generator.waitFor({ timeout: PAGE_WAIT_MS })
    await generator.locator('[data-action="cron-confirm"]').click()
    await generator.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    assert.equal(await input.inputValue(), '* * * * * ?')
  } finally {
    await context.close()
  }
})

test('the exam room refuses an invalid expression and the form stays open with it', async () => {
  const { context, page } = await openJobs()
  try {
    await action(page, 'create').click()
    const dialog = formDialog(page)
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    const values = { name: '错误表达式任务', handlerName: 'badCronJob', cronExpression: '0 0 25 * * ?', retryCount: '0', retryInterval: '0' }
    for (const [name, text] of Object.entries(values)) await formField(page, name).locator('input').first().fill(text)
    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    await nextRequest(suite.room, 'POST', '/infra/job/create', mark)
    await page.locator('.el-notification, .el-message', { hasText: 'CRON 表达式不正确' }).first().waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await dialog.isVisible(), true)
    assert.equal(await formField(page, 'cronExpression').locator('input').first().inputValue(), '0 0 25 * * ?')
  } finally {
    await context.close()
  }
})

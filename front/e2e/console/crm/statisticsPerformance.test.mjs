// The CRM performance page against the exam room, as the teacher with the page's clock fixed: this
// year asked by default, each tab loaded when first shown, the lines and both rates checked against
// the room's months ("NULL" where the month compared with had nothing), the table on its side, and
// another year picked.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { CONSOLE_TEACHER, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { logMark, nextRequest, requestsTo } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'
import { chartOf, openTab, queryOf, roomAnswer, tableTexts, startClockAt } from './statisticsBoards.mjs'

const suite = useConsoleSuite()

// Wednesday 17 June 2026, 10:00.
const NOW = new Date(2026, 5, 17, 10, 0, 0)
const fixClock = (page) => startClockAt(page, NOW)
const PATH = '/crm/statistics-performance'

const growth = (current, previous) => (previous === 0 ? 'NULL' : Math.round(((current - previous) * 10000) / previous) / 100)
const rateText = (rate) => (rate === 'NULL' ? rate : rate.toFixed(2))

const TABS = [
  { label: '员工合同数量统计', path: 'get-contract-count-performance', word: '合同数量', unit: '（个）', cell: String },
  { label: '员工合同金额统计', path: 'get-contract-price-performance', word: '合同金额', unit: '（元）', cell: (n) => n.toFixed(2) },
  { label: '员工回款金额统计', path: 'get-receivable-price-performance', word: '回款金额', unit: '（元）', cell: (n) => n.toFixed(2) },
]

test('the performance page asks for this year, draws each tab\'s months with their rates and turns the table on its side', async () => {
  const mark = logMark(suite.room)
  const { context, page } = await openConsoleRoute(suite, '/crm/statistics/performance', { account: CONSOLE_TEACHER, beforeGoto: fixClock })
  try {
    const first = await nextRequest(suite.room, 'GET', `${PATH}/${TABS[0].path}`, mark)
    assert.deepEqual(queryOf(first), { 'times[0]': '2026-01-01 00:00:00', 'times[1]': '2026-12-31 23:59:59', deptId: '103' })
    for (const later of TABS.slice(1)) assert.equal(requestsTo(suite.room, 'GET', `${PATH}/${later.path}`, mark).length, 0, later.path)

    for (const [index, tab] of TABS.entries()) {
      const opened = logMark(suite.room)
      if (index > 0) await openTab(page, tab.label)
      const request = index === 0 ? first : await nextRequest(suite.room, 'GET', `${PATH}/${tab.path}`, opened)
      const months = await roomAnswer(suite.room, CONSOLE_TEACHER, `${PATH}/${tab.path}`, request)
      const monthOnMonth = months.map((m) => growth(m.currentMonthCount, m.lastMonthCount))
      const yearOnYear = months.map((m) => growth(m.currentMonthCount, m.lastYearCount))
      assert.ok(monthOnMonth.includes('NULL'), 'a month with nothing the month before')
      const chart = await chartOf(page, `[data-chart="${tab.label}"]`,
        [`当月${tab.word}${tab.unit}`, `上月${tab.word}${tab.unit}`, `去年同月${tab.word}${tab.unit}`, '环比增长率（%）', '同比增长率（%）'],
        [months.map((m) => m.currentMonthCount), months.map((m) => m.lastMonthCount), months.map((m) => m.lastYearCount), monthOnMonth, yearOnYear])
      assert.deepEqual(chart.xAxis[0].data, months.map((m) => m.time))
      assert.equal(chart.image, tab.label)
      assert.equal(chart.yAxis[0].name, tab.unit === '（个）' ? '数量（个）' : '金额（元）')

      const table = page.locator(`.crm-statistics-tabs .el-tab-pane:not([style*="display: none"]) [data-table="业绩"]`)
      await table.waitFor({ timeout: PAGE_WAIT_MS })
      const headers = await table.locator('.el-table__header th').allTextContents()
      assert.deepEqual(headers.map((h) => h.trim()), ['日期', ...months.map((m) => m.time)])
      const texts = await tableTexts(page, '业绩', index)
      assert.deepEqual(texts, [
        [`当月${tab.word}统计${tab.unit}`, ...months.map((m) => tab.cell(m.currentMonthCount))],
        [`上月${tab.word}统计${tab.unit}`, ...months.map((m) => tab.cell(m.lastMonthCount))],
        [`去年当月${tab.word}统计${tab.unit}`, ...months.map((m) => tab.cell(m.lastYearCount))],
        ['环比增长率（%）', ...monthOnMonth.map(rateText)],
        ['同比增长率（%）', ...yearOnYear.map(rateText)],
      ])
      if (index === 0) await shoot(page, 'crm-statistics-performance')
    }

    // Another year: 查询 asks for the whole of it, for the tab shown only.
    const picked = logMark(suite.room)
    await page.locator('[data-field="year"] input').click()
    await page.locator('.el-year-table td', { hasText: '2025' }).click()
    await page.locator('[data-action="query"]').click()
    const again = await nextRequest(suite.room, 'GET', `${PATH}/${TABS[2].path}`, picked)
    assert.deepEqual([again.query.get('times[0]'), again.query.get('times[1]')], ['2025-01-01 00:00:00', '2025-12-31 23:59:59'])
    assert.equal(requestsTo(suite.room, 'GET', `${PATH}/${TABS[0].path}`, picked).length, 0)

    // 重置 goes back to this year and reloads the tab shown.
    const reset = logMark(suite.room)
    await page.locator('[data-action="reset"]').click()
    const fresh = await nextRequest(suite.room, 'GET', `${PATH}/${TABS[2].path}`, reset)
    assert.deepEqual(queryOf(fresh), queryOf(first))
    await page.waitForFunction(() => document.querySelector('[data-field="year"] input')?.value === '2026', null, { timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

// The CRM rankings against the exam room, as the teacher with the page's clock fixed: the default
// query without a person, each of the eight tabs loaded when first shown, its bars drawn from the
// room's list with the first rank at the top, and the table in the room's order.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { CONSOLE_TEACHER, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { logMark, nextRequest, requestsTo } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'
import { assertDefaultQuery, chartOf, defaultTimes, openTab, roomAnswer, tableTexts, startClockAt } from './statisticsBoards.mjs'

const suite = useConsoleSuite()

const NOW = new Date(2026, 5, 17, 10, 0, 0)
const fixClock = (page) => startClockAt(page, NOW)
const PATH = '/crm/statistics-rank'

const TABS = [
  ['合同金额排行', 'get-contract-price-rank', '签订人', '合同金额（元）'],
  ['回款金额排行', 'get-receivable-price-rank', '签订人', '回款金额（元）'],
  ['签约合同排行', 'get-contract-count-rank', '签订人', '签约合同数（个）'],
  ['产品销量排行', 'get-product-sales-rank', '员工', '产品销量'],
  ['新增客户数排行', 'get-customer-count-rank', '创建人', '新增客户数（个）'],
  ['新增联系人数排行', 'get-contacts-count-rank', '创建人', '新增联系人数（个）'],
  ['跟进次数排行', 'get-follow-count-rank', '员工', '跟进次数（次）'],
  ['跟进客户数排行', 'get-follow-customer-count-rank', '员工', '跟进客户数（个）'],
]

/** The names of the chart's categories from the top bar down. */
function topDown(page, selector) {
  return page.evaluate((selector) => {
    const root = document.querySelector(selector)
    const chart = [root, ...root.querySelectorAll('*')].find((el) => el.__echart).__echart
    const names = chart.getOption().yAxis[0].data
    return names.map((name) => [name, chart.convertToPixel({ yAxisIndex: 0 }, name)]).sort((a, b) => a[1] - b[1]).map(([name]) => name)
  }, selector)
}

test('each ranking draws the room\'s list with the first rank on top and lists it in the room\'s order', async () => {
  const mark = logMark(suite.room)
  const { context, page } = await openConsoleRoute(suite, '/crm/statistics/rank', { account: CONSOLE_TEACHER, beforeGoto: fixClock })
  try {
    const first = await nextRequest(suite.room, 'GET', `${PATH}/${TABS[0][1]}`, mark)
    assertDefaultQuery(first, { times: defaultTimes(NOW), deptId: 103 })
    for (const [, path] of TABS.slice(1)) assert.equal(requestsTo(suite.room, 'GET', `${PATH}/${path}`, mark).length, 0, path)
    // The rankings have no person to choose.
    await page.locator('[data-field="deptId"]').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await page.locator('[data-field="userId"]').isVisible(), false)

    for (const [index, [label, path, person, figure]] of TABS.entries()) {
      const opened = logMark(suite.room)
      if (index > 0) await openTab(page, label)
      const request = index === 0 ? first : await nextRequest(suite.room, 'GET', `${PATH}/${path}`, opened)
      const rows = await roomAnswer(suite.room, CONSOLE_TEACHER, `${PATH}/${path}`, request)
      assert.ok(rows.length > 1, path)
      const selector = `[data-chart="${label}"]`
      const chart = await chartOf(page, selector, [label], [[...rows].reverse().map((row) => row.count)])
      assert.deepEqual(chart.yAxis[0], { name: person, data: [...rows].reverse().map((row) => row.nickname) })
      assert.equal(chart.xAxis[0].name, figure)
      assert.equal(chart.image, label)
      assert.deepEqual(await topDown(page, selector), rows.map((row) => row.nickname))
      const figureText = (count) => (figure.endsWith('（元）') ? count.toFixed(2) : String(count))
      assert.deepEqual(await tableTexts(page, label), rows.map((row, i) => [String(i + 1), row.nickname, row.deptName, figureText(row.count)]))
      if (index === 0) await shoot(page, 'crm-statistics-rank')
    }
  } finally {
    await context.close()
  }
})

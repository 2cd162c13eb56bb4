// The CRM sales funnel against the exam room, as the teacher with the page's clock fixed: the
// default query, tabs that load when first shown and reload alone, the funnel in both views (a
// missing count as 0), the by-date charts checked against the room's answer, and the period's
// opportunities paged.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { consoleCall, CONSOLE_TEACHER, openConsoleRoute, PAGE_WAIT_MS, signInConsole, useConsoleSuite } from '../support/consoleSession.mjs'
import { failNext, logMark, nextRequest, requestsTo } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'
import { assertDefaultQuery, chartOf, defaultTimes, openTab, queryOf, roomAnswer, tableTexts, startClockAt } from './statisticsBoards.mjs'

const suite = useConsoleSuite()

// Tomorrow: the default range then ends with today, when the test adds its opportunities.
const NOW = new Date(Date.now() + 86_400_000)
const fixClock = (page) => startClockAt(page, NOW)
const PATH = '/crm/statistics-funnel'
const TEACHER_DEPT = 103

/** Twelve opportunities of the teacher's, made today: more than one page of ten. */
async function addOpportunities() {
  const { accessToken: token } = await signInConsole(suite.room, CONSOLE_TEACHER)
  const customer = (await consoleCall(suite.room, 'GET', '/crm/customer/page', { token, query: { pageNo: 1, pageSize: 1, sceneType: 1 } })).list[0]
  for (let i = 1; i <= 12; i++) {
    await consoleCall(suite.room, 'POST', '/crm/business/create', {
      token, body: { name: `漏斗测试商机 ${i}`, customerId: customer.id, ownerUserId: 2, statusTypeId: 1, products: [], discountPercent: 0 },
    })
  }
}

test('the funnel page asks for the default query, loads each tab when first shown and reloads only the tab shown', async () => {
  await addOpportunities()
  const mark = logMark(suite.room)
  const { context, page } = await openConsoleRoute(suite, '/crm/statistics/funnel', { account: CONSOLE_TEACHER, beforeGoto: fixClock })
  try {
    const first = await nextRequest(suite.room, 'GET', `${PATH}/get-funnel-summary`, mark)
    assertDefaultQuery(first, { times: defaultTimes(NOW), interval: 2, deptId: TEACHER_DEPT })
    await nextRequest(suite.room, 'GET', `${PATH}/get-business-summary-by-end-status`, mark)

    // 客户视角: fixed sizes; the room leaves the won count out, which reads 0.
    const summary = await roomAnswer(suite.room, CONSOLE_TEACHER, `${PATH}/get-funnel-summary`, first)
    assert.equal(summary.businessWinCount, undefined)
    const names = [`客户-${summary.customerCount}个`, `商机-${summary.businessCount}个`, '赢单-0个']
    const customerView = await chartOf(page, '[data-chart="销售漏斗"]', ['销售漏斗'])
    assert.equal(customerView.image, '销售漏斗')
    assert.deepEqual(customerView.series[0].data.map((stage) => [stage.name, stage.value]), names.map((name, i) => [name, [60, 40, 20][i]]))
    const ends = await roomAnswer(suite.room, CONSOLE_TEACHER, `${PATH}/get-business-summary-by-end-status`, first)
    assert.deepEqual(await tableTexts(page, '按结束状态'), ends.map((row) => [['赢单', '输单', '无效'][row.endStatus - 1], String(row.businessCount), row.totalPrice.toFixed(2)]))
    await shoot(page, 'crm-statistics-funnel')

    // 动态视角 reloads and sizes the stages by their counts.
    const switched = logMark(suite.room)
    await page.locator('[data-field="view"] .el-radio-button', { hasText: '动态视角' }).click()
    await nextRequest(suite.room, 'GET', `${PATH}/get-funnel-summary`, switched)
    await chartOf(page, '[data-chart="销售漏斗"]', ['销售漏斗'], [[
      { name: names[0], value: summary.customerCount }, { name: names[1], value: summary.businessCount }, { name: names[2], value: 0 },
    ]])

    // Nothing of the other tabs was asked before they are shown.
    assert.equal(requestsTo(suite.room, 'GET', `${PATH}/get-business-summary-by-date`, mark).length, 0)
    assert.equal(requestsTo(suite.room, 'GET', `${PATH}/get-business-page-by-date`, mark).length, 0)

    // 新增商机分析: its chart draws the room's figures; the opportunities come ten a page.
    const opened = logMark(suite.room)
    await openTab(page, '新增商机分析')
    const byDate = await nextRequest(suite.room, 'GET', `${PATH}/get-business-summary-by-date`, opened)
    assertDefaultQuery(byDate, { times: defaultTimes(NOW), interval: 2, deptId: TEACHER_DEPT })
    const firstPage = await nextRequest(suite.room, 'GET', `${PATH}/get-business-page-by-date`, opened)
    assert.deepEqual([firstPage.query.get('pageNo'), firstPage.query.get('pageSize'), firstPage.query.get('deptId')], ['1', '10', String(TEACHER_DEPT)])
    const created = await roomAnswer(suite.room, CONSOLE_TEACHER, `${PATH}/get-business-summary-by-date`, byDate)
    const newChart = await chartOf(page, '[data-chart="新增商机分析"]', ['新增商机数量', '新增商机金额'], [
      created.map((row) => row.businessCreateCount), created.map((row) => row.totalPrice),
    ])
    assert.deepEqual(newChart.xAxis[0].data, created.map((row) => row.time))
    assert.equal(newChart.image, '新增商机分析')
    const listed = await roomAnswer(suite.room, CONSOLE_TEACHER, `${PATH}/get-business-page-by-date`, firstPage)
    assert.ok(listed.total > 10, `more than a page: ${listed.total}`)
    const table = page.locator('[data-tab="businessSummaryRef"] [data-table="商机列表"]')
    await table.locator('.el-table__body tr', { hasText: listed.list[0].name }).first().waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'crm-statistics-funnel-new')

    // A page that fails to load leaves the first page shown; page 2 then asks the room for page 2 with the same query.
    failNext(suite.room, 'GET', `${PATH}/get-business-page-by-date`)
    const failed = logMark(suite.room)
    await table.locator('.el-pager li', { hasText: '2' }).click()
    await nextRequest(suite.room, 'GET', `${PATH}/get-business-page-by-date`, failed)
    await table.locator('.el-loading-mask').waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    await table.locator('.el-pager li.is-active', { hasText: '1' }).waitFor({ timeout: PAGE_WAIT_MS })
    await table.locator('.el-table__body tr', { hasText: listed.list[0].name }).first().waitFor({ timeout: PAGE_WAIT_MS })
    const paged = logMark(suite.room)
    await table.locator('.el-pager li', { hasText: '2' }).click()
    const second = await nextRequest(suite.room, 'GET', `${PATH}/get-business-page-by-date`, paged)
    assert.deepEqual({ ...queryOf(second), pageNo: '1' }, queryOf(firstPage))
    assert.equal(second.query.get('pageNo'), '2')
    const secondRows = await roomAnswer(suite.room, CONSOLE_TEACHER, `${PATH}/get-business-page-by-date`, second)
    await table.locator('.el-table__body tr', { hasText: secondRows.list[0].name }).first().waitFor({ timeout: PAGE_WAIT_MS })
    const shownNames = await table.evaluate((el) => [...el.querySelectorAll('.el-table__body tr td:first-child')].map((td) => td.textContent.trim()))
    assert.deepEqual(shownNames, secondRows.list.map((row) => row.name))

    // 商机转化率分析: the won share with two decimals (0 for a group without opportunities).
    const third = logMark(suite.room)
    await openTab(page, '商机转化率分析')
    const rates = await nextRequest(suite.room, 'GET', `${PATH}/get-business-inversion-rate-summary-by-date`, third)
    const rows = await roomAnswer(suite.room, CONSOLE_TEACHER, `${PATH}/get-business-inversion-rate-summary-by-date`, rates)
    const rate = (row) => (row.businessCount === 0 ? 0 : Math.round((row.businessWinCount * 10000) / row.businessCount) / 100)
    await chartOf(page, '[data-chart="商机转化率分析"]', ['赢单转化率', '商机总数', '赢单商机数'], [
      rows.map(rate), rows.map((row) => row.businessCount), rows.map((row) => row.businessWinCount),
    ])
    await nextRequest(suite.room, 'GET', `${PATH}/get-business-page-by-date`, third)

    // Back to the first tab: only it reloads; 查询 then reloads only the tab shown.
    const back = logMark(suite.room)
    await openTab(page, '销售漏斗分析')
    await nextRequest(suite.room, 'GET', `${PATH}/get-funnel-summary`, back)
    const queried = logMark(suite.room)
    await page.locator('[data-action="query"]').click()
    await nextRequest(suite.room, 'GET', `${PATH}/get-business-summary-by-end-status`, queried)
    for (const other of ['get-business-summary-by-date', 'get-business-inversion-rate-summary-by-date', 'get-business-page-by-date']) {
      assert.equal(requestsTo(suite.room, 'GET', `${PATH}/${other}`, back).length, 0, other)
    }
  } finally {
    await context.close()
  }
})

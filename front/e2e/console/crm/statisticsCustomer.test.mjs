// The CRM customer analysis page against the exam room, with the page's clock starting on Monday 14 December
// 2026: the default query (the week before, by weeks, the teacher's department), each tab asked for
// when first shown and queries reloading only the tab shown, every chart drawing the room's figures,
// the sample week's empty cases, and the employee list following the department.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { CONSOLE_TEACHER, consoleCall, openConsoleRoute, PAGE_WAIT_MS, signInConsole, useConsoleSuite } from '../support/consoleSession.mjs'
import { chooseOption, logMark, nextRequest, openOptions, requestsTo } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

import { assertDefaultQuery, chartOf, defaultTimes, openTab, roomAnswer, startClockAt, tableTexts } from './statisticsBoards.mjs'

const suite = useConsoleSuite()

const NOW = new Date(2026, 11, 14, 10, 0, 0)
const TEACHER_DEPT = 103
const PATH = '/crm/statistics-customer'

async function openPage() {
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, '/crm/statistics/customer', {
    account: CONSOLE_TEACHER,
    beforeGoto: (page) => startClockAt(page, NOW),
  })
  return { ...opened, mark }
}

const answer = (path, request) => roomAnswer(suite.room, CONSOLE_TEACHER, `${PATH}/${path}`, request)
const field = (rows, name) => rows.map((row) => row[name])
const tab = (name) => `[data-tab="${name}"]`
const askedSince = (path, mark) => requestsTo(suite.room, 'GET', `${PATH}/${path}`, mark)

/** The name the chart inside `selector` saves its picture under. */
function savedAs(page, selector) {
  return page.evaluate((root) => {
    const element = [...document.querySelectorAll(`${root} *`)].find((el) => el.__echart)
    return element.__echart.getOption().toolbox[0].feature.saveAsImage.name
  }, selector)
}

test('the page asks for the week before by weeks in the teacher\'s department, loads a tab when first shown and reloads only the tab shown', async () => {
  const { context, page, mark } = await openPage()
  try {
    const first = await nextRequest(suite.room, 'GET', `${PATH}/get-customer-summary-by-date`, mark)
    assert.deepEqual(defaultTimes(NOW), ['2026-12-07 00:00:00', '2026-12-13 23:59:59'])
    assertDefaultQuery(first, { times: defaultTimes(NOW), interval: 2, deptId: TEACHER_DEPT })
    const byDate = await answer('get-customer-summary-by-date', first)
    const chart = await chartOf(page, tab('customerSummary'), ['新增客户数', '成交客户数'], [
      field(byDate, 'customerCreateCount'),
      field(byDate, 'customerDealCount'),
    ])
    assert.deepEqual(chart.xAxis[0], { name: '日期', data: field(byDate, 'time') })
    assert.deepEqual(field(chart.yAxis, 'name'), ['新增客户数', '成交客户数'])
    assert.equal(await savedAs(page, tab('customerSummary')), '客户总量分析')

    // The teacher's people: 陈老师 with an amount left to receive exact to the fen, 刘洋 without
    // any contract amount completing 0 per cent.
    const rows = await tableTexts(page, '客户总量分析')
    const teacher = rows.find((row) => row[1] === '陈老师')
    assert.deepEqual(teacher, ['1', '陈老师', '12', '2', '16.67', '3500.10', '1100.20', '2399.90', '31.43'])
    const noContract = rows.find((row) => row[1] === '刘洋')
    assert.deepEqual(noContract.slice(4), ['0', '0.00', '0.00', '0.00', '0'])
    // No other tab has asked for anything yet.
    assert.deepEqual(askedSince('get-follow-up-summary-by-date', mark), [])
    assert.deepEqual(askedSince('get-pool-summary-by-date', mark), [])
    await shoot(page, 'crm-statistics-customer-total')

    // A tab shown for the first time asks once.
    // The room's answer is asked for first: its own request must not count as the page's.
    const followUpByDate = await answer('get-follow-up-summary-by-date', first)
    let since = logMark(suite.room)
    await openTab(page, '客户跟进次数分析')
    const followUps = await nextRequest(suite.room, 'GET', `${PATH}/get-follow-up-summary-by-date`, since)
    assert.equal(followUps.query.toString(), first.query.toString())
    await chartOf(page, tab('followUpSummary'), ['跟进客户数', '跟进次数'], [
      field(followUpByDate, 'followUpCustomerCount'),
      field(followUpByDate, 'followUpRecordCount'),
    ])
    assert.equal(askedSince('get-follow-up-summary-by-date', since).length, 1)
    await shoot(page, 'crm-statistics-customer-follow-up')
    assert.deepEqual(askedSince('get-customer-summary-by-date', since), [])

    // Querying reloads the tab shown and no other.
    since = logMark(suite.room)
    await page.locator('[data-action="query"]').click()
    await nextRequest(suite.room, 'GET', `${PATH}/get-follow-up-summary-by-user`, since)
    assert.deepEqual(askedSince('get-customer-summary-by-date', since), [])
    assert.deepEqual(askedSince('get-customer-summary-by-user', since), [])

    // Going back to a tab shown before reloads it.
    since = logMark(suite.room)
    await openTab(page, '客户总量分析')
    await nextRequest(suite.room, 'GET', `${PATH}/get-customer-summary-by-user`, since)
    assert.deepEqual(askedSince('get-follow-up-summary-by-date', since), [])
  } finally {
    await context.close()
  }
})

test('every chart draws the room\'s figures, with the empty cases of the sample week', async () => {
  const { context, page, mark } = await openPage()
  try {
    await nextRequest(suite.room, 'GET', `${PATH}/get-customer-summary-by-date`, mark)
    // By days, so that Wednesday's empty day shows; the other tabs load with that query when shown.
    await chooseOption(page, page.locator('[data-field="interval"] .el-select'), '天')
    const since = logMark(suite.room)
    await page.locator('[data-action="query"]').click()
    const first = await nextRequest(suite.room, 'GET', `${PATH}/get-customer-summary-by-date`, since)
    assert.equal(first.query.get('interval'), '1')
    const customers = await answer('get-customer-summary-by-date', first)
    await chartOf(page, tab('customerSummary'), ['新增客户数', '成交客户数'], [field(customers, 'customerCreateCount'), field(customers, 'customerDealCount')])

    await openTab(page, '客户跟进方式分析')
    const byType = await answer('get-follow-up-summary-by-type', first)
    const pie = await chartOf(page, tab('followUpType'), ['客户跟进方式分析'])
    assert.deepEqual(pie.series[0].data.map((slice) => slice.value), field(byType, 'followUpRecordCount'))
    assert.deepEqual(pie.series[0].data.map((slice) => slice.name).slice(0, 2), ['打电话', '发短信'])
    // The tooltip shows each slice's share, not its count as a percentage.
    const tooltip = await page.evaluate((selector) => {
      const element = [...document.querySelectorAll(`${selector} *`)].find((el) => el.__echart)
      return element.__echart.getOption().tooltip[0].formatter
    }, tab('followUpType'))
    assert.equal(tooltip, '{b} : {d}%')
    assert.equal(await savedAs(page, tab('followUpType')), '客户跟进方式分析')
    const shares = (await tableTexts(page, '客户跟进方式分析')).map((row) => Number(row[3]))
    const total = byType.reduce((sum, row) => sum + row.followUpRecordCount, 0)
    assert.deepEqual(shares, byType.map((row) => Math.round((row.followUpRecordCount * 10000) / total) / 100))
    await shoot(page, 'crm-statistics-customer-follow-up-type')

    await openTab(page, '客户转化率分析')
    const rates = customers.map((row) => (row.customerCreateCount === 0 ? 0 : Math.round((row.customerDealCount * 10000) / row.customerCreateCount) / 100))
    await chartOf(page, tab('conversionStat'), ['客户转化率'], [rates])
    // Wednesday: a deal but no new customer converts at 0.
    const wednesday = customers.findIndex((row) => row.time === '2026-12-09')
    assert.deepEqual([customers[wednesday].customerCreateCount, rates[wednesday]], [0, 0])
    assert.ok(customers[wednesday].customerDealCount > 0)
    const contracts = await tableTexts(page, '客户转化率分析')
    assert.deepEqual(contracts.map((row) => row[2]), field(await answer('get-contract-summary', first), 'contractName'))
    assert.deepEqual(contracts[0].slice(3, 7), ['1000.10', '300.20', '老客户介绍', '教育培训'])
    await shoot(page, 'crm-statistics-customer-conversion')

    await openTab(page, '公海客户分析')
    const pool = await answer('get-pool-summary-by-date', first)
    await chartOf(page, tab('poolSummary'), ['进入公海客户数', '公海领取客户数'], [field(pool, 'customerPutCount'), field(pool, 'customerTakeCount')])
    await shoot(page, 'crm-statistics-customer-pool')

    await openTab(page, '员工客户成交周期分析')
    const cycles = await answer('get-customer-deal-cycle-by-date', first)
    const deals = new Map(customers.map((row) => [row.time, row.customerDealCount]))
    await chartOf(page, tab('dealCycleByUser'), ['成交周期(天)', '成交客户数'], [
      field(cycles, 'customerDealCycle'),
      cycles.map((row) => deals.get(row.time) ?? 0),
    ])
    await shoot(page, 'crm-statistics-customer-deal-cycle')

    await openTab(page, '地区客户成交周期分析')
    const areas = await answer('get-customer-deal-cycle-by-area', first)
    assert.ok(areas.some((row) => row.areaName === '广西壮族自治区'))
    const areaChart = await chartOf(page, tab('dealCycleByArea'), ['成交周期(天)', '成交客户数'], [field(areas, 'customerDealCycle'), field(areas, 'customerDealCount')])
    assert.deepEqual(areaChart.xAxis[0], { name: '区域', data: field(areas, 'areaName') })
    await shoot(page, 'crm-statistics-customer-area')

    await openTab(page, '产品客户成交周期分析')
    const products = await answer('get-customer-deal-cycle-by-product', first)
    assert.ok(products.some((row) => row.productName === null))
    const productChart = await chartOf(page, tab('dealCycleByProduct'), ['成交周期(天)', '成交客户数'], [field(products, 'customerDealCycle'), field(products, 'customerDealCount')])
    assert.deepEqual(productChart.xAxis[0].data, products.map((row) => row.productName ?? '未知'))
    assert.ok((await tableTexts(page, '产品客户成交周期分析')).some((row) => row[1] === '未知'))
    assert.equal(await savedAs(page, tab('dealCycleByProduct')), '产品客户成交周期分析')
    await shoot(page, 'crm-statistics-customer-product')
  } finally {
    await context.close()
  }
})

test('the employee list follows the department: a person narrows the figures, no department empties the list and drops the person', async () => {
  const { context, page, mark } = await openPage()
  try {
    await nextRequest(suite.room, 'GET', `${PATH}/get-customer-summary-by-user`, mark)
    const userSelect = page.locator('[data-field="userId"] .el-select')
    const { accessToken } = await signInConsole(suite.room, CONSOLE_TEACHER)
    const staff = await consoleCall(suite.room, 'GET', '/system/user/simple-list', { token: accessToken })
    const people = await openOptions(page, userSelect)
    const listed = (await people.locator('.el-select-dropdown__item').allTextContents()).map((text) => text.trim())
    assert.deepEqual(listed, staff.filter((user) => user.deptId === TEACHER_DEPT).map((user) => user.nickname))
    assert.ok(listed.includes('刘洋'))
    await page.keyboard.press('Escape')
    await chooseOption(page, userSelect, '刘洋')
    let since = logMark(suite.room)
    await page.locator('[data-action="query"]').click()
    const narrowed = await nextRequest(suite.room, 'GET', `${PATH}/get-customer-summary-by-user`, since)
    assert.equal(narrowed.query.get('userId'), '9')
    await page.waitForFunction(
      () => [...document.querySelectorAll('[data-table="客户总量分析"] .el-table__body tr')].map((tr) => tr.children[1]?.textContent.trim()).join() === '刘洋',
      undefined,
      { timeout: PAGE_WAIT_MS },
    )

    // Clearing the department empties the employee list and drops 刘洋.
    const dept = page.locator('[data-field="deptId"] .el-select')
    await dept.hover()
    await dept.locator('.el-select__clear').click()
    await page.waitForFunction(() => document.querySelector('[data-field="userId"] .el-select__placeholder')?.textContent.trim() === '员工', undefined, {
      timeout: PAGE_WAIT_MS,
    })
    // The opened list says it has no data and offers nobody.
    await userSelect.click()
    await page.locator('.el-select-dropdown__empty:visible').waitFor({ timeout: PAGE_WAIT_MS })
    assert.deepEqual(await page.locator('.el-select-dropdown__item:visible').allTextContents(), [])
    await page.keyboard.press('Escape')
    since = logMark(suite.room)
    await page.locator('[data-action="query"]').click()
    const everyone = await nextRequest(suite.room, 'GET', `${PATH}/get-customer-summary-by-user`, since)
    assert.deepEqual([everyone.query.get('deptId'), everyone.query.get('userId')], [null, null])
    await shoot(page, 'crm-statistics-customer-no-department')

    // Resetting brings the defaults back and reloads the tab shown.
    since = logMark(suite.room)
    await page.locator('[data-action="reset"]').click()
    assertDefaultQuery(await nextRequest(suite.room, 'GET', `${PATH}/get-customer-summary-by-date`, since), {
      times: defaultTimes(NOW),
      interval: 2,
      deptId: TEACHER_DEPT,
    })
  } finally {
    await context.close()
  }
})

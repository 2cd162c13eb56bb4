// The mall's dashboards against the exam room, with the page's clock fixed: the times each page
// asks for, the figures it shows, the series its charts draw (read from the chart instances), the
// counters and shortcuts, the ranking's sorting and the exports.

import assert from 'node:assert/strict'
import { readFile } from 'node:fs/promises'
import { test } from 'node:test'

import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { confirmBox, logMark, nextRequest } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

// Friday 2026-02-20, 10:00 local time, among the sample orders (2026-02-02 to 2026-02-23).
const NOW = new Date(2026, 1, 20, 10, 0, 0)
const fixClock = (page) => page.clock.setFixedTime(NOW)

/** The map's region name of an area, as the page trims it. */
const trimmed = (name) =>
  ['维吾尔自治区', '壮族自治区', '回族自治区', '自治区', '省', '特别行政区'].reduce((text, part) => text.replace(part, ''), name).replace(/(.{2,})市$/, '$1')

const yuan = (fen) => Number(((fen ?? 0) / 100).toFixed(2))

async function call(path, query) {
  const token = await adminToken(suite.room)
  return consoleCall(suite.room, 'GET', path, { token, query })
}

/** The options a chart inside `selector` draws, once it drew series named `names`. */
async function chartOptions(page, selector, names) {
  const handle = await page.waitForFunction(
    ({ selector, names }) => {
      const chart = [...document.querySelectorAll(selector)].map((el) => el.__echart ?? el.querySelector('*')?.__echart).find(Boolean)
        ?? [...document.querySelectorAll(`${selector} *`)].map((el) => el.__echart).find(Boolean)
      const option = chart?.getOption()
      const drawn = (option?.series ?? []).map((series) => series.name)
      if (JSON.stringify(drawn) !== JSON.stringify(names)) return null
      return { series: option.series.map((s) => ({ name: s.name, type: s.type, data: s.data })), xAxis: option.xAxis?.[0]?.data }
    },
    { selector, names },
    { timeout: PAGE_WAIT_MS },
  )
  return handle.jsonValue()
}

function pageErrors(page) {
  const errors = []
  page.on('pageerror', (error) => errors.push(error.message))
  return errors
}

test('the mall home asks for today and the last 30 days, shows the counters and draws the trend', async () => {
  const mark = logMark(suite.room)
  const { context, page } = await openConsoleRoute(suite, '/mall/home', { beforeGoto: fixClock })
  const errors = pageErrors(page)
  try {
    const trend = await nextRequest(suite.room, 'GET', '/statistics/trade/order-count-trend', mark)
    assert.deepEqual(Object.fromEntries(trend.query), { type: '1', beginTime: '2026-01-21 00:00:00', endTime: '2026-02-20 23:59:59' })
    const registers = await nextRequest(suite.room, 'GET', '/statistics/member/register-count-list', mark)
    assert.deepEqual(registers.query.getAll('times[0]').concat(registers.query.getAll('times[1]')), ['2026-01-21 00:00:00', '2026-02-20 23:59:59'])
    const funnel = await nextRequest(suite.room, 'GET', '/statistics/member/analyse', mark)
    assert.deepEqual([funnel.query.get('times[0]'), funnel.query.get('times[1]')], ['2026-02-13 00:00:00', '2026-02-19 23:59:59'])

    // The operations counters show the server's figures.
    const counts = await call('/statistics/trade/order-count')
    const spuCounts = await call('/product/spu/get-count')
    const recharge = await call('/statistics/pay/summary')
    const expected = {
      待发货订单: String(counts.undelivered),
      退款中订单: String(counts.afterSaleApply),
      待核销订单: String(counts.pickUp),
      提现待审核: String(counts.auditingWithdraw),
      上架商品: String(spuCounts['0']),
      仓库商品: String(spuCounts['1']),
      库存预警: String(spuCounts['3']),
      账户充值: `￥${yuan(recharge.rechargePrice).toLocaleString('en-US', { minimumFractionDigits: 2 })}`,
    }
    for (const [name, text] of Object.entries(expected)) {
      await page.locator(`[data-counter="${name}"] .operation-data__value`, { hasText: text }).waitFor({ timeout: PAGE_WAIT_MS })
    }
    assert.ok(counts.undelivered > 0 && recharge.rechargePrice > 0, 'the sample data fills the counters')

    // The comparison cards: today's figure against yesterday's, a reference of 0 giving 0%.
    const orders = await call('/statistics/trade/order-comparison')
    const sales = page.locator('[data-comparison="销售额"]')
    await sales.locator('[data-reference]', { hasText: `￥${yuan(orders.reference.orderPayPrice).toFixed(2)}` }).waitFor({ timeout: PAGE_WAIT_MS })
    if (orders.reference.orderPayPrice === 0) await sales.locator('.relative-rate', { hasText: '0%' }).waitFor({ timeout: PAGE_WAIT_MS })

    // The 30-day trend: the current amounts in yuan as bars and the counts as a line.
    const rows = await call('/statistics/trade/order-count-trend', Object.fromEntries(trend.query))
    const drawn = await chartOptions(page, '[data-chart="交易量趋势"]', ['订单金额', '订单数量'])
    assert.deepEqual(drawn.series.map((s) => s.data), [rows.map((r) => yuan(r.value.orderPayPrice)), rows.map((r) => r.value.orderPayCount)])
    assert.equal(drawn.xAxis[0], rows[0].value.date.slice(5))
    assert.ok(drawn.series[0].data.some((v) => v > 0), 'the sample orders fall in the 30 days')
    await shoot(page, 'mall-home')

    // 周 asks for this calendar week and draws last week beside this week, once per load.
    for (const round of [1, 2]) {
      const clicked = logMark(suite.room)
      await page.locator(`[data-chart="交易量趋势"] [data-trend="${round === 1 ? 7 : 30}"]`).click()
      const week = await nextRequest(suite.room, 'GET', '/statistics/trade/order-count-trend', clicked)
      if (round === 2) {
        assert.equal(week.query.get('beginTime'), '2026-02-01 00:00:00')
        continue
      }
      assert.deepEqual([week.query.get('beginTime'), week.query.get('endTime')], ['2026-02-16 00:00:00', '2026-02-22 23:59:59'])
      const weekChart = await chartOptions(page, '[data-chart="交易量趋势"]', ['上周金额', '本周金额', '上周数量', '本周数量'])
      assert.deepEqual(weekChart.xAxis, ['周日', '周6', '周5', '周4', '周3', '周2', '周1'])
      assert.ok(weekChart.series.every((s) => s.data.length === 7))
    }
    const clickedAgain = logMark(suite.room)
    await page.locator('[data-chart="交易量趋势"] [data-trend="7"]').click()
    await nextRequest(suite.room, 'GET', '/statistics/trade/order-count-trend', clickedAgain)
    const again = await chartOptions(page, '[data-chart="交易量趋势"]', ['上周金额', '本周金额', '上周数量', '本周数量'])
    assert.ok(again.series.every((s) => s.data.length === 7), 'a second load draws the same bars, not doubled ones')

    // A counter whose page is missing (the room has no wallet recharge page) says so and stays;
    // a shortcut whose page exists opens it.
    const home = page.url()
    const missing = page.waitForEvent('console', {
      predicate: (message) => message.text().includes('没有名为 PayWalletRecharge 的页面'),
      timeout: PAGE_WAIT_MS,
    })
    await page.locator('[data-counter="账户充值"]').click()
    await missing
    assert.equal(page.url(), home)
    await page.locator('[data-shortcut="用户管理"]').click()
    await page.waitForURL(/\/member\/user/, { timeout: PAGE_WAIT_MS })
    assert.deepEqual(errors, [])
  } finally {
    await context.close()
  }
})

test('the member statistics draw the map, the pies with 未知 and the funnel from the server', async () => {
  const { context, page } = await openConsoleRoute(suite, '/mall/statistics/member', { beforeGoto: fixClock })
  try {
    const areas = await call('/statistics/member/area-statistics-list')
    const map = await chartOptions(page, '[data-chart="会员地域分布"]', ['会员地域分布'])
    const regions = Object.fromEntries(map.series[0].data.map((item) => [item.name, item.value]))
    // ECharts adds the South China Sea islands to the China map as a region of its own.
    assert.equal(areas.filter((row) => !(trimmed(row.areaName) in regions)).length, 0)
    for (const [full, region] of [['北京市', '北京'], ['广西壮族自治区', '广西'], ['香港特别行政区', '香港'], ['新疆维吾尔自治区', '新疆']]) {
      assert.equal(regions[region], areas.find((row) => row.areaName === full).orderPayUserCount)
    }
    assert.ok(Object.values(regions).some((value) => value > 0))
    // Every region name is one the registered map knows (no data point left off the map).
    const unknown = await page.evaluate(() => {
      const chart = [...document.querySelectorAll('[data-chart="会员地域分布"] *')].map((el) => el.__echart).find(Boolean)
      const series = chart.getModel().getSeriesByIndex(0)
      const names = new Set(series.coordinateSystem.regions.map((region) => region.name))
      return chart.getOption().series[0].data.map((item) => item.name).filter((name) => !names.has(name))
    })
    assert.deepEqual(unknown, [])

    const sexes = await call('/statistics/member/sex-statistics-list')
    const sex = await chartOptions(page, '[data-chart="会员性别"]', ['会员性别'])
    const count = (rows, key, value) => rows.find((row) => row[key] === value)?.userCount ?? 0
    assert.deepEqual(sex.series[0].data, [
      { name: '男', value: count(sexes, 'sex', 1) },
      { name: '女', value: count(sexes, 'sex', 2) },
      { name: '未知', value: count(sexes, 'sex', null) },
    ])
    const terminals = await call('/statistics/member/terminal-statistics-list')
    const terminal = await chartOptions(page, '[data-chart="会员终端"]', ['会员终端'])
    assert.deepEqual(terminal.series[0].data.map((slice) => slice.name), ['微信小程序', 'H5 网页', '微信公众号', '电脑', '未知'])
    assert.equal(terminal.series[0].data.at(-1).value, count(terminals, 'terminal', null))

    const summary = await call('/statistics/member/summary')
    await page.locator('[data-summary="累计会员数"]', { hasText: String(summary.userCount) }).waitFor({ timeout: PAGE_WAIT_MS })
    const analyse = await call('/statistics/member/analyse', { 'times[0]': '2026-02-13 00:00:00', 'times[1]': '2026-02-19 23:59:59' })
    await page.locator('[data-funnel="访客"] strong', { hasText: String(analyse.visitUserCount) }).waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('[data-funnel="成交用户"]', { hasText: `客单价：${yuan(analyse.atv).toFixed(2)}` }).waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'mall-statistics-member')
  } finally {
    await context.close()
  }
})

test('the trade statistics widen a single day, draw the four amounts and export 交易状况.xls', async () => {
  const mark = logMark(suite.room)
  const { context, page } = await openConsoleRoute(suite, '/mall/statistics/trade', { beforeGoto: fixClock })
  try {
    const first = await nextRequest(suite.room, 'GET', '/statistics/trade/list', mark)
    const times = [first.query.get('times[0]'), first.query.get('times[1]')]
    assert.deepEqual(times, ['2026-02-13 00:00:00', '2026-02-19 23:59:59'])
    const list = await call('/statistics/trade/list', { 'times[0]': times[0], 'times[1]': times[1] })
    const drawn = await chartOptions(page, '[data-chart="交易状况"]', ['营业额', '商品支付金额', '充值金额', '支出金额'])
    assert.deepEqual(drawn.series.map((s) => s.data), ['turnoverPrice', 'orderPayPrice', 'rechargePrice', 'expensePrice'].map((key) => list.map((row) => yuan(row[key]))))
    assert.ok(drawn.series[1].data.some((v) => v > 0))
    const analyse = await call('/statistics/trade/analyse', { 'times[0]': times[0], 'times[1]': times[1] })
    await page.locator('[data-summary="商品支付金额"]', { hasText: yuan(analyse.value.orderPayPrice).toFixed(2).slice(-3) }).waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'mall-statistics-trade')

    // Yesterday alone asks from the day before yesterday to yesterday, analysis and list alike.
    const picked = logMark(suite.room)
    await page.locator('.shortcut-date-range-picker label', { hasText: '昨天' }).click()
    for (const path of ['/statistics/trade/analyse', '/statistics/trade/list']) {
      const request = await nextRequest(suite.room, 'GET', path, picked)
      assert.deepEqual([request.query.get('times[0]'), request.query.get('times[1]')], ['2026-02-18 00:00:00', '2026-02-19 23:59:59'])
    }

    await page.locator('button', { hasText: '导出' }).click()
    const box = await confirmBox(page)
    const downloading = page.waitForEvent('download', { timeout: PAGE_WAIT_MS })
    const exported = logMark(suite.room)
    await box.press('确定')
    const download = await downloading
    assert.equal(download.suggestedFilename(), '交易状况.xls')
    assert.equal((await readFile(await download.path())).subarray(0, 2).toString('latin1'), 'PK')
    const request = await nextRequest(suite.room, 'GET', '/statistics/trade/export-excel', exported)
    assert.equal(request.query.get('times[0]'), '2026-02-18 00:00:00')
  } finally {
    await context.close()
  }
})

test('the product page draws its chart, sorts the ranking by the clicked column and exports 商品状况.xls', async () => {
  const mark = logMark(suite.room)
  const { context, page } = await openConsoleRoute(suite, '/mall/statistics/product', { beforeGoto: fixClock })
  try {
    const first = await nextRequest(suite.room, 'GET', '/statistics/product/rank-page', mark)
    assert.deepEqual(
      [first.query.get('pageNo'), first.query.get('pageSize'), first.query.get('times[0]'), first.query.get('times[1]')],
      ['1', '10', '2026-02-13 00:00:00', '2026-02-19 23:59:59'],
    )
    const chart = await chartOptions(page, '[data-chart="商品状况"]', ['商品浏览量', '商品访客数', '支付金额', '退款金额'])
    const list = await call('/statistics/product/list', { 'times[0]': '2026-02-13 00:00:00', 'times[1]': '2026-02-19 23:59:59' })
    assert.deepEqual(chart.series[0].data, list.map((row) => row.browseCount))
    assert.deepEqual(chart.series[2].data, list.map((row) => yuan(row.orderPayPrice)))

    const rank = page.locator('[data-table="商品排行"]')
    const header = rank.locator('.el-table__header th', { hasText: '浏览量' })
    for (const [click, order] of [['.ascending', 'asc'], ['.descending', 'desc']]) {
      const sorted = logMark(suite.room)
      await header.locator(`.sort-caret${click}`).click()
      const request = await nextRequest(suite.room, 'GET', '/statistics/product/rank-page', sorted)
      assert.equal(request.query.get('sortingFields[0].field'), 'browseCount')
      assert.equal(request.query.get('sortingFields[0].order'), order)
      const reply = await call('/statistics/product/rank-page', Object.fromEntries(request.query))
      const names = reply.list.map((row) => row.name)
      assert.ok(names.length > 1)
      await page.waitForFunction(
        (expected) => {
          const cells = [...document.querySelectorAll('[data-table="商品排行"] .el-table__body tr td:nth-child(3)')].map((td) => td.textContent.trim())
          return JSON.stringify(cells) === JSON.stringify(expected)
        },
        names,
        { timeout: PAGE_WAIT_MS },
      )
    }
    await shoot(page, 'mall-statistics-product')

    await page.locator('button', { hasText: '导出' }).click()
    const box = await confirmBox(page)
    const downloading = page.waitForEvent('download', { timeout: PAGE_WAIT_MS })
    const exported = logMark(suite.room)
    await box.press('确定')
    assert.equal((await downloading).suggestedFilename(), '商品状况.xls')
    const request = await nextRequest(suite.room, 'GET', '/statistics/product/export-excel', exported)
    assert.equal(request.query.get('times[1]'), '2026-02-19 23:59:59')
  } finally {
    await context.close()
  }
})

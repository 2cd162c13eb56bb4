// The CRM customer portrait against the exam room, as the teacher with the page's clock fixed: the
// default query, tabs that load when first shown, both China maps with every area matched to its
// region after trimming (the autonomous region included), and the rings and shares of the
// dictionary tabs.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { CONSOLE_TEACHER, openConsoleRoute, useConsoleSuite } from '../support/consoleSession.mjs'
import { logMark, nextRequest, requestsTo } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'
import { assertDefaultQuery, chartOf, defaultTimes, openTab, roomAnswer, tableTexts, startClockAt } from './statisticsBoards.mjs'

const suite = useConsoleSuite()

const NOW = new Date(2026, 5, 17, 10, 0, 0)
const fixClock = (page) => startClockAt(page, NOW)
const PATH = '/crm/statistics-portrait'

/** The map's region name of an area, as the page trims it. */
const trimmed = (name) =>
  ['维吾尔自治区', '壮族自治区', '回族自治区', '自治区', '省', '特别行政区'].reduce((text, part) => text.replace(part, ''), name).replace(/(.{2,})市$/, '$1')

const share = (part, whole) => (whole === 0 ? 0 : Math.round((part * 10000) / whole) / 100)

/** The value the map inside `selector` holds for each region name (null for a name it has no region of). */
function regionValues(page, selector, names) {
  return page.evaluate(({ selector, names }) => {
    const root = document.querySelector(selector)
    const chart = [root, ...root.querySelectorAll('*')].find((el) => el.__echart).__echart
    const data = chart.getModel().getSeriesByIndex(0).getData()
    return names.map((name) => {
      const index = data.indexOfName(name)
      return index < 0 ? null : data.get('value', index)
    })
  }, { selector, names })
}

const RINGS = [
  { label: '客户级别分析', tab: 'PortraitCustomerLevel', path: 'get-customer-level-summary', field: 'level', column: '客户级别', labels: { 1: 'A（重点客户）', 2: 'B（普通客户）', 3: 'C（非优先客户）' } },
  { label: '客户来源分析', tab: 'PortraitCustomerSource', path: 'get-customer-source-summary', field: 'source', column: '客户来源', labels: { 1: '促销活动', 2: '搜索引擎', 3: '广告投放', 4: '招投标', 5: '老客户介绍', 6: '电话咨询', 7: '展会', 8: '其他' } },
  { label: '客户行业分析', tab: 'PortraitCustomerIndustry', path: 'get-customer-industry-summary', field: 'industryId', column: '客户行业', labels: { 1: 'IT/通信/电子/互联网', 2: '金融业', 3: '教育培训', 4: '制造业', 5: '政府机关' } },
]

test('the portrait maps every area to its region on both maps and shows each dictionary tab\'s rings and shares', async () => {
  const mark = logMark(suite.room)
  const { context, page } = await openConsoleRoute(suite, '/crm/statistics/portrait', { account: CONSOLE_TEACHER, beforeGoto: fixClock })
  try {
    const first = await nextRequest(suite.room, 'GET', `${PATH}/get-customer-area-summary`, mark)
    assertDefaultQuery(first, { times: defaultTimes(NOW), deptId: 103 })
    for (const ring of RINGS) assert.equal(requestsTo(suite.room, 'GET', `${PATH}/${ring.path}`, mark).length, 0, ring.path)

    const areas = await roomAnswer(suite.room, CONSOLE_TEACHER, `${PATH}/get-customer-area-summary`, first)
    assert.ok(areas.some((row) => row.areaName.endsWith('壮族自治区')))
    for (const [title, field] of [['全部客户', 'customerCount'], ['成交客户', 'dealCount']]) {
      const selector = `[data-tab="PortraitCustomerArea"] [data-chart="${title}"]`
      const map = await chartOf(page, selector, [title])
      assert.equal(map.series[0].map, 'china')
      assert.equal(map.image, title)
      assert.deepEqual(map.visualMap[0], { min: 0, max: Math.max(...areas.map((row) => row[field])) })
      // Each area lands on a region of the map, with its own count.
      assert.deepEqual(await regionValues(page, selector, areas.map((row) => trimmed(row.areaName))), areas.map((row) => row[field]))
    }
    await shoot(page, 'crm-statistics-portrait')

    for (const ring of RINGS) {
      const opened = logMark(suite.room)
      await openTab(page, ring.label)
      const request = await nextRequest(suite.room, 'GET', `${PATH}/${ring.path}`, opened)
      assertDefaultQuery(request, { times: defaultTimes(NOW), deptId: 103 })
      const rows = await roomAnswer(suite.room, CONSOLE_TEACHER, `${PATH}/${ring.path}`, request)
      const pane = `[data-tab="${ring.tab}"]`
      for (const [title, field] of [['全部客户', 'customerCount'], ['成交客户', 'dealCount']]) {
        const ringChart = await chartOf(page, `${pane} [data-chart="${title}"]`, [title])
        assert.deepEqual(ringChart.series[0].data.map((slice) => [slice.name, slice.value]), rows.map((row) => [ring.labels[row[ring.field]], row[field]]))
      }
      const customers = rows.reduce((sum, row) => sum + row.customerCount, 0)
      const deals = rows.reduce((sum, row) => sum + row.dealCount, 0)
      assert.deepEqual(await tableTexts(page, ring.column), rows.map((row) => [
        ring.labels[row[ring.field]], String(row.customerCount), String(row.dealCount),
        String(share(row.customerCount, customers)), String(row.customerCount === 0 ? 0 : share(row.dealCount, deals)),
      ]))
    }
    await shoot(page, 'crm-statistics-portrait-industry')
  } finally {
    await context.close()
  }
})

// Reading the CRM statistics pages in browser tests: the query a tab sent, the series its charts
// draw (from the chart instances the test build keeps on their elements), the room's own answer to
// the same query, and switching tabs.

import assert from 'node:assert/strict'

import { consoleCall, PAGE_WAIT_MS, signInConsole } from '../support/consoleSession.mjs'

const DAY = 86_400_000
const two = (n) => String(n).padStart(2, '0')
export const dayText = (date) => `${date.getFullYear()}-${two(date.getMonth() + 1)}-${two(date.getDate())}`

/**
 * Starts the page's clock at `now` and lets it run from there: the page computes its default query
 * from that day, while the charts' animations still play to their end.
 */
export async function startClockAt(page, now) {
  await page.clock.install({ time: now })
  await page.clock.resume()
}

/** The default range of a page whose clock reads `now`: seven days ago to the end of yesterday. */
export function defaultTimes(now) {
  const today = new Date(now.getFullYear(), now.getMonth(), now.getDate())
  return [`${dayText(new Date(today.getTime() - 7 * DAY))} 00:00:00`, `${dayText(new Date(today.getTime() - DAY))} 23:59:59`]
}

/** The statistics query of a logged request, as a plain object (times as times[0] and times[1]). */
export function queryOf(request) {
  return Object.fromEntries(request.query)
}

/** Asserts the query fields a page sends by default. */
export function assertDefaultQuery(request, { times, interval, deptId }) {
  const query = queryOf(request)
  assert.deepEqual([query['times[0]'], query['times[1]']], times)
  assert.equal(query.interval, interval === undefined ? undefined : String(interval))
  assert.equal(query.deptId, String(deptId))
  assert.equal(query.userId, undefined)
}

/** What the room answers to `path` with the same query, for the account. */
export async function roomAnswer(room, account, path, request, extra = {}) {
  const { accessToken } = await signInConsole(room, account)
  return consoleCall(room, 'GET', path, { token: accessToken, query: { ...queryOf(request), ...extra } })
}

// Runs in the page: what the chart inside `selector` draws, or null while there is none.
function readChart(selector) {
  const root = document.querySelector(selector)
  const element = root && [root, ...root.querySelectorAll('*')].find((el) => el.__echart)
  const option = element?.__echart.getOption()
  if (!option) return null
  return {
    series: (option.series ?? []).map((s) => ({ name: s.name, type: s.type, data: s.data, map: s.map })),
    xAxis: (option.xAxis ?? []).map((axis) => ({ name: axis.name, data: axis.data })),
    yAxis: (option.yAxis ?? []).map((axis) => ({ name: axis.name, data: axis.data })),
    visualMap: (option.visualMap ?? []).map((v) => ({ min: v.min, max: v.max })),
    // The name its picture is saved under.
    image: option.toolbox?.[0]?.feature?.saveAsImage?.name,
  }
}

/**
 * The options of the chart inside `selector` once its series are named `names`: {series: [{name,
 * type, data, map}], xAxis, yAxis, visualMap, image}. With `data` (a list per series), waits until the
 * series draw it, and fails with the difference if they never do.
 */
export async function chartOf(page, selector, names, data) {
  const wanted = JSON.stringify({ names, data })
  try {
    const handle = await page.waitForFunction(
      ({ selector, wanted, read }) => {
        const chart = new Function(`return (${read})`)()(selector)
        if (!chart) return null
        const { names, data } = JSON.parse(wanted)
        if (JSON.stringify(chart.series.map((s) => s.name)) !== JSON.stringify(names)) return null
        if (data !== undefined && JSON.stringify(chart.series.map((s) => s.data)) !== JSON.stringify(data)) return null
        return chart
      },
      { selector, wanted, read: readChart.toString() },
      { timeout: PAGE_WAIT_MS },
    )
    return await handle.jsonValue()
  } catch (error) {
    // Say what the chart drew instead of only that it never matched.
    const chart = await page.evaluate(readChart, selector)
    assert.ok(chart, `no chart in ${selector}: ${error.message}`)
    assert.deepEqual({ names: chart.series.map((s) => s.name), data: data && chart.series.map((s) => s.data) }, { names, data })
    throw error
  }
}

/** Clicks the tab titled `label` of the page's statistics tabs. */
export async function openTab(page, label) {
  await page.locator('.crm-statistics-tabs .el-tabs__item', { hasText: label }).first().click()
}

/** The texts of the cells of the `index`-th table `data-table="name"`, row by row. */
export async function tableTexts(page, name, index = 0) {
  const table = page.locator(`[data-table="${name}"]`).nth(index)
  await table.waitFor({ timeout: PAGE_WAIT_MS })
  return table.evaluate((el) =>
    [...el.querySelectorAll('.el-table__body tr')].map((tr) => [...tr.querySelectorAll('td')].map((td) => td.textContent.trim())),
  )
}

// The mall's order list (one table per order under a header that keeps its widths, the combined
// search, filters by delivery type) and the order detail with its ship and price dialogs, against
// the exam room's sample orders.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite, waitForSelector, waitWithConsole } from '../support/consoleSession.mjs'
import { action, chooseOption, filterItem, logMark, nextRequest, pickFilterOption, toast } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

/** Sample orders: 4 waits for express shipping with two items; 3 is unpaid with a −2.50 adjustment. */
const TWO_ITEMS_UNDELIVERED = 4
const UNPAID_ADJUSTED = 3
/** On the first page: order 20 holds two items; order 19 was cancelled before paying. */
const TWO_ITEMS_ON_FIRST_PAGE = 'T20260220100740'
const CANCELLED_UNPAID = 'T20260219100703'

/** The combined search's text input (behind its key select). */
const keywordInput = (page) => filterItem(page, 'keyword').locator('input.el-input__inner')

function dialogTitled(page, title) {
  return page.locator('.console-dialog', { has: page.locator('.console-dialog__header', { hasText: title }) }).last()
}

async function openDetail(id) {
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, `/mall/trade/order/detail/${id}`)
  await nextRequest(suite.room, 'GET', '/trade/order/get-detail', mark)
  await waitForSelector(opened.page, opened.lines, '[data-order-detail] [data-order-actions]')
  return opened
}

test('list: one table per order, its header as wide as the first order, row spans, the combined search and the delivery filters', async () => {
  const mark = logMark(suite.room)
  const { context, page, lines } = await openConsoleRoute(suite, '/mall/trade/order')
  try {
    const first = await nextRequest(suite.room, 'GET', '/trade/order/page', mark)
    assert.equal(first.query.get('pageSize'), '10')
    await waitForSelector(page, lines, '[data-order-table] .order-table__order')
    await waitWithConsole(page.waitForFunction(() => document.querySelectorAll('.order-table__order').length === 10, undefined, { timeout: PAGE_WAIT_MS }), lines)

    const widths = await page.evaluate(() => {
      const header = [...document.querySelectorAll('.order-table__head th')].map((th) => Math.round(th.getBoundingClientRect().width))
      const firstRow = [...document.querySelector('.order-table__order tbody tr').children].map((td) => Math.round(td.getBoundingClientRect().width))
      return { header, firstRow }
    })
    assert.deepEqual(widths.header, widths.firstRow)

    const twoItems = page.locator(`.order-table__order[data-order-no="${TWO_ITEMS_ON_FIRST_PAGE}"]`)
    assert.equal(await twoItems.locator('tbody tr').count(), 2)
    assert.equal(await twoItems.locator('td[data-order-actions]').getAttribute('rowspan'), '2')
    const info = await twoItems.locator('.order-table__info').textContent()
    assert.match(info, /订单号：T2026.*下单时间：.*订单来源：.*支付方式：.*支付时间：.*订单类型：普通订单/)
    const unpaid = await page.locator(`.order-table__order[data-order-no="${CANCELLED_UNPAID}"]`).locator('.order-table__info').textContent()
    assert.match(unpaid, /支付方式：未支付/)
    assert.doesNotMatch(unpaid, /支付时间/)
    await shoot(page, 'mall-trade-order-list')

    // The combined search sends only the chosen key.
    await chooseOption(page, filterItem(page, 'keyword').locator('.el-select'), '用户昵称')
    await keywordInput(page).fill('思雨')
    let searched = logMark(suite.room)
    await action(page, 'search').click()
    let sent = await nextRequest(suite.room, 'GET', '/trade/order/page', searched)
    assert.equal(sent.query.get('userNickname'), '思雨')
    assert.equal(sent.query.has('no'), false)
    await chooseOption(page, filterItem(page, 'keyword').locator('.el-select'), '用户UID')
    await keywordInput(page).fill('102')
    searched = logMark(suite.room)
    await action(page, 'search').click()
    sent = await nextRequest(suite.room, 'GET', '/trade/order/page', searched)
    assert.deepEqual([sent.query.get('userId'), sent.query.has('userNickname')], ['102', false])

    // Express shows the express filter; pick-up the store and code filters.
    assert.equal(await filterItem(page, 'logisticsId').count(), 0)
    await pickFilterOption(page, 'deliveryType', '快递发货')
    await filterItem(page, 'logisticsId').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await filterItem(page, 'pickUpStoreId').count(), 0)
    await pickFilterOption(page, 'deliveryType', '用户自提')
    await filterItem(page, 'pickUpVerifyCode').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await filterItem(page, 'logisticsId').count(), 0)
    await chooseOption(page, filterItem(page, 'pickUpStoreId').locator('.el-select'), '星河校区图书服务部')
    await page.keyboard.press('Escape')
    searched = logMark(suite.room)
    await action(page, 'reset').click()
    sent = await nextRequest(suite.room, 'GET', '/trade/order/page', searched)
    assert.deepEqual([...sent.query.keys()].sort(), ['pageNo', 'pageSize'])
  } finally {
    await context.close()
  }
})

test('detail: "无需发货" ships with logistics 0 and no number; the price preview takes the current adjustment out', async () => {
  const { context, page, lines } = await openDetail(TWO_ITEMS_UNDELIVERED)
  try {
    assert.match(await page.locator('[data-price="payPrice"]').textContent(), /^\d+\.\d{2} 元\s*$/)
    await shoot(page, 'mall-trade-order-detail')
    await page.locator('[data-order-actions] button', { hasText: '发货' }).click()
    const ship = dialogTitled(page, '订单发货')
    await ship.locator('[data-field="logisticsId"]').waitFor({ timeout: PAGE_WAIT_MS })
    await ship.locator('[data-field="logisticsNo"] input').fill('SF000123')
    await ship.locator('.el-radio', { hasText: '无需发货' }).click()
    await ship.locator('[data-field="logisticsNo"]').waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    const mark = logMark(suite.room)
    await ship.locator('[data-action="submit"]').click()
    const sent = await nextRequest(suite.room, 'PUT', '/trade/order/delivery', mark)
    assert.deepEqual(sent.body, { id: TWO_ITEMS_UNDELIVERED, logisticsId: 0, logisticsNo: '' })
    await toast(page, '修改成功')
    await nextRequest(suite.room, 'GET', '/trade/order/get-detail', mark)
    await waitWithConsole(page.locator('[data-order-detail] .el-card', { hasText: '订单状态' }).getByText('已发货').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    assert.equal(await page.locator('[data-order-actions] button', { hasText: '发货' }).count(), 0)
  } finally {
    await context.close()
  }

  const unpaid = await openDetail(UNPAID_ADJUSTED)
  try {
    const shown = await unpaid.page.locator('[data-price="payPrice"]').textContent()
    const payYuan = Number(shown.trim().split(' ')[0])
    await unpaid.page.locator('[data-order-actions] button', { hasText: '调整价格' }).click()
    const dialog = dialogTitled(unpaid.page, '订单调价')
    const adjust = dialog.locator('[data-field="adjustPrice"] input')
    await adjust.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await adjust.inputValue(), '-2.50')
    assert.equal((await dialog.locator('[data-adjusted-price]').textContent()).trim(), `${payYuan.toFixed(2)}元`)
    await adjust.fill('-5')
    await adjust.press('Tab')
    // The pay price holds −2.50 already: −5 makes it 2.50 lower, not 5.
    await waitWithConsole(
      unpaid.page.waitForFunction(
        (expected) => document.querySelector('[data-adjusted-price]')?.textContent.trim() === expected,
        `${(payYuan - 2.5).toFixed(2)}元`,
        { timeout: PAGE_WAIT_MS },
      ),
      unpaid.lines,
    )
    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const sent = await nextRequest(suite.room, 'PUT', '/trade/order/update-price', mark)
    assert.deepEqual(sent.body, { id: UNPAID_ADJUSTED, adjustPrice: -500 })
  } finally {
    await unpaid.context.close()
  }
})

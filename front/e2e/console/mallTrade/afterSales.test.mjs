// After-sales against the exam room: the status tabs ("全部" sends no status), the detail's
// actions by status (refuse, receive then refund, none once finished) and a missing record.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite, waitForSelector, waitWithConsole } from '../support/consoleSession.mjs'
import { confirmBox, logMark, nextRequest, notification, toast } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

/** Sample after-sales: 1 was applied for, 4 waits for the returned goods. */
const APPLIED = 1
const AWAITING_RECEIPT = 4

async function openDetail(id) {
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, `/mall/trade/after-sale/detail/${id}`)
  await nextRequest(suite.room, 'GET', '/trade/after-sale/get-detail', mark)
  await waitForSelector(opened.page, opened.lines, '[data-after-sale-detail] [data-after-sale-actions]')
  return opened
}

const actionButtons = (page) => page.locator('[data-after-sale-actions] button')

async function statusShows(page, lines, label) {
  await waitWithConsole(page.locator('[data-after-sale-detail] .el-card', { hasText: '退款状态' }).locator('.el-tag', { hasText: label }).waitFor({ timeout: PAGE_WAIT_MS }), lines)
}

test('list: "全部" sends no status, a tab sends its own; the amount column shows the refund', async () => {
  const mark = logMark(suite.room)
  const { context, page, lines } = await openConsoleRoute(suite, '/mall/trade/after-sale')
  try {
    const first = await nextRequest(suite.room, 'GET', '/trade/after-sale/page', mark)
    assert.equal(first.query.has('status'), false)
    await waitForSelector(page, lines, '.crud-list .el-table__row')
    const tabs = page.locator('[data-status-tabs] .el-tabs__item')
    let clicked = logMark(suite.room)
    await tabs.filter({ hasText: '申请售后' }).click()
    assert.equal((await nextRequest(suite.room, 'GET', '/trade/after-sale/page', clicked)).query.get('status'), '10')
    clicked = logMark(suite.room)
    await tabs.filter({ hasText: '全部' }).click()
    assert.equal((await nextRequest(suite.room, 'GET', '/trade/after-sale/page', clicked)).query.has('status'), false)
    await waitForSelector(page, lines, '.crud-list .el-table__row')
    assert.match(await page.locator('.crud-list .el-table__row').first().textContent(), /\d+\.\d{2} 元/)
    await shoot(page, 'mall-trade-after-sale-list')
  } finally {
    await context.close()
  }
})

test('detail: refuse an application with a note; confirm receipt then refund; no actions once finished', async () => {
  const applied = await openDetail(APPLIED)
  try {
    assert.deepEqual(await actionButtons(applied.page).allTextContents(), ['同意售后', ' 拒绝售后'])
    await actionButtons(applied.page).filter({ hasText: '拒绝售后' }).click()
    const dialog = applied.page.locator('.console-dialog', { hasText: '拒绝售后' }).last()
    await dialog.locator('textarea').fill('已超过退换期限')
    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    assert.deepEqual((await nextRequest(suite.room, 'PUT', '/trade/after-sale/disagree', mark)).body, { id: APPLIED, auditReason: '已超过退换期限' })
    await toast(applied.page, '修改成功')
    await statusShows(applied.page, applied.lines, '商家拒绝')
    assert.equal(await actionButtons(applied.page).count(), 0)
  } finally {
    await applied.context.close()
  }

  const returned = await openDetail(AWAITING_RECEIPT)
  try {
    await actionButtons(returned.page).filter({ hasText: '确认收货' }).click()
    const receive = await confirmBox(returned.page)
    assert.equal(receive.text, '是否确认收货？')
    let mark = logMark(suite.room)
    await receive.press('确')
    assert.equal((await nextRequest(suite.room, 'PUT', '/trade/after-sale/receive', mark)).query.get('id'), String(AWAITING_RECEIPT))
    await statusShows(returned.page, returned.lines, '等待退款')
    await actionButtons(returned.page).filter({ hasText: '确认退款' }).click()
    const refund = await confirmBox(returned.page)
    assert.equal(refund.text, '是否确认退款？')
    mark = logMark(suite.room)
    await refund.press('确')
    await nextRequest(suite.room, 'PUT', '/trade/after-sale/refund', mark)
    await toast(returned.page, '成功')
    await statusShows(returned.page, returned.lines, '退款成功')
    assert.equal(await actionButtons(returned.page).count(), 0)
    await shoot(returned.page, 'mall-trade-after-sale-detail')
  } finally {
    await returned.context.close()
  }

  const missing = await openConsoleRoute(suite, '/mall/trade/after-sale/detail/9999')
  try {
    await notification(missing.page, '售后订单不存在')
  } finally {
    await missing.context.close()
  }
})

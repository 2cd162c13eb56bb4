// ERP documents against the exam room: approval following the stock, refusals, saved rows on
// reopening, and a purchase-in taken from an order with exact amounts.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { action, confirmBox, formDialog, logMark, nextRequest, rowAction, rowWith, toast, waitForList, waitForLoaded } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

async function openList(route, pagePath) {
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, route)
  await nextRequest(suite.room, 'GET', pagePath, mark)
  await waitForList(opened.page, opened.lines)
  return opened
}

async function api(method, path, options = {}) {
  return consoleCall(suite.room, method, path, { token: await adminToken(suite.room), ...options })
}

const stockOf = async (productId, warehouseId) => (await api('GET', '/erp/stock/get', { query: { productId, warehouseId } }))?.count ?? 0

async function showNo(page, lines, pagePath, no) {
  const mark = logMark(suite.room)
  await page.locator('.crud-list [data-filter="no"] input').fill(no)
  await action(page, 'search').click()
  await nextRequest(suite.room, 'GET', pagePath, mark)
  await waitForLoaded(page, lines)
  await rowWith(page, no).first().waitFor({ timeout: PAGE_WAIT_MS })
  return rowWith(page, no).first()
}

test('a stock-in approved and withdrawn: confirm texts, edit disabled, the stock list following each', async () => {
  const id = await api('POST', '/erp/stock-in/create', { body: { inTime: Date.now(), items: [{ productId: 24, warehouseId: 3, count: 4, productPrice: 260, totalPrice: 1040 }] } })
  const { no } = await api('GET', '/erp/stock-in/get', { query: { id } })
  const before = await stockOf(24, 3)
  const { context, page, lines } = await openList('/erp/stock/in', '/erp/stock-in/page')
  try {
    let row = await showNo(page, lines, '/erp/stock-in/page', no)
    await rowAction(row, 'approve').click()
    let box = await confirmBox(page)
    assert.equal(box.text, '确定审批该入库单吗？')
    const mark = logMark(suite.room)
    await box.press('确定')
    const sent = await nextRequest(suite.room, 'PUT', '/erp/stock-in/update-status', mark)
    assert.equal(sent.query.get('status'), '20')
    await toast(page, '审批成功')
    await nextRequest(suite.room, 'GET', '/erp/stock-in/page', sent.seq)
    await waitForLoaded(page, lines)
    row = rowWith(page, no).first()
    await rowAction(row, 'withdraw').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await rowAction(row, 'edit').isDisabled(), true)
    assert.equal(await stockOf(24, 3), before + 4)
    await shoot(page, 'erp-stock-in-list')

    await rowAction(row, 'withdraw').click()
    box = await confirmBox(page)
    assert.equal(box.text, '确定反审批该入库单吗？')
    await box.press('确定')
    await toast(page, '反审批成功')
    await rowAction(rowWith(page, no).first(), 'approve').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await rowAction(rowWith(page, no).first(), 'edit').isDisabled(), false)
    assert.equal(await stockOf(24, 3), before)
  } finally {
    await context.close()
  }
  const stock = await openList('/erp/stock/stock', '/erp/stock/page')
  try {
    await shoot(stock.page, 'erp-stock-list')
  } finally {
    await stock.context.close()
  }
})

test('an other-out beyond the stock is refused with the server message and no success toast', async () => {
  const have = await stockOf(2, 1)
  const id = await api('POST', '/erp/stock-out/create', { body: { outTime: Date.now(), items: [{ productId: 2, warehouseId: 1, count: have + 5 }] } })
  const { no } = await api('GET', '/erp/stock-out/get', { query: { id } })
  const { context, page, lines } = await openList('/erp/stock/out', '/erp/stock-out/page')
  try {
    const row = await showNo(page, lines, '/erp/stock-out/page', no)
    await rowAction(row, 'approve').click()
    await (await confirmBox(page)).press('确定')
    await page.locator('.el-message, .el-notification', { hasText: '库存不足' }).first().waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await page.locator('.el-message', { hasText: '审批成功' }).count(), 0)
    assert.equal(await stockOf(2, 1), have)
  } finally {
    await context.close()
  }
})

test('an approved stock check reopened in detail shows its saved counts, not a fresh row', async () => {
  const id = await api('POST', '/erp/stock-check/create', {
    body: { checkTime: Date.now(), items: [{ productId: 7, warehouseId: 1, stockCount: 10, actualCount: 8.1, count: -1.9, productPrice: 39, totalPrice: -74.1 }] },
  })
  await api('PUT', '/erp/stock-check/update-status', { query: { id, status: 20 } })
  const { no } = await api('GET', '/erp/stock-check/get', { query: { id } })
  const { context, page, lines } = await openList('/erp/stock/check', '/erp/stock-check/page')
  try {
    const row = await showNo(page, lines, '/erp/stock-check/page', no)
    await rowAction(row, 'detail').click()
    const dialog = formDialog(page)
    await dialog.locator('[data-cell="count"]').first().waitFor({ timeout: PAGE_WAIT_MS })
    await page.waitForFunction(() => document.querySelector('.console-dialog [data-cell="count"]')?.value === '-1.900', undefined, { timeout: PAGE_WAIT_MS })
    assert.equal(await dialog.locator('.el-table__body tr.el-table__row').count(), 1)
    assert.equal(await dialog.locator('[data-cell="stockCount"]').first().inputValue(), '10.000')
    assert.equal(await dialog.locator('[data-action="submit"]').count(), 0)
    assert.equal((await dialog.locator('.console-dialog__header').textContent()).trim(), '详情')
  } finally {
    await context.close()
  }
})

test('a purchase-in taken from an order proposes what is left and sends exact amounts', async () => {
  // Three rows of 10.70 at 5 % discount: S 32.10, discount 1.61, total 30.49; one row half received.
  const orderId = await api('POST', '/erp/purchase-order/create', {
    body: {
      orderTime: Date.now(), supplierId: 4, discountPercent: 5, totalPrice: 30.49,
      items: [21, 22, 23].map((productId) => ({ productId, count: productId === 21 ? 2 : 1, productPrice: 10.7, totalProductPrice: 10.7, totalPrice: 10.7 })),
    },
  })
  await api('PUT', '/erp/purchase-order/update-status', { query: { id: orderId, status: 20 } })
  const order = await api('GET', '/erp/purchase-order/get', { query: { id: orderId } })
  const first = await api('POST', '/erp/purchase-in/create', {
    body: { inTime: Date.now(), orderId, orderNo: order.no, supplierId: 4, items: [{ orderItemId: order.items[0].id, productId: 21, warehouseId: 1, count: 1, productPrice: 10.7, totalPrice: 10.7 }] },
  })
  await api('PUT', '/erp/purchase-in/update-status', { query: { id: first, status: 20 } })

  const { context, page } = await openList('/erp/purchase/in', '/erp/purchase-in/page')
  try {
    await action(page, 'create').click()
    const dialog = formDialog(page)
    await dialog.locator('[data-action="pick-order"]').click()
    const picker = page.locator('[data-pick-list]:visible')
    await picker.locator('.el-table__row', { hasText: order.no }).click()
    await shoot(page, 'erp-order-pick-list')
    await page.locator('.console-dialog:visible [data-action="pick-confirm"]').last().click()
    await page.waitForFunction(() => document.querySelectorAll('.console-dialog [data-cell="count"]').length === 3, undefined, { timeout: PAGE_WAIT_MS })
    const counts = await dialog.locator('[data-cell="count"] input').evaluateAll((inputs) => inputs.map((input) => input.value))
    assert.deepEqual(counts, ['1.000', '1.000', '1.000'])
    await page.waitForFunction(() => document.querySelector('.console-dialog [data-field="discountPrice"] input')?.value === '1.61', undefined, { timeout: PAGE_WAIT_MS })
    await page.locator('.console-dialog [data-field="inTime"] input').fill('2026-12-01')
    await page.keyboard.press('Enter')
    await shoot(page, 'erp-purchase-in-form')
    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/erp/purchase-in/create', mark)
    assert.equal(created.body.totalPrice, 30.49)
    assert.equal(created.body.discountPrice, 1.61)
    assert.deepEqual(created.body.items.map((item) => [item.orderItemId, item.id ?? null, item.count]), order.items.map((item) => [item.id, null, 1]))
    await toast(page, '新增成功')
  } finally {
    await context.close()
  }
})

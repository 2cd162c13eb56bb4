// ERP documents against the exam room: approval following the stock, refusals, saved rows on
// reopening, a new transfer, a purchase-in taken from an order with exact amounts, and a payment
// from both pick lists (a party change dropping its rows, a double click saving once).

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { action, chooseOption, confirmBox, logMark, nextRequest, requestsTo, rowAction, rowWith, toast, waitForLoaded, openListPage } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

const openList = (route, pagePath) => openListPage(suite, route, pagePath)

async function api(method, path, options = {}) {
  return consoleCall(suite.room, method, path, { token: await adminToken(suite.room), ...options })
}

/** The document form dialog itself, never a pick list opened over it. */
const documentForm = (page) => page.locator('.console-dialog', { has: page.locator('form.erp-document-form') })

/** The visible pick list titled `title` (not another one, nor one still fading out). */
const pickList = (page, title) => page.locator('.console-dialog:visible', { has: page.locator('.console-dialog__header', { hasText: title }) })

/** The selected label of the select in form cell or field `scope`, once it shows `text`. */
async function selectShows(page, scope, text) {
  await page.waitForFunction(
    ({ element, text: wanted }) => element.querySelector('.el-select__placeholder:not(.is-transparent)')?.textContent.includes(wanted),
    { element: await scope.elementHandle(), text },
    { timeout: PAGE_WAIT_MS },
  )
}

/** Waits until the input `input` (a locator) shows `value`. */
async function inputShows(page, input, value) {
  await page.waitForFunction(({ element, value: wanted }) => element.value === wanted, { element: await input.elementHandle(), value }, { timeout: PAGE_WAIT_MS })
}

/** Types a date into the form's date field `field` and closes its panel. */
async function typeDate(page, form, field, date) {
  await form.locator(`[data-field="${field}"] input`).fill(date)
  await page.keyboard.press('Enter')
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
    const dialog = documentForm(page)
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

test('a new transfer starts from the default warehouse, asks for the target, and moves the stock once approved', async () => {
  const fromBefore = await stockOf(20, 1)
  const toBefore = await stockOf(20, 3)
  const remark = `压线钳调往图书馆${Date.now()}`
  const { context, page, lines } = await openList('/erp/stock/move', '/erp/stock-move/page')
  try {
    await action(page, 'create').click()
    const form = documentForm(page)
    const row = form.locator('.erp-item-table .el-table__body tr.el-table__row').first()
    await selectShows(page, row.locator('[data-cell="fromWarehouseId"]'), '信息楼设备总库')
    let mark = logMark(suite.room)
    await chooseOption(page, row.locator('[data-cell="productId"] .el-select'), '压线钳')
    const stockRead = await nextRequest(suite.room, 'GET', '/erp/stock/get', mark)
    assert.deepEqual([stockRead.query.get('productId'), stockRead.query.get('warehouseId')], ['20', '1'])
    await inputShows(page, row.locator('[data-cell="stockCount"]'), fromBefore.toFixed(3))
    await row.locator('[data-cell="count"] input').fill('2')
    await row.locator('[data-cell="count"] input').press('Tab')
    await form.locator('[data-field="remark"] textarea').fill(remark)

    mark = logMark(suite.room)
    await form.locator('[data-action="submit"]').click()
    await row.locator('[data-cell="toWarehouseId"] .el-form-item__error', { hasText: '调入仓库不能为空' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.deepEqual(requestsTo(suite.room, 'POST', '/erp/stock-move/create', mark), [])

    await chooseOption(page, row.locator('[data-cell="toWarehouseId"] .el-select'), '图书馆备品库')
    await typeDate(page, form, 'moveTime', '2026-12-01')
    await shoot(page, 'erp-stock-move-form')
    await form.locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/erp/stock-move/create', mark)
    assert.deepEqual(
      created.body.items.map((item) => [item.productId, item.fromWarehouseId, item.toWarehouseId, item.count]),
      [[20, 1, 3, 2]],
    )
    await toast(page, '新增成功')
    await nextRequest(suite.room, 'GET', '/erp/stock-move/page', created.seq)
    await waitForLoaded(page, lines)

    const { list } = await api('GET', '/erp/stock-move/page', { query: { pageNo: 1, pageSize: 10, remark } })
    const listed = await showNo(page, lines, '/erp/stock-move/page', list[0].no)
    await rowAction(listed, 'approve').click()
    const box = await confirmBox(page)
    assert.equal(box.text, '确定审批该调度单吗？')
    await box.press('确定')
    await toast(page, '审批成功')
    assert.deepEqual([await stockOf(20, 1), await stockOf(20, 3)], [fromBefore - 2, toBefore + 2])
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
    // The widest form, at the width of a classroom monitor: the item inputs must show their values.
    await page.setViewportSize({ width: 1440, height: 900 })
    await action(page, 'create').click()
    const dialog = documentForm(page)
    await dialog.locator('[data-action="pick-order"]').click()
    const picker = pickList(page, '选择采购订单（仅展示可入库）')
    await picker.locator('.el-table__row', { hasText: order.no }).click()
    await shoot(page, 'erp-order-pick-list')
    await picker.locator('[data-action="pick-confirm"]').click()
    await picker.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    await page.waitForFunction(() => document.querySelectorAll('.console-dialog [data-cell="count"]').length === 3, undefined, { timeout: PAGE_WAIT_MS })
    const counts = await dialog.locator('[data-cell="count"] input').evaluateAll((inputs) => inputs.map((input) => input.value))
    assert.deepEqual(counts, ['1.000', '1.000', '1.000'])
    await page.waitForFunction(() => document.querySelector('.console-dialog [data-field="discountPrice"] input')?.value === '1.61', undefined, { timeout: PAGE_WAIT_MS })
    await typeDate(page, dialog, 'inTime', '2026-12-01')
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

/** Opens the pick list of button `kind`, checks its query, ticks the document `no` and confirms. */
async function addFromPickList(page, form, { kind, title, path, query, no }) {
  const mark = logMark(suite.room)
  await form.locator(`[data-action="add-${kind}"]`).click()
  const sent = await nextRequest(suite.room, 'GET', path, mark)
  for (const [name, value] of Object.entries(query)) assert.equal(sent.query.get(name), String(value), name)
  const picker = pickList(page, title)
  const row = picker.locator('.el-table__row', { hasText: no })
  await row.waitFor({ timeout: PAGE_WAIT_MS })
  await row.locator('.el-checkbox').click()
  await picker.locator('[data-action="pick-confirm"]').click()
  await picker.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
}

const approve = (prefix, id) => api('PUT', `${prefix}/update-status`, { query: { id, status: 20 } })

test('a payment takes rows from both pick lists with exact amounts; a party change drops them; a double click saves once', async () => {
  // A supplier of its own: a purchase-in of 100.10 with 20.20 paid, and a return of 30.00.
  const supplierName = '星河网络耗材经销部'
  const supplierId = await api('POST', '/erp/supplier/create', { body: { name: supplierName, status: 0, sort: 9 } })
  const line = { productId: 18, productPrice: 10.01, totalProductPrice: 100.1, totalPrice: 100.1 }
  const orderId = await api('POST', '/erp/purchase-order/create', { body: { orderTime: Date.now(), supplierId, totalPrice: 100.1, items: [{ ...line, count: 10 }] } })
  await approve('/erp/purchase-order', orderId)
  const order = await api('GET', '/erp/purchase-order/get', { query: { id: orderId } })
  const taken = { orderId, orderNo: order.no, supplierId }
  const inId = await api('POST', '/erp/purchase-in/create', {
    body: { ...taken, inTime: Date.now(), totalPrice: 100.1, items: [{ ...line, orderItemId: order.items[0].id, warehouseId: 1, count: 10 }] },
  })
  await approve('/erp/purchase-in', inId)
  const purchaseIn = await api('GET', '/erp/purchase-in/get', { query: { id: inId } })
  const paidId = await api('POST', '/erp/finance-payment/create', {
    body: { paymentTime: Date.now(), supplierId, totalPrice: 20.2, paymentPrice: 20.2, items: [{ bizId: inId, bizType: 11, bizNo: purchaseIn.no, totalPrice: 100.1, paymentPrice: 20.2 }] },
  })
  await approve('/erp/finance-payment', paidId)
  const returnId = await api('POST', '/erp/purchase-return/create', {
    body: { ...taken, returnTime: Date.now(), totalPrice: 30, items: [{ orderItemId: order.items[0].id, productId: 18, warehouseId: 1, count: 3, productPrice: 10, totalProductPrice: 30, totalPrice: 30 }] },
  })
  await approve('/erp/purchase-return', returnId)
  const purchaseReturn = await api('GET', '/erp/purchase-return/get', { query: { id: returnId } })

  const fromIns = { kind: 'purchaseIn', title: '选择采购入库（仅展示可付款）', path: '/erp/purchase-in/page', query: { supplierId, paymentEnable: true }, no: purchaseIn.no }
  const fromReturns = { kind: 'purchaseReturn', title: '选择采购退货（仅展示可退款）', path: '/erp/purchase-return/page', query: { supplierId, refundEnable: true }, no: purchaseReturn.no }
  const { context, page } = await openList('/erp/finance/payment', '/erp/finance-payment/page')
  try {
    await action(page, 'create').click()
    const form = documentForm(page)
    const supplier = form.locator('[data-field="supplierId"] .el-select')
    const rows = form.locator('.erp-settle-table .el-table__body tr.el-table__row')
    await selectShows(page, form.locator('[data-field="accountId"]'), '学校基本户（工商银行）')

    let mark = logMark(suite.room)
    await form.locator('[data-action="add-purchaseIn"]').click()
    await toast(page, '请选择供应商')
    assert.deepEqual(requestsTo(suite.room, 'GET', '/erp/purchase-in/page', mark), [])

    await chooseOption(page, supplier, supplierName)
    await addFromPickList(page, form, fromIns)
    await rows.first().waitFor({ timeout: PAGE_WAIT_MS })
    await chooseOption(page, supplier, '华为技术服务中心')
    await rows.first().waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })

    await chooseOption(page, supplier, supplierName)
    await addFromPickList(page, form, fromIns)
    await addFromPickList(page, form, fromReturns)
    await rows.nth(1).waitFor({ timeout: PAGE_WAIT_MS })
    assert.deepEqual(await form.locator('[data-cell="now"] input').evaluateAll((inputs) => inputs.map((input) => input.value)), ['79.90', '-30.00'])
    await inputShows(page, form.locator('[data-field="totalPrice"] input'), '49.90')
    await form.locator('[data-field="discountPrice"] input').fill('5')
    await form.locator('[data-field="discountPrice"] input').press('Tab')
    await inputShows(page, form.locator('[data-field="paymentPrice"] input'), '44.90')
    await typeDate(page, form, 'paymentTime', '2026-12-02')
    await shoot(page, 'erp-payment-form')

    mark = logMark(suite.room)
    await form.locator('[data-action="submit"]').dblclick()
    const created = await nextRequest(suite.room, 'POST', '/erp/finance-payment/create', mark)
    await toast(page, '新增成功')
    await nextRequest(suite.room, 'GET', '/erp/finance-payment/page', created.seq)
    assert.equal(requestsTo(suite.room, 'POST', '/erp/finance-payment/create', mark).length, 1)
    const { body } = created
    assert.deepEqual([body.supplierId, body.accountId, body.totalPrice, body.discountPrice, body.paymentPrice], [supplierId, 1, 49.9, 5, 44.9])
    assert.deepEqual(
      body.items.map((item) => [item.bizId, item.bizType, item.totalPrice, item.paidPrice, item.paymentPrice]),
      [
        [inId, 11, 100.1, 20.2, 79.9],
        [returnId, 12, -30, 0, -30],
      ],
    )
  } finally {
    await context.close()
  }
})

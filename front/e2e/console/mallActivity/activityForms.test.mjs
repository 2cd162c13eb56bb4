// The activity forms against the exam room: a flash sale over two of a product's four SKUs (a
// stock of 0 refused, 9.99 yuan sent as 999 fen, the edit showing only those two), the bargain's
// one SKU sent in the record without `products`, the discount's filled amount and percentage and
// its refusal of a product chosen twice, and the picker's refusals.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, consoleTabs, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { action, chooseOption, confirmBox, formField, logMark, nextRequest, requestsTo, rowAction, rowWith, toast, typeInto, waitForList } from '../support/listPage.mjs'

const suite = useConsoleSuite()
const openTab = consoleTabs(suite)

/** The activity's form dialog (the picker's dialog may come after it in the page). */
const activityForm = (page) => page.locator('.console-dialog').filter({ has: page.locator('.crud-form') })

/** The product picker's dialog. */
const pickerDialog = (page) => page.locator('.console-dialog').filter({ has: page.locator('.console-dialog__header', { hasText: '商品选择' }) })

async function openList(route, pagePath) {
  const mark = logMark(suite.room)
  const tab = await openTab(route)
  await nextRequest(suite.room, 'GET', pagePath, mark)
  await waitForList(tab.page, tab.lines)
  return tab
}

async function openCreate(page) {
  await action(page, 'create').click()
  await activityForm(page).waitFor({ timeout: PAGE_WAIT_MS })
}

/** Types a date into the form's date field and closes its panel. */
async function typeDate(page, field, text) {
  const input = formField(page, field).locator('input')
  await input.fill(text)
  await input.press('Enter')
}

/** Opens the picker from the form and checks the product `spuId`, waiting for its SKU table. */
async function pickProduct(page, spuId) {
  await activityForm(page).locator('[data-action="choose-spu"]').click()
  const picker = pickerDialog(page)
  await picker.locator(`[data-check="${spuId}"]`).waitFor({ timeout: PAGE_WAIT_MS })
  await picker.locator(`[data-check="${spuId}"]`).click()
  await picker.locator('.spu-select__skus .el-table__row').first().waitFor({ timeout: PAGE_WAIT_MS })
  return picker
}

/** Checks the picker's SKU rows at `indexes` (0-based, in table order). */
async function checkSkus(picker, indexes) {
  const rows = picker.locator('.spu-select__skus .el-table__body-wrapper .el-table__row')
  for (const index of indexes) await rows.nth(index).locator('.el-checkbox').click()
}

/** The form's SKU rows (the chosen-product table's expansions). */
const skuRows = (page) => activityForm(page).locator('.spu-and-sku-list .el-table__expanded-cell .el-table__body-wrapper .el-table__row')

async function setConfig(row, field, text) {
  const input = row.locator(`[data-config="${field}"] input`)
  await input.fill(text)
  await input.blur()
}

async function server(path, query) {
  return consoleCall(suite.room, 'GET', path, { token: await adminToken(suite.room), query })
}

test('flash sale over two of four SKUs: a stock of 0 is refused, 9.99 yuan is sent as 999 fen, the edit shows only the two', async () => {
  const { page, close } = await openList('/mall/promotion/seckill/activity', '/promotion/seckill-activity/page')
  try {
    await openCreate(page)
    await typeInto(page, 'name', '套件笔记本秒杀')
    await typeDate(page, 'startTime', '2026-03-10')
    await typeDate(page, 'endTime', '2026-03-20')
    await chooseOption(page, formField(page, 'configIds').locator('.el-select'), '早场')
    await formField(page, 'name').click()

    const picker = await pickProduct(page, 1)
    await checkSkus(picker, [1, 3])
    await picker.locator('[data-action="confirm"]').click()
    await picker.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    await skuRows(page).nth(1).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await skuRows(page).count(), 2)

    const [first, second] = [skuRows(page).nth(0), skuRows(page).nth(1)]
    await setConfig(first, 'seckillPrice', '9.99')
    await setConfig(second, 'stock', '3')
    await setConfig(second, 'seckillPrice', '4239.2')
    let mark = logMark(suite.room)
    await activityForm(page).locator('[data-action="submit"]').click()
    await toast(page, '商品秒杀库存必须大于等于 1 ！！！')
    assert.deepEqual(requestsTo(suite.room, 'POST', '/promotion/seckill-activity/create', mark), [])

    await setConfig(first, 'stock', '5')
    mark = logMark(suite.room)
    await activityForm(page).locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/promotion/seckill-activity/create', mark)
    assert.equal(created.body.spuId, 1)
    assert.deepEqual(created.body.configIds, [1])
    assert.deepEqual(
      created.body.products.map(({ skuId, stock, seckillPrice }) => ({ skuId, stock, seckillPrice })),
      [
        { skuId: 2, stock: 5, seckillPrice: 999 },
        { skuId: 4, stock: 3, seckillPrice: 423920 },
      ],
    )
    await toast(page, '新增成功')
    await rowWith(page, '套件笔记本秒杀').waitFor({ timeout: PAGE_WAIT_MS })

    await rowAction(rowWith(page, '套件笔记本秒杀'), 'edit').click()
    await skuRows(page).nth(1).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await skuRows(page).count(), 2)
    assert.equal(await skuRows(page).nth(0).locator('[data-config="seckillPrice"] input').inputValue(), '9.99')
    assert.equal(await skuRows(page).nth(1).locator('[data-config="stock"] input').inputValue(), '3')
  } finally {
    await close()
  }
})

test('bargain: the picker keeps only the last SKU checked; the save sends the SKU in the record, in fen, without products', async () => {
  const { page, close } = await openList('/mall/promotion/bargain/activity', '/promotion/bargain-activity/page')
  try {
    await openCreate(page)
    await typeInto(page, 'name', '套件键盘砍价')
    await typeDate(page, 'startTime', '2026-03-10')
    await typeDate(page, 'endTime', '2026-03-20')
    await typeInto(page, 'randomMinPrice', '0.5')
    await typeInto(page, 'randomMaxPrice', '2.35')
    await formField(page, 'name').click()

    const picker = await pickProduct(page, 3)
    await checkSkus(picker, [0, 2])
    // The last one checked stays, alone.
    await page.waitForFunction(
      () => {
        const rows = [...document.querySelectorAll('.spu-select__skus .el-table__body-wrapper .el-table__row')]
        return rows.map((row) => row.querySelector('.el-checkbox.is-checked') !== null).join() === 'false,false,true'
      },
      undefined,
      { timeout: PAGE_WAIT_MS },
    )
    await picker.locator('[data-action="confirm"]').click()
    await picker.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    await skuRows(page).first().waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await skuRows(page).count(), 1)

    await setConfig(skuRows(page).first(), 'bargainFirstPrice', '319')
    await setConfig(skuRows(page).first(), 'bargainMinPrice', '99.9')
    await setConfig(skuRows(page).first(), 'stock', '8')
    const mark = logMark(suite.room)
    await activityForm(page).locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/promotion/bargain-activity/create', mark)
    assert.equal('products' in created.body, false)
    const { spuId, skuId, bargainFirstPrice, bargainMinPrice, stock, randomMinPrice, randomMaxPrice } = created.body
    // SKU 9 is the third of product 3 (茶轴), the last one checked.
    assert.deepEqual({ spuId, skuId, bargainFirstPrice, bargainMinPrice, stock, randomMinPrice, randomMaxPrice }, {
      spuId: 3, skuId: 9, bargainFirstPrice: 31900, bargainMinPrice: 9990, stock: 8, randomMinPrice: 50, randomMaxPrice: 235,
    })
    await toast(page, '新增成功')
  } finally {
    await close()
  }
})

test('discount: an amount fills the percentage and a percentage the amount; a product chosen twice is refused; the save sends hundredths', async () => {
  const { page, close } = await openList('/mall/promotion/discount-activity', '/promotion/discount-activity/page')
  try {
    await openCreate(page)
    await typeInto(page, 'name', '套件教材折扣')
    await typeDate(page, 'startTime', '2026-03-10')
    await typeDate(page, 'endTime', '2026-03-20')
    await formField(page, 'name').click()

    // 《Python 程序设计》: one SKU at 59.80 yuan.
    let picker = await pickProduct(page, 4)
    await checkSkus(picker, [0])
    await picker.locator('[data-action="confirm"]').click()
    await picker.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    await skuRows(page).first().waitFor({ timeout: PAGE_WAIT_MS })

    picker = await pickProduct(page, 4)
    await checkSkus(picker, [0])
    await picker.locator('[data-action="confirm"]').click()
    await toast(page, '数据重复选择！')
    assert.equal(await skuRows(page).count(), 1)

    const row = skuRows(page).first()
    const percent = row.locator('[data-config="discountPercent"] input')
    const amount = row.locator('[data-config="discountPrice"] input')
    await setConfig(row, 'discountPrice', '14.95')
    await page.waitForFunction((element) => element.value === '75.00', await percent.elementHandle(), { timeout: PAGE_WAIT_MS })
    await setConfig(row, 'discountPercent', '80')
    await page.waitForFunction((element) => element.value === '11.96', await amount.elementHandle(), { timeout: PAGE_WAIT_MS })

    const mark = logMark(suite.room)
    await activityForm(page).locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/promotion/discount-activity/create', mark)
    assert.deepEqual(
      created.body.products.map(({ spuId, skuId, discountType, discountPercent, discountPrice }) => ({ spuId, skuId, discountType, discountPercent, discountPrice })),
      [{ spuId: 4, skuId: 10, discountType: 2, discountPercent: 8000, discountPrice: 1196 }],
    )
    await toast(page, '新增成功')
  } finally {
    await close()
  }
})

test('the product picker refuses a confirm without product or SKU, SKUs before a product, and opening another product while one is chosen', async () => {
  const { page, close } = await openList('/mall/promotion/seckill/activity', '/promotion/seckill-activity/page')
  try {
    await openCreate(page)
    await activityForm(page).locator('[data-action="choose-spu"]').click()
    const picker = pickerDialog(page)
    await picker.locator('[data-check="1"]').waitFor({ timeout: PAGE_WAIT_MS })
    await picker.locator('[data-action="confirm"]').click()
    await toast(page, '没有选择任何商品')

    // SKUs of a product opened but not chosen.
    await picker.locator('.el-table__row').filter({ has: page.locator('[data-check="2"]') }).locator('.el-table__expand-icon').click()
    await picker.locator('.spu-select__skus .el-table__row').first().waitFor({ timeout: PAGE_WAIT_MS })
    await checkSkus(picker, [0])
    await toast(page, '请先选择商品再选择相应的规格！！！')
    assert.equal(await picker.locator('.spu-select__skus .el-checkbox.is-checked').count(), 0)

    await picker.locator('[data-check="2"]').click()
    await picker.locator('[data-action="confirm"]').click()
    await toast(page, '没有选择任何商品属性')
    assert.equal(await picker.isVisible(), true)

    await picker.locator('.el-table__row').filter({ has: page.locator('[data-check="1"]') }).locator('.el-table__expand-icon').click()
    await toast(page, '你已选择商品请先取消')
  } finally {
    await close()
  }
})

test('closing a running activity asks, cancel sends nothing; confirming closes it and its row offers delete', async () => {
  const running = (await server('/promotion/combination-activity/page', { pageNo: 1, pageSize: 10, status: 0 })).list[0]
  const { page, close } = await openList('/mall/promotion/combination/activity', '/promotion/combination-activity/page')
  try {
    const row = () => rowWith(page, running.name)
    let mark = logMark(suite.room)
    await rowAction(row(), 'close').click()
    let box = await confirmBox(page)
    assert.equal(box.text, '确认关闭该拼团活动吗？')
    await box.press('取消')
    assert.deepEqual(requestsTo(suite.room, 'PUT', '/promotion/combination-activity/close', mark), [])

    await rowAction(row(), 'close').click()
    box = await confirmBox(page)
    await box.press('确定')
    const closed = await nextRequest(suite.room, 'PUT', '/promotion/combination-activity/close', mark)
    assert.equal(closed.query.get('id'), String(running.id))
    await toast(page, '关闭成功')
    await nextRequest(suite.room, 'GET', '/promotion/combination-activity/page', closed.seq)
    await rowAction(row(), 'delete').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await rowAction(row(), 'close').count(), 0)
    assert.equal((await server('/promotion/combination-activity/get', { id: running.id })).status, 1)
  } finally {
    await close()
  }
})

// The product editor against the exam room: a new multi-variant product built in the SKU
// table and saved in whole fen, the tab checks that stop a save, a loaded product made pick-up
// only, and the read-only view.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { PICTURE } from '../support/kitSuite.mjs'
import { adminToken, consoleCall, openConsolePage, consoleContext, PAGE_WAIT_MS, useConsoleSuite, waitWithConsole } from '../support/consoleSession.mjs'
import { chooseOption, logMark, nextRequest, openOptions, requestsTo, toast } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()
const EDITOR = '[data-form="spu-editor"]'
const field = (page, name) => page.locator(`${EDITOR} [data-field="${name}"]`)
const pane = (page, tab) => page.locator(`${EDITOR} #pane-${tab}`)

let shared
async function signedIn() {
  shared ??= await consoleContext(suite)
  return shared.context
}
test.after(async () => {
  await shared?.context.close()
})

async function openEditor(path, detailId) {
  const mark = logMark(suite.room)
  const { page, lines } = await openConsolePage(suite, await signedIn(), path)
  await waitWithConsole(page.locator(EDITOR).waitFor({ timeout: PAGE_WAIT_MS }), lines)
  if (detailId !== undefined) {
    await nextRequest(suite.room, 'GET', '/product/spu/get-detail', mark)
    await page.locator(`${EDITOR} > .el-loading-mask`).waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS }).catch(() => {})
    await page.waitForFunction((selector) => !document.querySelector(`${selector} .el-loading-mask:not([style*="display: none"])`), EDITOR, { timeout: PAGE_WAIT_MS })
  }
  return { page, lines }
}

async function openTab(page, tab) {
  await page.locator(`${EDITOR} #tab-${tab}`).click()
  await pane(page, tab).waitFor({ timeout: PAGE_WAIT_MS })
}

async function activeTab(page) {
  return page.locator(`${EDITOR} .el-tabs__item.is-active`).getAttribute('id')
}

async function upload(page, name) {
  await field(page, name).locator('input[type="file"]').setInputFiles({ name: 'cover.png', mimeType: 'image/png', buffer: PICTURE })
  await field(page, name).locator('img').first().waitFor({ timeout: PAGE_WAIT_MS })
}

/** Types `value` into a number input and leaves it, so the input takes it. */
async function typeNumber(input, value) {
  await input.fill(String(value))
  await input.press('Tab')
}

/** Adds a property in the "添加商品属性" dialog by typing its name and pressing Enter. */
async function addProperty(page, name) {
  await pane(page, 'sku').getByRole('button', { name: '添加属性' }).click()
  const dialog = page.locator('.el-dialog', { hasText: '添加商品属性' })
  await dialog.waitFor({ timeout: PAGE_WAIT_MS })
  const select = dialog.locator('.el-select')
  await openOptions(page, select)
  await select.locator('input').fill(name)
  await select.locator('input').press('Enter')
  await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
  await pane(page, 'sku').locator('.product-attributes__name', { hasText: name }).waitFor({ timeout: PAGE_WAIT_MS })
}

/** Adds value `name` to the property block `index` through its " + 添加" select. */
async function addValue(page, index, name) {
  const block = pane(page, 'sku').locator('.product-attributes').nth(index)
  await block.getByRole('button', { name: '+ 添加' }).click()
  const select = block.locator('.el-select')
  await select.locator('input').waitFor({ timeout: PAGE_WAIT_MS })
  await select.locator('input').fill(name)
  await select.locator('input').press('Enter')
  await block.locator('.product-attributes__value', { hasText: name }).waitFor({ timeout: PAGE_WAIT_MS })
}

/** Checks or unchecks the delivery type `label`, waiting for the box to show it. */
async function setDeliveryType(page, label, checked) {
  const box = field(page, 'deliveryTypes').locator('.el-checkbox', { hasText: label })
  const isChecked = () => box.evaluate((element) => element.classList.contains('is-checked'))
  if ((await isChecked()) !== checked) await box.click()
  await page.waitForFunction(([element, wanted]) => element.classList.contains('is-checked') === wanted, [await box.elementHandle(), checked], { timeout: PAGE_WAIT_MS })
}

function skuTable(page) {
  return pane(page, 'sku').locator('[data-field="skus"] .el-table')
}

test('a new multi-variant product: an empty name and stock 0 are refused on their tabs; saved in whole fen with the SKU names', async () => {
  const { page } = await openEditor('/mall/product/spu/add')
  const mark = logMark(suite.room)

  await page.locator(`${EDITOR} [data-action="save"]`).click()
  await toast(page, '【基础设置】不完善，请填写相关信息')
  assert.equal(await activeTab(page), 'tab-info')
  await field(page, 'name').locator('.el-form-item__error').waitFor({ timeout: PAGE_WAIT_MS })

  await field(page, 'name').locator('textarea').fill('Python 程序设计实训教材')
  await chooseOption(page, field(page, 'categoryId').locator('.el-select'), '编程教材')
  await chooseOption(page, field(page, 'brandId').locator('.el-select'), '人民邮电出版社')
  await field(page, 'keyword').locator('input').fill('Python 教材')
  await field(page, 'introduction').locator('textarea').fill('零基础入门，配套实训项目')
  await upload(page, 'picUrl')
  await upload(page, 'sliderPicUrls')
  await shoot(page, 'mall-spu-editor-info')

  await openTab(page, 'sku')
  await field(page, 'specType').getByText('多规格').click()
  await addProperty(page, '版本')
  await addValue(page, 0, '学生版')
  await addValue(page, 0, '教师版')
  await addProperty(page, '装订方式')
  await addValue(page, 1, '平装')
  const rows = skuTable(page).locator('.el-table__body tbody tr')
  await page.waitForFunction((selector) => document.querySelectorAll(selector).length === 2, `${EDITOR} #pane-sku [data-field="skus"] .el-table__body tbody tr`, { timeout: PAGE_WAIT_MS })
  assert.deepEqual(await rows.locator('.sku-list__value').allTextContents(), ['学生版', '平装', '教师版', '平装'])

  const batch = pane(page, 'sku').locator('[data-field="batch"] .el-table__body tbody tr').first()
  await typeNumber(batch.locator('[data-field="price"] input'), '19.99')
  await typeNumber(batch.locator('[data-field="marketPrice"] input'), '25')
  await typeNumber(batch.locator('[data-field="costPrice"] input'), '0.3')
  await batch.getByRole('button', { name: '批量添加' }).click()
  assert.equal(await rows.nth(1).locator('[data-field="price"] input').inputValue(), '19.99')

  await page.locator(`${EDITOR} [data-action="save"]`).click()
  await toast(page, '请检查商品各行相关属性配置，商品库存必须大于等于 1 ！！！')
  await toast(page, '【库存价格】不完善，请填写相关信息')
  assert.equal(await activeTab(page), 'tab-sku')
  await typeNumber(rows.nth(0).locator('[data-field="stock"] input'), '30')
  await typeNumber(rows.nth(1).locator('[data-field="stock"] input'), '12')
  await shoot(page, 'mall-spu-editor-sku')

  await openTab(page, 'delivery')
  await setDeliveryType(page, '快递发货', true)
  await chooseOption(page, field(page, 'deliveryTemplateId').locator('.el-select'), '')
  await shoot(page, 'mall-spu-editor-delivery')

  await openTab(page, 'description')
  await page.locator(`${EDITOR} #pane-description .w-e-text-container [contenteditable="true"]`).click()
  await page.keyboard.type('第一章 Python 基础')
  await shoot(page, 'mall-spu-editor-description')
  await openTab(page, 'other')
  await shoot(page, 'mall-spu-editor-other')

  await page.locator(`${EDITOR} [data-action="save"]`).click()
  const created = await nextRequest(suite.room, 'POST', '/product/spu/create', mark)
  await toast(page, '新增成功')
  assert.equal(requestsTo(suite.room, 'POST', '/product/spu/create', mark).length, 1)
  const sent = created.body
  assert.equal(sent.name, 'Python 程序设计实训教材')
  assert.equal(sent.specType, true)
  assert.deepEqual(sent.deliveryTypes, [1])
  assert.equal(typeof sent.deliveryTemplateId, 'number')
  assert.match(sent.description, /第一章 Python 基础/)
  assert.deepEqual(
    sent.skus.map((sku) => [sku.name, sku.properties.map((p) => p.valueName).join('/'), sku.price, sku.marketPrice, sku.costPrice, sku.stock]),
    [
      ['Python 程序设计实训教材', '学生版/平装', 1999, 2500, 30, 30],
      ['Python 程序设计实训教材', '教师版/平装', 1999, 2500, 30, 12],
    ],
  )
  await page.waitForURL(/\/mall\/product\/spu(\?|$)/, { timeout: PAGE_WAIT_MS })
  await page.close()
})

/** A sample product on sale (with the details) that `predicate` accepts. */
async function sampleProduct(predicate) {
  const token = await adminToken(suite.room)
  const { list } = await consoleCall(suite.room, 'GET', '/product/spu/page', { token, query: { pageNo: 1, pageSize: 100, tabType: 0 } })
  for (const row of list) {
    const product = await consoleCall(suite.room, 'GET', '/product/spu/get-detail', { token, query: { id: row.id } })
    if (predicate(product)) return product
  }
  assert.fail('no sample product of the wanted kind')
}

const saleable = (product) => product.skus.every((sku) => sku.stock >= 1 && sku.price >= 1 && sku.marketPrice >= 1)

test('a loaded multi-variant product shows yuan numbers and its properties; made pick-up only it saves without a freight template, prices unchanged', async () => {
  const product = await sampleProduct((spu) => spu.specType && spu.deliveryTypes.includes(1) && saleable(spu))
  const { page } = await openEditor(`/mall/product/spu/edit/${product.id}`, product.id)
  await openTab(page, 'sku')
  const rows = skuTable(page).locator('.el-table__body tbody tr')
  await rows.first().waitFor({ timeout: PAGE_WAIT_MS })
  assert.equal(await rows.count(), product.skus.length)
  assert.equal(await rows.first().locator('[data-field="price"] input').inputValue(), (product.skus[0].price / 100).toFixed(2))
  const names = [...new Set(product.skus.flatMap((sku) => sku.properties.map((p) => p.propertyName)))]
  assert.deepEqual(await pane(page, 'sku').locator('.product-attributes__name').allTextContents().then((t) => t.map((s) => s.trim())), names)

  await openTab(page, 'delivery')
  await setDeliveryType(page, '快递发货', false)
  await field(page, 'deliveryTemplateId').waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
  await setDeliveryType(page, '用户自提', true)

  const mark = logMark(suite.room)
  await page.locator(`${EDITOR} [data-action="save"]`).click()
  const updated = await nextRequest(suite.room, 'PUT', '/product/spu/update', mark)
  await toast(page, '修改成功')
  assert.deepEqual(updated.body.deliveryTypes, [2])
  assert.deepEqual([updated.body.sort, updated.body.giveIntegral, updated.body.description], [product.sort, product.giveIntegral, product.description])
  assert.deepEqual(
    updated.body.skus.map((sku) => [sku.id, sku.name, sku.price, sku.marketPrice, sku.costPrice, sku.stock]),
    product.skus.map((sku) => [sku.id, product.name, sku.price, sku.marketPrice, sku.costPrice, sku.stock]),
  )
  const token = await adminToken(suite.room)
  const saved = await consoleCall(suite.room, 'GET', '/product/spu/get-detail', { token, query: { id: product.id } })
  assert.deepEqual(saved.deliveryTypes, [2])
  await page.close()
})

test('the read-only view: every form disabled, money as two-decimal text and no 保存', async () => {
  const product = await sampleProduct((spu) => spu.specType && spu.giveIntegral > 0 && spu.virtualSalesCount > 0)
  const { page } = await openEditor(`/mall/product/spu/detail/${product.id}`, product.id)
  await field(page, 'name').locator('textarea').waitFor({ timeout: PAGE_WAIT_MS })
  assert.equal(await field(page, 'name').locator('textarea').inputValue(), product.name)
  assert.equal(await field(page, 'name').locator('textarea').isDisabled(), true)
  assert.equal(await page.locator(`${EDITOR} [data-action="save"]`).count(), 0)
  await openTab(page, 'sku')
  const first = skuTable(page).locator('.el-table__body tbody tr').first()
  await first.waitFor({ timeout: PAGE_WAIT_MS })
  assert.equal(await first.locator('input').count(), 0)
  assert.match(await first.textContent(), new RegExp((product.skus[0].price / 100).toFixed(2).replace('.', '\\.')))
  assert.equal(await pane(page, 'sku').getByRole('button', { name: '添加属性' }).count(), 0)
  assert.equal(await pane(page, 'sku').locator('.product-attributes .el-tag__close').count(), 0)
  for (const tab of ['delivery', 'other']) {
    await openTab(page, tab)
    const inputs = pane(page, tab).locator('input')
    for (const input of await inputs.all()) assert.equal(await input.isDisabled(), true)
  }
  assert.equal(await field(page, 'giveIntegral').locator('input').inputValue(), String(product.giveIntegral))
  assert.equal(await field(page, 'virtualSalesCount').locator('input').inputValue(), String(product.virtualSalesCount))
  await shoot(page, 'mall-spu-editor-detail')
  await page.close()
})

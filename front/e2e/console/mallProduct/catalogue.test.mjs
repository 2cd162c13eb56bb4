// The product list (shelf switch, recycle bin, tab counts, the category from the address) and the
// comment page (hiding cancelled, a virtual comment through the product and SKU pickers, a reply)
// against the exam room.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { PICTURE } from '../support/kitSuite.mjs'
import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import {
  action,
  confirmBox,
  formDialog,
  formField,
  logMark,
  nextRequest,
  openListPage,
  requestsTo,
  rowAction,
  rowWith,
  toast,
  typeInto,
  waitForList,
  waitForLoaded,
} from '../support/listPage.mjs'

const suite = useConsoleSuite()

const tabItem = (page, label) => page.locator('.crud-list .el-tabs__item', { hasText: label })
/** The open dialog whose header reads `title`. */
const dialogTitled = (page, title) => page.locator('.console-dialog').filter({ has: page.locator('.console-dialog__header', { hasText: title }) })
const isOn = (locator) => locator.evaluate((el) => el.classList.contains('is-checked'))

async function server(path, query) {
  return consoleCall(suite.room, 'GET', path, { token: await adminToken(suite.room), query })
}

/** Waits until the tab reads "<name>(<count>)". */
function tabShows(page, name, count) {
  return tabItem(page, `${name}(${count})`).waitFor({ timeout: PAGE_WAIT_MS })
}

async function openProducts(route = '/mall/product/spu') {
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, route)
  await nextRequest(suite.room, 'GET', '/product/spu/get-count', mark)
  const first = await nextRequest(suite.room, 'GET', '/product/spu/page', mark)
  await waitForList(opened.page, opened.lines)
  return { ...opened, first }
}

test('product list: the shelf switch asks, cancel keeps it; taking a product off and recycling another move the tab counts', async () => {
  const counts = await server('/product/spu/get-count')
  const onSale = (await server('/product/spu/page', { pageNo: 1, pageSize: 10, tabType: 0 })).list
  const [shelved, recycled] = onSale
  const { context, page, lines, first } = await openProducts()
  try {
    assert.equal(first.query.get('tabType'), '0')
    await tabShows(page, '出售中', counts['0'])
    await tabShows(page, '回收站', counts['4'])

    const toggle = rowWith(page, shelved.name).locator(`[data-shelf-switch="${shelved.id}"]`)
    let mark = logMark(suite.room)
    await toggle.click()
    let box = await confirmBox(page)
    assert.equal(box.text, `确认要下架"${shelved.name}"吗？`)
    await box.press('取消')
    assert.equal(await isOn(toggle), true)
    assert.deepEqual(requestsTo(suite.room, 'PUT', '/product/spu/update-status', mark), [])

    await toggle.click()
    await (await confirmBox(page)).press('确定')
    const changed = await nextRequest(suite.room, 'PUT', '/product/spu/update-status', mark)
    assert.deepEqual(changed.body, { id: shelved.id, status: 0 })
    await toast(page, '下架成功')
    await tabShows(page, '出售中', counts['0'] - 1)
    await tabShows(page, '仓库中', counts['1'] + 1)
    await rowWith(page, shelved.name).waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })

    mark = logMark(suite.room)
    await rowAction(rowWith(page, recycled.name), 'recycle').click()
    box = await confirmBox(page)
    assert.equal(box.text, `确认要"${recycled.name}"加入到回收站吗？`)
    await box.press('确定')
    assert.deepEqual((await nextRequest(suite.room, 'PUT', '/product/spu/update-status', mark)).body, { id: recycled.id, status: -1 })
    await toast(page, '加入到回收站成功')
    await tabShows(page, '回收站', counts['4'] + 1)

    mark = logMark(suite.room)
    await tabItem(page, '回收站').click()
    assert.equal((await nextRequest(suite.room, 'GET', '/product/spu/page', mark)).query.get('tabType'), '4')
    await waitForLoaded(page, lines)
    const inBin = rowWith(page, recycled.name)
    await inBin.locator('.el-tag', { hasText: '回收站' }).waitFor({ timeout: PAGE_WAIT_MS })
    await rowAction(inBin, 'restore').waitFor({ timeout: PAGE_WAIT_MS })
    await rowAction(inBin, 'delete').waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('product list: the category page opens it with the category in every page call', async () => {
  const { context, first } = await openProducts('/mall/product/spu?categoryId=1')
  try {
    assert.equal(first.query.get('categoryId'), '1')
  } finally {
    await context.close()
  }
})

test('comments: cancelling the hide question leaves the switch on; a virtual comment picks its product and SKU; a reply is sent', async () => {
  const { context, page } = await openListPage(suite, '/mall/product/comment', '/product/comment/page')
  try {
    const shown = page.locator('[data-visible-switch="11"]')
    assert.equal(await isOn(shown), true)
    let before = logMark(suite.room)
    await shown.click()
    const box = await confirmBox(page)
    assert.equal(box.text, '是否隐藏评论？')
    await box.press('取消')
    assert.equal(await isOn(shown), true)
    assert.deepEqual(requestsTo(suite.room, 'PUT', '/product/comment/update-visible', before), [])

    await action(page, 'create').click()
    const dialog = formDialog(page)
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    before = logMark(suite.room)
    await formField(page, 'spuId').locator('[data-action="choose-spu"]').click()
    const picker = dialogTitled(page, '选择商品')
    await nextRequest(suite.room, 'GET', '/product/spu/page', before)
    await picker.locator('[data-choose="1"]').click()
    await picker.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    await formField(page, 'spuId').locator('[data-spu="1"]').waitFor({ timeout: PAGE_WAIT_MS })
    await nextRequest(suite.room, 'GET', '/product/spu/get-detail', before)
    await formField(page, 'skuId').locator('[data-action="choose-sku"]').click()
    const skuPicker = dialogTitled(page, '选择规格')
    await skuPicker.locator('[data-choose="2"]').click()
    await skuPicker.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    await formField(page, 'userAvatar').locator('input[type="file"]').setInputFiles({ name: 'avatar.png', mimeType: 'image/png', buffer: PICTURE })
    await formField(page, 'userAvatar').locator('img').first().waitFor({ timeout: PAGE_WAIT_MS })
    await typeInto(page, 'userNickname', '体验官')
    await typeInto(page, 'content', '实验室同款，好用')
    before = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/product/comment/create', before)
    assert.deepEqual(
      [created.body.spuId, created.body.skuId, created.body.descriptionScores, created.body.benefitScores, created.body.userNickname],
      [1, 2, 5, 5, '体验官'],
    )
    await toast(page, '新增成功')
    const row = rowWith(page, '实验室同款，好用')
    await row.waitFor({ timeout: PAGE_WAIT_MS })

    await rowAction(row, 'reply').click()
    const reply = dialogTitled(page, '回复')
    await reply.locator('textarea').fill('感谢评价')
    before = logMark(suite.room)
    await reply.locator('[data-action="submit"]').click()
    const sent = await nextRequest(suite.room, 'PUT', '/product/comment/reply', before)
    assert.equal(sent.body.replyContent, '感谢评价')
    assert.equal(typeof sent.body.id, 'number')
    await toast(page, '新增成功')
    await row.filter({ hasText: '感谢评价' }).waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

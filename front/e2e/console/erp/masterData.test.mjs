// ERP master data and home against the exam room: the default switch (cancel, failure, confirm),
// a category's parent choices on edit, and the home's figures with a missing field and a failed reply.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite, waitWithConsole } from '../support/consoleSession.mjs'
import { confirmBox, failNext, formDialog, logMark, nextRequest, requestsTo, rowAction, rowWith, waitForLoaded, openListPage } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

const openList = (route, pagePath) => openListPage(suite, route, pagePath)

const isOn = (toggle) => toggle.evaluate((element) => element.classList.contains('is-checked'))

test('the default switch asks first, stays on cancel and on a refused change, and sends the row on confirm', async () => {
  const { context, page, lines } = await openList('/erp/stock/warehouse', '/erp/warehouse/page')
  const UPDATE = '/erp/warehouse/update-default-status'
  try {
    const toggle = rowWith(page, '实训楼耗材库').locator('[data-default-switch]')
    const before = logMark(suite.room)
    assert.equal(await isOn(toggle), false)
    await toggle.click()
    let box = await confirmBox(page)
    assert.equal(box.text, '确认要设置"实训楼耗材库"默认吗?')
    await box.press('取消')
    assert.equal(await isOn(toggle), false)
    assert.deepEqual(requestsTo(suite.room, 'PUT', UPDATE, before), [])

    failNext(suite.room, 'PUT', UPDATE, { code: 1002, msg: '仓库正在盘点' })
    await toggle.click()
    await (await confirmBox(page)).press('确定')
    await page.locator('.el-message, .el-notification', { hasText: '仓库正在盘点' }).first().waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await isOn(toggle), false)

    const mark = logMark(suite.room)
    await toggle.click()
    box = await confirmBox(page)
    await box.press('确定')
    const sent = await nextRequest(suite.room, 'PUT', UPDATE, mark)
    assert.equal(sent.query.get('defaultStatus'), 'true')
    assert.equal(sent.query.get('id'), '2')
    await nextRequest(suite.room, 'GET', '/erp/warehouse/page', sent.seq)
    await waitForLoaded(page, lines)
    await page.waitForFunction(() => document.querySelector('[data-default-switch="1"]')?.classList.contains('is-checked') === false, undefined, { timeout: PAGE_WAIT_MS })
    assert.equal(await isOn(rowWith(page, '实训楼耗材库').locator('[data-default-switch]')), true)
  } finally {
    await context.close()
    await consoleCall(suite.room, 'PUT', '/erp/warehouse/update-default-status', { token: await adminToken(suite.room), query: { id: 1, defaultStatus: true } })
  }
})

test('editing a category offers every other branch as parent but not the category or its descendants', async () => {
  const { context, page } = await openList('/erp/product/category', '/erp/product-category/list')
  try {
    await rowAction(rowWith(page, 'computer').first(), 'edit').click()
    const dialog = formDialog(page)
    await dialog.locator('[data-field="parentId"] .el-select').click()
    const tree = page.locator('.el-tree-select__popper:visible')
    await tree.locator('.el-tree-node__content', { hasText: '顶级产品分类' }).first().waitFor({ timeout: PAGE_WAIT_MS })
    const disabled = await tree.locator('.el-select-dropdown__item.is-disabled').allTextContents()
    assert.deepEqual(disabled.map((text) => text.trim()).sort(), ['台式电脑', '笔记本电脑', '计算机整机'].sort())
    const enabled = await tree.locator('.el-select-dropdown__item:not(.is-disabled)').allTextContents()
    assert.ok(enabled.map((text) => text.trim()).includes('网络设备'))
    await shoot(page, 'erp-category-form')
  } finally {
    await context.close()
  }
})

test('the home ends its loading once all four replies settled; a missing field and a failed reply show ￥0.00', async () => {
  failNext(suite.room, 'GET', '/erp/purchase-statistics/summary', { code: 500 })
  const { context, page, lines } = await openConsoleRoute(suite, '/erp/home', {
    beforeGoto: (opened) =>
      opened.route('**/admin-api/erp/sale-statistics/summary', async (route) => {
        const response = await route.fetch()
        const envelope = await response.json()
        delete envelope.data.yesterdayPrice
        await route.fulfill({ response, json: envelope })
      }),
  })
  try {
    const value = (title) => page.locator(`[data-figure="${title}"]`)
    await waitWithConsole(page.waitForFunction(() => document.querySelector('[data-figure="今日销售"]')?.textContent.includes('￥1,280.50'), undefined, { timeout: PAGE_WAIT_MS }), lines)
    assert.match(await value('昨日销售').textContent(), /￥0\.00/)
    assert.match(await value('今日采购').textContent(), /￥0\.00/)
    assert.match(await value('今年采购').textContent(), /￥0\.00/)
    await page.locator('[data-chart="销售统计"] canvas').first().waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'erp-home')
  } finally {
    await context.close()
  }
})

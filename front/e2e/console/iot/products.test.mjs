// Products and their thing models against the exam room: the function list and dialog (rules,
// body shaping, a failed save, editing a parameter's identifier), publishing, topics and copying.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import {
  action,
  chooseOption,
  failNext,
  logMark,
  nextRequest,
  notification,
  requestsTo,
  toast,
  waitForList,
} from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

async function openThingModels(productId) {
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, `/iot/product/product/detail/${productId}?tab=thingModel`)
  const listed = await nextRequest(suite.room, 'GET', '/iot/thing-model/page', mark)
  assert.equal(listed.query.get('productId'), String(productId))
  await waitForList(opened.page, opened.lines)
  return opened
}

const dialogOf = (page) => page.locator('.thing-model-form').last()
const fieldOf = (scope, field) => scope.locator(`[data-field="${field}"]`).first()

async function fill(scope, field, text) {
  await fieldOf(scope, field).locator('input, textarea').first().fill(text)
}

test('the function list of the product tab shows its data definitions', async () => {
  const { context, page } = await openThingModels(1)
  try {
    await page.locator('.crud-list [data-definition]', { hasText: '取值范围：0~100' }).waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('.crud-list [data-definition]', { hasText: '关-0' }).waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('.crud-list [data-definition]', { hasText: '调用方式：异步调用' }).waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'iot-thing-models')
  } finally {
    await context.close()
  }
})

test('a reserved identifier is refused; a failed save keeps the dialog and its content; the body holds only the property', async () => {
  const { context, page } = await openThingModels(1)
  try {
    await action(page, 'create').click()
    const dialog = dialogOf(page)
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    await fill(dialog, 'name', '测试电流')
    await fill(dialog, 'identifier', 'post')
    await fill(dialog, 'min', '0')
    await fill(dialog, 'max', '10')
    await fill(dialog, 'step', '1')
    await chooseOption(page, fieldOf(dialog, 'unit').locator('.el-select'), '安培-A')
    let mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    await dialog.locator('.el-form-item__error', { hasText: 'set, get, post, property, event, time, value 是系统保留字段' }).waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'iot-thing-model-form')
    assert.deepEqual(requestsTo(suite.room, 'POST', '/iot/thing-model/create', mark), [])

    await fill(dialog, 'identifier', 'current_a')
    failNext(suite.room, 'POST', '/iot/thing-model/create', { code: 1002, msg: '物模型保存失败' })
    mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    await nextRequest(suite.room, 'POST', '/iot/thing-model/create', mark)
    await notification(page, '物模型保存失败')
    await dialog.locator('[data-action="submit"]:not(.is-disabled)').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await fieldOf(dialog, 'name').locator('input').inputValue(), '测试电流')

    mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/iot/thing-model/create', mark)
    await toast(page, '新增成功')
    assert.equal(created.body.productId, 1)
    assert.equal(created.body.productKey, 'hT7kQ2mZ9xLp4sVb')
    assert.equal(created.body.dataType, 'int')
    assert.ok(!('service' in created.body) && !('event' in created.body))
    assert.deepEqual(created.body.property, {
      identifier: 'current_a',
      name: '测试电流',
      dataType: 'int',
      accessMode: 'rw',
      dataSpecs: { dataType: 'int', min: '0', max: '10', step: '1', unitName: '安培', unit: 'A' },
    })
    await page.locator('.crud-list [data-definition]', { hasText: '取值范围：0~10' }).waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('a service parameter edited under a new identifier is replaced where it stands; the service goes without property', async () => {
  const { context, page } = await openThingModels(1)
  try {
    await action(page, 'create').click()
    const dialog = dialogOf(page)
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    await dialog.locator('[data-field="type"] .el-radio', { hasText: '服务' }).click()
    await fill(dialog, 'name', '重启')
    await fill(dialog, 'identifier', 'reboot')

    const inputs = dialog.locator('[data-field="inputParams"]')
    const entryDialog = page.locator('.entry-dialog').last()
    async function addParam(name, identifier) {
      await inputs.locator('[data-entry-action="add"]').click()
      await entryDialog.waitFor({ timeout: PAGE_WAIT_MS })
      await fill(entryDialog, 'name', name)
      await fill(entryDialog, 'identifier', identifier)
      await chooseOption(page, fieldOf(entryDialog, 'dataType').locator('.el-select'), 'date(时间型)')
      await entryDialog.locator('[data-action="entry-confirm"]').click()
      await entryDialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    }
    await addParam('延时', 'delay')
    await addParam('原因', 'reason')
    await inputs.locator('[data-entry]').first().locator('[data-entry-action="edit"]').click()
    await entryDialog.waitFor({ timeout: PAGE_WAIT_MS })
    await fill(entryDialog, 'identifier', 'delay_at')
    await entryDialog.locator('[data-action="entry-confirm"]').click()
    await entryDialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    assert.equal(await inputs.locator('[data-entry]').count(), 2)

    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/iot/thing-model/create', mark)
    assert.ok(!('property' in created.body) && !('event' in created.body))
    assert.equal(created.body.service.callType, 'async')
    assert.equal(created.body.service.identifier, 'reboot')
    assert.deepEqual(
      created.body.service.inputParams.map((p) => [p.identifier, p.name, p.direction, p.paraOrder, p.dataType]),
      [['delay_at', '延时', 'input', 0, 'date'], ['reason', '原因', 'input', 0, 'date']],
    )
    await page.locator('.crud-list [data-definition]', { hasText: '调用方式：异步调用' }).first().waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('publish and withdraw: the buttons follow the status; topics carry the key; a refused copy says so', async () => {
  const token = await adminToken(suite.room)
  const id = await consoleCall(suite.room, 'POST', '/iot/product/create', {
    token,
    body: { name: '主题测试产品', productKey: 'abc', categoryId: 2, deviceType: 1, protocolType: 2 },
  })
  const mark = logMark(suite.room)
  const { context, page, lines } = await openConsoleRoute(suite, `/iot/product/product/detail/${id}?tab=topic`)
  try {
    await nextRequest(suite.room, 'GET', '/iot/device/count', mark)
    await page.locator('[data-topics="thing-model"]', { hasText: '/sys/abc/${deviceName}/thing/event/property/post' }).first().waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('[data-topics="basic"]', { hasText: '/broadcast/abc/${identifier}' }).waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'iot-product-detail-topics')

    const published = logMark(suite.room)
    await page.locator('[data-action="publish"]').click()
    const sent = await nextRequest(suite.room, 'PUT', '/iot/product/update-status', published)
    assert.equal(sent.query.get('id'), String(id))
    assert.equal(sent.query.get('status'), '1')
    await toast(page, '发布成功')
    await page.locator('[data-action="withdraw"]').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await page.locator('[data-action="edit-product"]').count(), 0)

    failNext(suite.room, 'PUT', '/iot/product/update-status', { code: 500 })
    await page.locator('[data-action="withdraw"]').click()
    await toast(page, '撤销发布失败')
    assert.equal(await page.locator('[data-action="withdraw"]').count(), 1)
    await page.locator('[data-action="withdraw"]').click()
    await toast(page, '撤销发布成功')
    await page.locator('[data-action="publish"]').waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('[data-action="edit-product"]').waitFor({ timeout: PAGE_WAIT_MS })

    await page.evaluate(() => {
      Object.defineProperty(navigator, 'clipboard', { value: { writeText: () => Promise.reject(new Error('denied')) } })
    })
    await page.locator('[data-action="copy-key"]').click()
    await toast(page, '复制失败')
    void lines
  } finally {
    await context.close()
  }
})

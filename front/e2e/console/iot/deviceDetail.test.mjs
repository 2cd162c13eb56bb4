// The device detail page against the exam room: the simulator's messages, the log's timed refresh,
// the connection parameters and the configuration editor.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { logMark, nextRequest, requestsTo, toast } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

// ht7k_dev_01 is an inactive thermometer; ht7k_dev_07 is online with three days of messages.
const INACTIVE = 1
const REPORTING = 7

async function openDetail(id, tab, options = {}) {
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, `/iot/device/device/detail/${id}?tab=${tab}`, options)
  await nextRequest(suite.room, 'GET', '/iot/product/get', mark)
  return opened
}

function tab(page, label) {
  return page.locator('.device-detail > .content-wrap .el-tabs__header .el-tabs__item', { hasText: label }).first()
}

test('the simulator reports the typed properties and the state; they show in the log, the running state and the info', async () => {
  const { context, page, lines } = await openDetail(INACTIVE, 'simulator')
  try {
    const table = page.locator('[data-simulator-properties]')
    await table.locator('tr', { hasText: 'temperature' }).waitFor({ timeout: PAGE_WAIT_MS })
    await table.locator('tr', { hasText: 'humidity' }).getByText('取值范围：0~100').waitFor({ timeout: PAGE_WAIT_MS })
    await table.locator('input[data-simulate="temperature"]').fill('26.5')
    await table.locator('input[data-simulate="location"]').fill('实训楼 302')
    const mark = logMark(suite.room)
    await page.locator('[data-action="send-properties"]').click()
    const sent = await nextRequest(suite.room, 'POST', '/iot/device/upstream', mark)
    assert.deepEqual(sent.body, { id: INACTIVE, type: 'property', identifier: 'report', data: { temperature: '26.5', location: '实训楼 302' } })
    await toast(page, '属性上报成功')
    await page.locator('[data-log-table] tr', { hasText: '26.5' }).waitFor({ timeout: PAGE_WAIT_MS })

    await page.locator('.el-tabs__item', { hasText: '状态变更' }).click()
    const online = logMark(suite.room)
    await page.locator('[data-action="device-online"]').click()
    const state = await nextRequest(suite.room, 'POST', '/iot/device/upstream', online)
    assert.deepEqual(state.body, { id: INACTIVE, type: 'state', identifier: 'report', data: 1 })
    await toast(page, '设备上线成功')
    await page.locator('[data-log-table] tr', { hasText: 'state' }).waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'iot-device-detail-simulator')

    await tab(page, '物模型数据').click()
    const running = page.locator('[data-properties] tr', { hasText: 'temperature' })
    await running.locator('[data-property-value]', { hasText: '26.5' }).waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'iot-device-detail-model')

    await tab(page, '设备信息').click()
    await page.locator('[data-device-info] .el-tag', { hasText: '在线' }).waitFor({ timeout: PAGE_WAIT_MS })
    const mqtt = logMark(suite.room)
    await page.locator('[data-action="show-mqtt"]').click()
    await nextRequest(suite.room, 'GET', '/iot/device/mqtt-connection-params', mqtt)
    const dialog = page.locator('.el-dialog', { hasText: 'MQTT 连接参数' })
    const password = dialog.locator('input[data-mqtt="passwd"]')
    await password.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await password.getAttribute('type'), 'password')
    const secret = await password.inputValue()
    assert.notEqual(secret, 'N/A')
    await dialog.locator('.el-input:has(input[data-mqtt="passwd"]) .el-input__password').click()
    await page.waitForFunction((input) => input.type === 'text', await password.elementHandle(), { timeout: PAGE_WAIT_MS })
    await shoot(page, 'iot-device-detail-info')
    assert.equal(lines.some((line) => line.includes(secret)), false)
  } finally {
    await context.close()
  }
})

test('定时刷新 reloads the current log page every 5 s on the browser clock and stops when switched off or the page is left', async () => {
  const { context, page } = await openDetail(REPORTING, 'log', { beforeGoto: (opened) => opened.clock.install() })
  try {
    const log = page.locator('[data-device-log]')
    await log.locator('[data-log-table] .el-table__row').first().waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'iot-device-detail-log')
    const first = logMark(suite.room)
    await log.locator('.el-pager li.number').getByText('2', { exact: true }).click()
    const second = await nextRequest(suite.room, 'GET', '/iot/device/log/page', first)
    assert.equal(second.query.get('pageNo'), '2')

    await log.locator('[data-action="auto-refresh"]').click()
    const ticking = logMark(suite.room)
    await page.clock.runFor(5_000)
    const tick = await nextRequest(suite.room, 'GET', '/iot/device/log/page', ticking)
    assert.equal(tick.query.get('pageNo'), '2')
    assert.equal(tick.query.get('deviceKey'), second.query.get('deviceKey'))

    // Switched off: fifteen seconds pass, then a search marks the end of what was sent.
    await log.locator('[data-action="auto-refresh"]').click()
    const off = logMark(suite.room)
    await page.clock.runFor(15_000)
    await log.locator('[data-action="search-log"]').click()
    await nextRequest(suite.room, 'GET', '/iot/device/log/page', off)
    assert.deepEqual(requestsTo(suite.room, 'GET', '/iot/device/log/page', off).map((r) => r.query.get('pageNo')), ['1'])

    // On again, then the page is left for the product's page (kept alive in the background).
    await log.locator('[data-action="auto-refresh"]').click()
    const left = logMark(suite.room)
    await page.locator('[data-action="open-product"]').click()
    await nextRequest(suite.room, 'GET', '/iot/device/count', left)
    await page.clock.runFor(15_000)
    await page.locator('[data-action="manage-devices"]').click()
    await nextRequest(suite.room, 'GET', '/iot/device/page', left)
    assert.deepEqual(requestsTo(suite.room, 'GET', '/iot/device/log/page', left), [])
  } finally {
    await context.close()
  }
})

async function typeConfig(page, text) {
  const editor = page.locator('[data-json-editor="code"] .ace_editor')
  await editor.waitFor({ timeout: PAGE_WAIT_MS })
  await editor.locator('.ace_content').click()
  await page.keyboard.press('Control+A')
  await page.keyboard.insertText(text)
}

test('the configuration saves only valid JSON, as id and config, and the device keeps its other fields', async () => {
  const token = await adminToken(suite.room)
  const before = await consoleCall(suite.room, 'GET', '/iot/device/get', { token, query: { id: INACTIVE } })
  const { context, page } = await openDetail(INACTIVE, 'config')
  try {
    await page.locator('[data-json-editor="view"]').getByText('reportInterval').waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'iot-device-detail-config')
    await page.locator('[data-action="edit-config"]').click()
    const save = page.locator('[data-action="save-config"]')
    const mark = logMark(suite.room)
    await typeConfig(page, '{"reportInterval": 30,}')
    await page.waitForFunction((button) => button.disabled, await save.elementHandle(), { timeout: PAGE_WAIT_MS })

    await typeConfig(page, '{"reportInterval": 30, "threshold": {"temperature": 40}}')
    await page.waitForFunction((button) => !button.disabled, await save.elementHandle(), { timeout: PAGE_WAIT_MS })
    await save.click()
    const sent = await nextRequest(suite.room, 'PUT', '/iot/device/update', mark)
    assert.deepEqual(sent.body, { id: INACTIVE, config: '{"reportInterval":30,"threshold":{"temperature":40}}' })
    await toast(page, '更新成功！')
    await nextRequest(suite.room, 'GET', '/iot/device/get', sent.seq)
    await page.locator('[data-action="edit-config"]').waitFor({ timeout: PAGE_WAIT_MS })

    const after = await consoleCall(suite.room, 'GET', '/iot/device/get', { token, query: { id: INACTIVE } })
    assert.equal(after.config, sent.body.config)
    assert.deepEqual({ nickname: after.nickname, groupIds: after.groupIds, productId: after.productId }, {
      nickname: before.nickname,
      groupIds: before.groupIds,
      productId: before.productId,
    })
  } finally {
    await context.close()
  }
})

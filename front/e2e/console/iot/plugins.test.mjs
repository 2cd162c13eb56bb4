// Plugins against the exam room: the status switch on the list and on the detail page says what
// became of a change, and the package upload is offered only for a loaded plugin.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import {
  action,
  confirmBox,
  failNext,
  filterInput,
  logMark,
  nextRequest,
  requestsTo,
  rowWith,
  toast,
  waitForList,
  waitForLoaded,
} from '../support/listPage.mjs'

const suite = useConsoleSuite()
const STATUS_PATH = '/iot/plugin-config/update-status'

async function newPlugin(name, status) {
  const token = await adminToken(suite.room)
  const id = await consoleCall(suite.room, 'POST', '/iot/plugin-config/create', {
    token,
    body: { name, pluginKey: `switch-${status}`, version: '1.0.0', deployType: 0, status },
  })
  return Number(id)
}

function isOn(toggle) {
  return toggle.evaluate((element) => element.classList.contains('is-checked'))
}

test('on the list a cancelled or failed switch says 更新状态失败 and stays as it was', async () => {
  await newPlugin('机房门禁插件', 0)
  const mark = logMark(suite.room)
  const { context, page, lines } = await openConsoleRoute(suite, '/iot/plugin?view=list')
  try {
    await nextRequest(suite.room, 'GET', '/iot/plugin-config/page', mark)
    await waitForList(page, lines)
    await filterInput(page, 'name').fill('机房门禁插件')
    const searched = logMark(suite.room)
    await action(page, 'search').click()
    await nextRequest(suite.room, 'GET', '/iot/plugin-config/page', searched)
    await waitForLoaded(page, lines)
    const toggle = rowWith(page, '机房门禁插件').locator('.el-switch')
    assert.equal(await isOn(toggle), false)

    await toggle.click()
    const box = await confirmBox(page)
    assert.equal(box.text, '确认要"启用"插件吗?')
    await box.press('取消')
    await toast(page, '更新状态失败')
    assert.equal(await isOn(toggle), false)
    assert.deepEqual(requestsTo(suite.room, 'PUT', STATUS_PATH, mark), [])
    // The failure below must show a message of its own, not this one.
    await page.locator('.el-message', { hasText: '更新状态失败' }).waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })

    failNext(suite.room, 'PUT', STATUS_PATH, { code: 1003, msg: '插件启动失败' })
    const tried = logMark(suite.room)
    await toggle.click()
    await (await confirmBox(page)).press('确定')
    await nextRequest(suite.room, 'PUT', STATUS_PATH, tried)
    await toast(page, '更新状态失败')
    assert.equal(await isOn(toggle), false)
    assert.deepEqual(requestsTo(suite.room, 'GET', '/iot/plugin-config/page', tried), [])
  } finally {
    await context.close()
  }
})

test('on the detail page a confirmed switch updates the plugin and shows it reloaded; a cancel keeps it', async () => {
  const id = await newPlugin('实训数据采集插件', 1)
  const mark = logMark(suite.room)
  const { context, page } = await openConsoleRoute(suite, `/iot/plugin/detail/${id}`)
  try {
    await nextRequest(suite.room, 'GET', '/iot/plugin-config/get', mark)
    await page.locator('.el-descriptions', { hasText: '实训数据采集插件' }).waitFor({ timeout: PAGE_WAIT_MS })
    const toggle = page.locator('[data-status-switch="detail"]')
    assert.equal(await isOn(toggle), true)
    assert.equal(await page.locator('[data-action="upload-plugin"]').count(), 1)

    await toggle.click()
    await (await confirmBox(page)).press('取消')
    await toast(page, '更新状态失败')
    assert.equal(await isOn(toggle), true)

    const confirmed = logMark(suite.room)
    await toggle.click()
    const box = await confirmBox(page)
    assert.equal(box.text, '确认要"停用"插件吗?')
    await box.press('确定')
    const changed = await nextRequest(suite.room, 'PUT', STATUS_PATH, confirmed)
    assert.deepEqual(changed.body, { id, status: 0 })
    assert.equal(requestsTo(suite.room, 'PUT', STATUS_PATH, mark).length, 1)
    await toast(page, '更新状态成功')
    await nextRequest(suite.room, 'GET', '/iot/plugin-config/get', changed.seq)
    await page.locator('[data-status-switch="detail"]:not(.is-checked)').waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('without a plugin the detail page offers no package upload and its switch is disabled', async () => {
  const { context, page } = await openConsoleRoute(suite, '/iot/plugin/detail/0')
  try {
    const toggle = page.locator('[data-status-switch="detail"]')
    await toggle.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await toggle.evaluate((element) => element.classList.contains('is-disabled')), true)
    assert.equal(await page.locator('[data-action="upload-plugin"]').count(), 0)
  } finally {
    await context.close()
  }
})

// The workflow editor's step checks and its save, the publishing switch of the picture management
// list, and the message tab of the conversation management.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { confirmBox, logMark, nextRequest, requestsTo, toast } from '../support/listPage.mjs'

const suite = useConsoleSuite()

test('saving a workflow without its 流程标识 shows step 1 and "请完善基本信息" and sends nothing', async () => {
  const { context, page } = await openConsoleRoute(suite, '/ai/workflow/create')
  try {
    await page.locator('[data-action="save"]').waitFor({ timeout: PAGE_WAIT_MS })
    const mark = logMark(suite.room)
    await page.locator('[data-action="save"]').click()
    await toast(page, '请完善基本信息')
    await page.getByText('流程标识不能为空').waitFor({ timeout: PAGE_WAIT_MS })
    assert.deepEqual(requestsTo(suite.room, 'POST', '/ai/workflow/create', mark), [])
  } finally {
    await context.close()
  }
})

test('the publishing switch: off for a failed picture, cancelling keeps it, confirming publishes a finished one', async () => {
  const token = await adminToken(suite.room)
  const { list } = await consoleCall(suite.room, 'GET', '/ai/image/page', { token, query: { pageNo: 1, pageSize: 10 } })
  const failed = list.find((row) => row.status === 30)
  const done = list.find((row) => row.status === 20 && !row.publicStatus)
  assert.ok(failed && done, 'the first page holds a failed and an unpublished finished picture')
  const { context, page } = await openConsoleRoute(suite, '/ai/image-manager')
  try {
    const failedSwitch = page.locator(`[data-publish-switch="${failed.id}"]`)
    await failedSwitch.waitFor({ timeout: PAGE_WAIT_MS })
    assert.match(await failedSwitch.getAttribute('class'), /is-disabled/)

    const doneSwitch = page.locator(`[data-publish-switch="${done.id}"]`)
    const mark = logMark(suite.room)
    await doneSwitch.click()
    let box = await confirmBox(page)
    assert.equal(box.text, '确认要"公开"该图片吗?')
    await box.press('取消')
    assert.doesNotMatch(await doneSwitch.getAttribute('class'), /is-checked/)
    assert.deepEqual(requestsTo(suite.room, 'PUT', '/ai/image/update', mark), [])

    await doneSwitch.click()
    box = await confirmBox(page)
    await box.press('确定')
    const sent = await nextRequest(suite.room, 'PUT', '/ai/image/update', mark)
    assert.deepEqual(sent.body, { id: done.id, publicStatus: true })
    await page.locator(`[data-publish-switch="${done.id}"].is-checked`).waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('保 存 of a workflow stays busy until its answer arrives: a second click sends nothing', async () => {
  const { context, page } = await openConsoleRoute(suite, '/ai/workflow/update/1')
  try {
    await page.locator('[data-action="save"]').waitFor({ timeout: PAGE_WAIT_MS })
    await page.waitForFunction(() => document.querySelector('input[placeholder="请输入流程标识"]')?.value, null, { timeout: PAGE_WAIT_MS })
    suite.room.server.faults.add({ path: '/admin-api/ai/workflow/update', method: 'PUT', times: 1, action: { kind: 'hang' } })
    const mark = logMark(suite.room)
    await page.locator('[data-action="save"]').click()
    assert.equal((await nextRequest(suite.room, 'PUT', '/ai/workflow/update', mark)).body.id, 1)
    const busy = page.locator('[data-action="save"].is-loading')
    await busy.waitFor({ timeout: PAGE_WAIT_MS })
    await busy.click({ force: true })
    assert.equal(requestsTo(suite.room, 'PUT', '/ai/workflow/update', mark).length, 1)
  } finally {
    await context.close()
  }
})

test('the message list of the conversation management deletes a message through delete-by-admin', async () => {
  const { context, page } = await openConsoleRoute(suite, '/ai/chat-manager')
  try {
    await page.locator('#pane-conversation .crud-list .el-table__body tr.el-table__row').first().waitFor({ timeout: PAGE_WAIT_MS })
    let mark = logMark(suite.room)
    await page.locator('.el-tabs__item', { hasText: '消息列表' }).click()
    await nextRequest(suite.room, 'GET', '/ai/chat/message/page', mark)
    const row = page.locator('#pane-message .crud-list .el-table__body tr.el-table__row').first()
    await row.waitFor({ timeout: PAGE_WAIT_MS })
    const id = (await row.locator('td').first().textContent()).trim()
    mark = logMark(suite.room)
    await row.locator('[data-action="delete"]').click()
    await (await confirmBox(page)).press('确定')
    const sent = await nextRequest(suite.room, 'DELETE', '/ai/chat/message/delete-by-admin', mark)
    assert.equal(sent.query.get('id'), id)
    await nextRequest(suite.room, 'GET', '/ai/chat/message/page', sent.seq)
    await page.waitForFunction(
      (gone) => ![...document.querySelectorAll('#pane-message .el-table__body tr.el-table__row td:first-child')].some((cell) => cell.textContent.trim() === gone),
      id,
      { timeout: PAGE_WAIT_MS },
    )
  } finally {
    await context.close()
  }
})

// CRM clues against the exam room: the list keeps to unconverted clues of the chosen scene (after
// a reset too), and the owner converts a clue into a customer and hands one over from its detail page.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite, waitWithConsole } from '../support/consoleSession.mjs'
import { shoot } from '../support/pageShots.mjs'
import { action, chooseOption, confirmBox, logMark, nextRequest, pickFilterOption, requestsTo, rowWith, toast, waitForList, waitForLoaded } from '../support/listPage.mjs'

const suite = useConsoleSuite()
const PAGE = '/crm/clue/page'

const scope = (request) => [request.query.get('sceneType'), request.query.get('transformStatus')]

test('the clue list asks for unconverted clues, and a reset returns to them in the chosen scene', async () => {
  let mark = logMark(suite.room)
  const { context, page, lines } = await openConsoleRoute(suite, '/crm/clue')
  try {
    assert.deepEqual(scope(await nextRequest(suite.room, 'GET', PAGE, mark)), ['1', 'false'])
    await waitForList(page, lines)
    assert.equal(await rowWith(page, '新华书店连锁公司').count(), 0)
    await shoot(page, 'crm-clue-list')

    await pickFilterOption(page, 'transformStatus', '已转化')
    mark = logMark(suite.room)
    await action(page, 'search').click()
    assert.deepEqual(scope(await nextRequest(suite.room, 'GET', PAGE, mark)), ['1', 'true'])
    await waitForLoaded(page, lines)
    await rowWith(page, '新华书店连锁公司').waitFor({ timeout: PAGE_WAIT_MS })

    mark = logMark(suite.room)
    await page.locator('.el-tabs__item', { hasText: '我参与的' }).click()
    assert.deepEqual(scope(await nextRequest(suite.room, 'GET', PAGE, mark)), ['2', 'true'])
    await waitForLoaded(page, lines)

    mark = logMark(suite.room)
    await action(page, 'reset').click()
    assert.deepEqual(scope(await nextRequest(suite.room, 'GET', PAGE, mark)), ['2', 'false'])
    await waitForLoaded(page, lines)
  } finally {
    await context.close()
  }
})

test('the owner converts a clue: confirm, one conversion request, success, then only the disabled 已转化客户', async () => {
  const token = await adminToken(suite.room)
  const clue = (await consoleCall(suite.room, 'GET', PAGE, { token, query: { pageNo: 1, pageSize: 50, name: '银河证券营业部' } })).list[0]
  const { context, page, lines } = await openConsoleRoute(suite, `/crm/clue/detail/${clue.id}`)
  try {
    const convert = page.locator('[data-action="transform"]')
    await waitWithConsole(convert.waitFor({ timeout: PAGE_WAIT_MS }), lines)
    assert.equal((await convert.textContent()).trim(), '转化为客户')

    await convert.click()
    let box = await confirmBox(page)
    assert.equal(box.text, '确定将【银河证券营业部】转化为客户吗？')
    const cancelled = logMark(suite.room)
    await box.press('取消')
    assert.deepEqual(requestsTo(suite.room, 'PUT', '/crm/clue/transform', cancelled), [])
    assert.equal((await consoleCall(suite.room, 'GET', '/crm/clue/get', { token, query: { id: clue.id } })).transformStatus, false)

    await convert.click()
    box = await confirmBox(page)
    await box.press('确定')
    const sent = await nextRequest(suite.room, 'PUT', '/crm/clue/transform', cancelled)
    assert.equal(sent.query.get('id'), String(clue.id))
    assert.equal(await toast(page, '转化客户'), '转化客户【银河证券营业部】成功')
    const done = page.locator('[data-action="transformed"]')
    await done.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await done.isDisabled(), true)
    await shoot(page, 'crm-clue-detail')
    await convert.waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    assert.equal((await consoleCall(suite.room, 'GET', '/crm/clue/get', { token, query: { id: clue.id } })).transformStatus, true)
    await assert.rejects(consoleCall(suite.room, 'PUT', '/crm/clue/transform', { token, query: { id: clue.id } }), /已经转化过了/)
  } finally {
    await context.close()
  }
})

test('a transfer that chose 加入团队 and then 移除 sends no level for the old owner, reports and closes the tab', async () => {
  const token = await adminToken(suite.room)
  const clue = (await consoleCall(suite.room, 'GET', PAGE, { token, query: { pageNo: 1, pageSize: 50, name: '未来科技园管委会' } })).list[0]
  const { context, page, lines } = await openConsoleRoute(suite, `/crm/clue/detail/${clue.id}`)
  try {
    const open = page.locator('[data-action="transfer"]')
    await waitWithConsole(open.waitFor({ timeout: PAGE_WAIT_MS }), lines)
    await open.click()
    const dialog = page.locator('.el-dialog', { hasText: '线索转移' })
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    await dialog.locator('[data-action="submit"]').click()
    await dialog.locator('.el-form-item__error', { hasText: '新负责人不能为空' }).waitFor({ timeout: PAGE_WAIT_MS })
    await chooseOption(page, dialog.locator('[data-field="newOwnerUserId"] .el-select'), '李伟')
    await dialog.locator('[data-field="keepOldOwner"] .el-radio', { hasText: '加入团队' }).click()
    await dialog.locator('[data-field="oldOwnerPermissionLevel"] .el-radio', { hasText: '只读' }).click()
    await dialog.locator('[data-field="keepOldOwner"] .el-radio', { hasText: '移除' }).click()
    await dialog.locator('[data-field="oldOwnerPermissionLevel"]').waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const sent = await nextRequest(suite.room, 'PUT', '/crm/clue/transfer', mark)
    assert.deepEqual(sent.body, { id: clue.id, newOwnerUserId: 4 })
    assert.equal(await toast(page, '线索转移成功'), '线索转移成功')
    await page.waitForURL((url) => !url.pathname.startsWith('/crm/clue/detail'), { timeout: PAGE_WAIT_MS })
    assert.equal((await consoleCall(suite.room, 'GET', '/crm/clue/get', { token, query: { id: clue.id } })).ownerUserName, '李伟')
  } finally {
    await context.close()
  }
})

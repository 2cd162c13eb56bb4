// The team tab of a CRM record against the exam room: the owner removes two members in one
// request, an owner row cannot be selected, and a viewer without an own entry (a superior) leaving
// the team sends nothing and is warned.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite, waitWithConsole } from '../support/consoleSession.mjs'
import { confirmBox, logMark, nextRequest, requestsTo, toast } from '../support/listPage.mjs'

const suite = useConsoleSuite()

/** Opens the clue's detail on its team tab once the team has loaded; resolves with the page and its rows. */
async function openTeam(clueId) {
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, `/crm/clue/detail/${clueId}`)
  await nextRequest(suite.room, 'GET', '/crm/permission/list', mark)
  await waitWithConsole(opened.page.locator('.el-tabs__item', { hasText: '团队成员' }).waitFor({ timeout: PAGE_WAIT_MS }), opened.lines)
  await opened.page.locator('.el-tabs__item', { hasText: '团队成员' }).click()
  const rows = opened.page.locator('.permission-list .el-table__body tr.el-table__row')
  await rows.first().waitFor({ timeout: PAGE_WAIT_MS })
  return { ...opened, rows }
}

const tick = (row) => row.locator('.el-checkbox').first().click()

test('the owner cannot select the owner row, and removes two members with one request', async () => {
  const { context, page, rows } = await openTeam(12)
  try {
    assert.equal(await rows.count(), 3)
    await tick(rows.filter({ hasText: '系统管理员' }))
    await toast(page, '不能选择负责人！')
    const members = (await consoleCall(suite.room, 'GET', '/crm/permission/list', { token: await adminToken(suite.room), query: { bizType: 1, bizId: 12 } }))
      .filter((member) => member.level !== 1)
    await tick(rows.filter({ hasText: '陈老师' }))
    await tick(rows.filter({ hasText: '李伟' }))
    const mark = logMark(suite.room)
    await page.locator('.permission-list [data-action="remove"]').click()
    await (await confirmBox(page)).press('确定')
    const sent = await nextRequest(suite.room, 'DELETE', '/crm/permission/delete', mark)
    assert.equal(sent.query.get('ids'), members.map((member) => member.id).join(','))
    await toast(page, '移除团队成员成功！')
    await page.waitForFunction(() => document.querySelectorAll('.permission-list .el-table__body tr.el-table__row').length === 1, undefined, { timeout: PAGE_WAIT_MS })
    assert.equal(requestsTo(suite.room, 'DELETE', '/crm/permission/delete', mark).length, 1)
  } finally {
    await context.close()
  }
})

test('a viewer without an own team entry leaving the team sends nothing and is warned', async () => {
  // The administrator sees 陈老师's clue without being in its team.
  const { context, page } = await openTeam(1)
  try {
    const mark = logMark(suite.room)
    await page.locator('.permission-list [data-action="quit"]').click()
    await toast(page, '你不是该数据的团队成员，无法退出团队！')
    assert.deepEqual(requestsTo(suite.room, 'DELETE', '/crm/permission/delete-self', mark), [])
    assert.equal(await page.locator('.permission-list [data-action="add"]').count(), 0)
  } finally {
    await context.close()
  }
})

// CRM teams and clues as the teacher, a salesperson: the owner removing two members in one request
// and the selection's warnings, a read member leaving, a viewer outside the team warned; the clue
// page's buttons by the teacher's place in its team and a conversion; the opportunity form and the
// to-do page as the teacher sees them.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, CONSOLE_TEACHER, consoleCall, openConsoleRoute, PAGE_WAIT_MS, signInConsole, useConsoleSuite, waitWithConsole } from '../support/consoleSession.mjs'
import { shoot } from '../support/pageShots.mjs'
import { action, chooseOption, confirmBox, formDialog, formField, logMark, nextRequest, requestsTo, toast, waitForList } from '../support/listPage.mjs'

const suite = useConsoleSuite()
const TEACHER_ID = 2

async function teacherToken() {
  return (await signInConsole(suite.room, CONSOLE_TEACHER)).accessToken
}

/** A sample record of `kind` ("customer", "clue") by name. */
async function named(kind, name) {
  const token = await adminToken(suite.room)
  const found = (await consoleCall(suite.room, 'GET', `/crm/${kind}/page`, { token, query: { pageNo: 1, pageSize: 10, name } })).list
  if (found.length === 0) throw new Error(`no ${kind} ${name}`)
  return found[0]
}

/** Opens a record's page as the teacher on its team tab once record and team have loaded. */
async function openTeamAsTeacher(kind, name) {
  const record = await named(kind, name)
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, `/crm/${kind}/detail/${record.id}`, { account: CONSOLE_TEACHER })
  await nextRequest(suite.room, 'GET', '/crm/permission/list', mark)
  await waitWithConsole(opened.page.locator('.crm-detail__name', { hasText: name }).waitFor({ timeout: PAGE_WAIT_MS }), opened.lines)
  await opened.page.locator('.el-tabs__item', { hasText: '团队成员' }).click()
  const rows = opened.page.locator('.permission-list .el-table__body tr.el-table__row')
  await rows.first().waitFor({ timeout: PAGE_WAIT_MS })
  return { ...opened, record, rows }
}

const tick = (row) => row.locator('.el-checkbox').first().click()
const teamAction = (page, name) => page.locator(`.permission-list [data-action="${name}"]`)

test('the owner\'s selection is checked before acting, and two members go in one request', async () => {
  // The teacher's own customer gets two members: the ids are the room's.
  const customer = await named('customer', '新锐网络技术有限公司')
  const token = await teacherToken()
  const ids = []
  for (const [userId, level] of [[4, 2], [5, 3]]) {
    ids.push(await consoleCall(suite.room, 'POST', '/crm/permission/create', { token, body: { bizType: 2, bizId: customer.id, userId, level, toBizTypes: [] } }))
  }
  const { context, page, rows } = await openTeamAsTeacher('customer', '新锐网络技术有限公司')
  try {
    await rows.filter({ hasText: '赵敏' }).waitFor({ timeout: PAGE_WAIT_MS })
    const mark = logMark(suite.room)
    await teamAction(page, 'edit').click()
    await toast(page, '请先选择团队成员后操作！')
    await teamAction(page, 'remove').click()
    assert.equal(await page.locator('.el-message-box').count(), 0)
    await tick(rows.filter({ hasText: '陈老师' }))
    await toast(page, '不能选择负责人！')
    await tick(rows.filter({ hasText: '李伟' }))
    await tick(rows.filter({ hasText: '赵敏' }))
    await teamAction(page, 'edit').click()
    await toast(page, '编辑团队成员时只能选择一个！')
    assert.equal(await page.locator('.el-dialog', { hasText: '团队成员' }).filter({ visible: true }).count(), 0)
    assert.deepEqual(requestsTo(suite.room, 'DELETE', '/crm/permission/delete', mark), [])

    await teamAction(page, 'remove').click()
    const box = await confirmBox(page)
    assert.equal(box.text, '是否删除所选中数据？')
    await box.press('确定')
    const sent = await nextRequest(suite.room, 'DELETE', '/crm/permission/delete', mark)
    assert.equal(sent.query.get('ids'), ids.join(','))
    await toast(page, '移除团队成员成功！')
    await rows.filter({ hasText: '赵敏' }).waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    assert.equal(requestsTo(suite.room, 'DELETE', '/crm/permission/delete', mark).length, 1)
    const team = await consoleCall(suite.room, 'GET', '/crm/permission/list', { token, query: { bizType: 2, bizId: customer.id } })
    assert.deepEqual(team.map((member) => [member.userId, member.level]), [[TEACHER_ID, 1]])
  } finally {
    await context.close()
  }
})

test('a read member leaves the team with the own entry, and the page closes', async () => {
  const { context, page, lines, record } = await openTeamAsTeacher('customer', '海康培训服务有限公司')
  try {
    const token = await teacherToken()
    const own = (await consoleCall(suite.room, 'GET', '/crm/permission/list', { token, query: { bizType: 2, bizId: record.id } }))
      .find((member) => member.userId === TEACHER_ID)
    assert.equal(own.level, 2)
    assert.equal(await teamAction(page, 'add').count(), 0)
    const quit = teamAction(page, 'quit')
    assert.equal((await quit.textContent()).trim(), '退出团队')
    const mark = logMark(suite.room)
    await quit.click()
    const sent = await nextRequest(suite.room, 'DELETE', '/crm/permission/delete-self', mark)
    assert.equal(sent.query.get('id'), String(own.id))
    await toast(page, '退出团队成员成功！')
    // The page closes onto the customer list.
    await waitWithConsole(page.waitForURL((url) => url.pathname === '/crm/customer', { timeout: PAGE_WAIT_MS }), lines)
    const team = await consoleCall(suite.room, 'GET', '/crm/permission/list', { token, query: { bizType: 2, bizId: record.id } })
    assert.equal(team.some((member) => member.userId === TEACHER_ID), false)
  } finally {
    await context.close()
  }
})

test('the teacher outside a customer\'s team is warned on leaving it and nothing is sent', async () => {
  const { context, page } = await openTeamAsTeacher('customer', '浙东制造集团')
  try {
    const mark = logMark(suite.room)
    await teamAction(page, 'quit').click()
    await toast(page, '你不是该数据的团队成员，无法退出团队！')
    assert.deepEqual(requestsTo(suite.room, 'DELETE', '/crm/permission/delete-self', mark), [])
    assert.equal(page.url().includes('/crm/customer/detail'), true)
  } finally {
    await context.close()
  }
})

const CLUES = [
  // the teacher's place, clue, head buttons (converted clues show the disabled 已转化客户)
  ['owner, not converted', '杭州明德中学', ['edit', 'transfer', 'transform']],
  ['owner, converted', '宏远机械制造有限公司', ['edit', 'transfer', 'transformed']],
  ['write member', '数智信息技术有限公司', ['edit']],
  ['read member', '博学实验学校', []],
]

test('the clue page shows the teacher the buttons of the teacher\'s place in its team', async () => {
  for (const [who, name, buttons] of CLUES) {
    const { context, page } = await openTeamAsTeacher('clue', name)
    try {
      const names = await page.locator('.crm-detail__head [data-action]').evaluateAll((found) => found.map((button) => button.dataset.action))
      assert.deepEqual(names.sort(), buttons, who)
      if (buttons.includes('transformed')) assert.equal(await page.locator('[data-action="transformed"]').isDisabled(), true)
    } finally {
      await context.close()
    }
  }
})

test('the teacher converts an own clue: 转化为客户, then only the disabled 已转化客户, and the customer is the teacher\'s', async () => {
  const clue = await named('clue', '星辰软件科技有限公司')
  const { context, page } = await openTeamAsTeacher('clue', '星辰软件科技有限公司')
  try {
    const convert = page.locator('[data-action="transform"]')
    assert.equal((await convert.textContent()).trim(), '转化为客户')
    await convert.click()
    const box = await confirmBox(page)
    assert.equal(box.text, '确定将【星辰软件科技有限公司】转化为客户吗？')
    const mark = logMark(suite.room)
    await box.press('确定')
    const sent = await nextRequest(suite.room, 'PUT', '/crm/clue/transform', mark)
    assert.equal(sent.query.get('id'), String(clue.id))
    assert.equal(await toast(page, '转化客户'), '转化客户【星辰软件科技有限公司】成功')
    const done = page.locator('[data-action="transformed"]')
    await done.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await done.isDisabled(), true)
    assert.equal((await done.textContent()).trim(), '已转化客户')
    await convert.waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    assert.equal((await named('customer', '星辰软件科技有限公司')).ownerUserId, TEACHER_ID)
  } finally {
    await context.close()
  }
})

test('the teacher\'s opportunity form starts with the teacher as owner', async () => {
  const { context, page, lines } = await openConsoleRoute(suite, '/crm/business', { account: CONSOLE_TEACHER })
  try {
    await waitForList(page, lines)
    await action(page, 'create').click()
    const dialog = formDialog(page)
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    await formField(page, 'ownerUserId').locator('.el-select', { hasText: '陈老师' }).waitFor({ timeout: PAGE_WAIT_MS })
    await chooseOption(page, formField(page, 'customerId').locator('.el-select'), '新锐网络技术有限公司')
    await dialog.locator('[data-action="add-line"]').click()
    const line = dialog.locator('.business-products .el-table__body-wrapper tr.el-table__row').first()
    await chooseOption(page, line.locator('[data-field="productId"]').first(), 'Python 数据分析课程')
    await page.waitForFunction((row) => row.querySelector('[data-field="lineTotal"] input')?.value === '160.00', await line.elementHandle(), { timeout: PAGE_WAIT_MS })
    await shoot(page, 'crm-teacher-business-form')
  } finally {
    await context.close()
  }
})

test('the teacher\'s to-do page asks for the teacher\'s customers to contact today', async () => {
  const mark = logMark(suite.room)
  const { context, page, lines } = await openConsoleRoute(suite, '/crm/backlog', { account: CONSOLE_TEACHER })
  try {
    const sent = await nextRequest(suite.room, 'GET', '/crm/customer/page', mark)
    assert.deepEqual([sent.query.get('contactStatus'), sent.query.get('sceneType')], ['1', '1'])
    await waitWithConsole(page.locator('.crm-backlog__menu [data-menu="customerTodayContact"]').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    await nextRequest(suite.room, 'GET', '/crm/customer/today-contact-count', mark)
    await page.locator('.el-table').first().waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'crm-teacher-backlog')
  } finally {
    await context.close()
  }
})

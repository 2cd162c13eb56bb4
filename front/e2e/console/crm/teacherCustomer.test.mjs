// The customer detail page as the teacher, a salesperson: which buttons the team rights show on a
// pool customer, an owned locked and unlocked one, one the teacher writes on and one the teacher
// only reads; each action's question, request and success; a claim above the teacher's limit;
// transfers with and without the customer's related records.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, CONSOLE_TEACHER, consoleCall, openConsoleRoute, PAGE_WAIT_MS, signInConsole, useConsoleSuite, waitWithConsole } from '../support/consoleSession.mjs'
import { shoot } from '../support/pageShots.mjs'
import { chooseOption, confirmBox, logMark, nextRequest, notification, requestsTo, toast, waitForList } from '../support/listPage.mjs'

const suite = useConsoleSuite()
const TEACHER_ID = 2
const LIWEI_ID = 4

/** The head's buttons of the customer page, by `data-action`. */
const headButtons = (page) => page.locator('.crm-detail__head [data-action]')
const headButton = (page, name) => page.locator(`.crm-detail__head [data-action="${name}"]`)
/** The head's description list (level, deal status, owner, creation time). */
const headInfo = (page, text) => page.locator('.crm-detail__head ~ .el-descriptions', { hasText: text })

/** A sample customer by name, owned or in the pool. */
async function customerNamed(name) {
  const token = await adminToken(suite.room)
  for (const pool of [false, true]) {
    const found = (await consoleCall(suite.room, 'GET', '/crm/customer/page', { token, query: { pageNo: 1, pageSize: 10, pool, name } })).list
    if (found.length > 0) return found[0]
  }
  throw new Error(`no customer ${name}`)
}

/**
 * Opens the customer's page as the teacher once the customer and its team have loaded (the buttons
 * follow both); resolves with {context, page, lines, customer}.
 */
async function openAsTeacher(name) {
  const customer = await customerNamed(name)
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, `/crm/customer/detail/${customer.id}`, { account: CONSOLE_TEACHER })
  await nextRequest(suite.room, 'GET', '/crm/permission/list', mark)
  await waitWithConsole(opened.page.locator('.crm-detail__name', { hasText: name }).waitFor({ timeout: PAGE_WAIT_MS }), opened.lines)
  if (customer.ownerUserId) {
    await opened.page.locator('.permission-list tr.el-table__row').first().waitFor({ state: 'attached', timeout: PAGE_WAIT_MS })
  }
  return { ...opened, customer }
}

async function visibleButtons(page) {
  const names = await headButtons(page).evaluateAll((buttons) => buttons.map((button) => button.dataset.action))
  return names.sort()
}

const MATRIX = [
  // who the teacher is, customer, head buttons, team actions
  ['nobody (pool customer)', '恒丰建材有限公司', ['distribute', 'receive'], []],
  ['owner of a locked customer', '杭州数联科技有限公司', ['deal-status', 'edit', 'put-pool', 'transfer', 'unlock'], ['add', 'edit', 'remove']],
  ['owner of an unlocked customer', '新锐网络技术有限公司', ['deal-status', 'edit', 'lock', 'put-pool', 'transfer'], ['add', 'edit', 'remove']],
  ['write member', '西溪实验中学', ['deal-status', 'edit'], ['quit']],
  ['read member', '海康培训服务有限公司', [], ['quit']],
]

test('the head buttons follow the teacher\'s place in the team', async () => {
  for (const [who, name, buttons, teamActions] of MATRIX) {
    const { context, page } = await openAsTeacher(name)
    try {
      if (buttons.length > 0) await headButton(page, buttons[0]).waitFor({ timeout: PAGE_WAIT_MS })
      assert.deepEqual(await visibleButtons(page), buttons, who)
      const team = await page.locator('.permission-list__actions [data-action]').evaluateAll((found) => found.map((button) => button.dataset.action))
      assert.deepEqual(team.sort(), teamActions, `${who}: team actions`)
      if (who === 'owner of a locked customer') {
        await page.locator('.el-tabs__item', { hasText: '团队成员' }).click()
        await page.locator('.permission-list').waitFor({ timeout: PAGE_WAIT_MS })
        await shoot(page, 'crm-teacher-customer-detail')
      }
    } finally {
      await context.close()
    }
  }
})

const ACTIONS = [
  {
    action: 'deal-status', customer: '新锐网络技术有限公司', ask: '确定更新成交状态为【已成交】吗？',
    method: 'PUT', path: '/crm/customer/update-deal-status', query: { id: true, dealStatus: 'true' }, done: '更新成交状态成功',
    after: (page) => headInfo(page, '已成交').waitFor({ timeout: PAGE_WAIT_MS }),
  },
  {
    action: 'unlock', customer: '杭州数联科技有限公司', ask: '确定解锁客户【杭州数联科技有限公司】 吗？',
    method: 'PUT', path: '/crm/customer/lock', body: (id) => ({ id, lockStatus: false }), done: '解锁客户【杭州数联科技有限公司】成功',
    after: (page) => headButton(page, 'lock').waitFor({ timeout: PAGE_WAIT_MS }),
  },
  // The teacher may lock one customer: with the first unlocked, another may be locked.
  {
    action: 'lock', customer: '新锐网络技术有限公司', ask: '确定锁定客户【新锐网络技术有限公司】 吗？',
    method: 'PUT', path: '/crm/customer/lock', body: (id) => ({ id, lockStatus: true }), done: '锁定客户【新锐网络技术有限公司】成功',
    after: (page) => headButton(page, 'unlock').waitFor({ timeout: PAGE_WAIT_MS }),
  },
  {
    action: 'receive', customer: '恒丰建材有限公司', ask: '确定领取客户【恒丰建材有限公司】 吗？',
    method: 'PUT', path: '/crm/customer/receive', query: { ids: true }, done: '领取客户【恒丰建材有限公司】成功',
    after: (page) => headButton(page, 'put-pool').waitFor({ timeout: PAGE_WAIT_MS }),
  },
  {
    action: 'put-pool', customer: '滨江区就业服务中心', ask: '确定将客户【滨江区就业服务中心】放入公海吗？',
    method: 'PUT', path: '/crm/customer/put-pool', query: { id: true }, done: '客户【滨江区就业服务中心】放入公海成功',
    // The customer has left the teacher: the page closes and the customer list opens.
    after: (page) => page.waitForURL((url) => url.pathname === '/crm/customer', { timeout: PAGE_WAIT_MS }),
  },
]

test('each head action asks, sends its request, reports success and shows the changed customer', async () => {
  for (const step of ACTIONS) {
    const { context, page, customer } = await openAsTeacher(step.customer)
    try {
      await headButton(page, step.action).click()
      const box = await confirmBox(page)
      assert.equal(box.text, step.ask, step.action)
      const mark = logMark(suite.room)
      await box.press('确定')
      const sent = await nextRequest(suite.room, step.method, step.path, mark)
      for (const [key, value] of Object.entries(step.query ?? {})) {
        assert.equal(sent.query.get(key), value === true ? String(customer.id) : value, `${step.action}: ${key}`)
      }
      if (step.body) assert.deepEqual(sent.body, step.body(customer.id), step.action)
      assert.equal(await toast(page, step.done), step.done)
      await step.after(page)
    } finally {
      await context.close()
    }
  }
  assert.equal((await customerNamed('滨江区就业服务中心')).ownerUserId, null)
  assert.equal((await customerNamed('恒丰建材有限公司')).ownerUserId, TEACHER_ID)
})

test('distributing a pool customer asks for the owner, sends the one id and the owner, then the teacher has no buttons left', async () => {
  const { context, page, customer } = await openAsTeacher('萧山区人民医院信息中心')
  try {
    await headButton(page, 'distribute').click()
    const dialog = page.locator('.el-dialog', { hasText: '分配客户' })
    await dialog.locator('[data-action="submit"]').click()
    await dialog.locator('.el-form-item__error', { hasText: '负责人不能为空' }).waitFor({ timeout: PAGE_WAIT_MS })
    await chooseOption(page, dialog.locator('[data-field="ownerUserId"] .el-select'), '李伟')
    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const sent = await nextRequest(suite.room, 'PUT', '/crm/customer/distribute', mark)
    assert.deepEqual(sent.body, { ids: [customer.id], ownerUserId: LIWEI_ID })
    await toast(page, '分配客户成功')
    await headInfo(page, '李伟').waitFor({ timeout: PAGE_WAIT_MS })
    await headButton(page, 'receive').waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    assert.deepEqual(await visibleButtons(page), [])
  } finally {
    await context.close()
  }
})

test('a claim above the teacher\'s owned limit shows the server\'s message and no success', async () => {
  const token = await adminToken(suite.room)
  const teacherToken = (await signInConsole(suite.room, CONSOLE_TEACHER)).accessToken
  const owned = (await consoleCall(suite.room, 'GET', '/crm/customer/page', { token: teacherToken, query: { pageNo: 1, pageSize: 100, sceneType: 1 } })).list
  const open = owned.filter((customer) => !customer.dealStatus).length
  await consoleCall(suite.room, 'POST', '/crm/customer-limit-config/create', { token, body: { type: 1, userIds: [TEACHER_ID], deptIds: [], maxCount: open, dealCountEnabled: false } })

  const { context, page, customer } = await openAsTeacher('蓝天航空服务学校')
  try {
    await headButton(page, 'receive').click()
    const mark = logMark(suite.room)
    await (await confirmBox(page)).press('确定')
    const sent = await nextRequest(suite.room, 'PUT', '/crm/customer/receive', mark)
    assert.equal(sent.query.get('ids'), String(customer.id))
    assert.match(await notification(page, '上限'), new RegExp(`陈老师拥有的客户数已达上限（${open} 个）`))
    assert.equal(await page.locator('.el-message', { hasText: '成功' }).count(), 0)
    assert.equal(await headButton(page, 'receive').isVisible(), true)
    assert.equal((await customerNamed('蓝天航空服务学校')).ownerUserId, null)
  } finally {
    await context.close()
  }
})

const TRANSFERS = [
  // customer, new owner, 老负责人 (and level), 同时转移, body sent besides id; the teacher afterwards
  {
    customer: '钱江职业技术学院', to: ['李伟', LIWEI_ID], keep: '读写', kinds: ['联系人', '商机'],
    body: { newOwnerUserId: LIWEI_ID, oldOwnerPermissionLevel: 3, toBizTypes: [3, 4] }, buttons: ['deal-status', 'edit'],
  },
  {
    customer: '明珠电子商务有限公司', to: ['赵敏', 5], keep: undefined, kinds: [],
    body: { newOwnerUserId: 5, toBizTypes: [] }, buttons: [],
  },
]

test('a transfer sends the new owner, the old owner\'s level only when staying and the related kinds; the page closes and the customer has its new owner', async () => {
  const token = await adminToken(suite.room)
  for (const step of TRANSFERS) {
    const { context, page, lines, customer } = await openAsTeacher(step.customer)
    try {
      await headButton(page, 'transfer').click()
      const dialog = page.locator('.el-dialog', { hasText: '客户转移' })
      await dialog.waitFor({ timeout: PAGE_WAIT_MS })
      await chooseOption(page, dialog.locator('[data-field="newOwnerUserId"] .el-select'), step.to[0])
      if (step.keep) {
        await dialog.locator('[data-field="keepOldOwner"] .el-radio', { hasText: '加入团队' }).click()
        await dialog.locator('[data-action="submit"]').click()
        await dialog.locator('.el-form-item__error', { hasText: '老负责人加入团队后的权限级别不能为空' }).waitFor({ timeout: PAGE_WAIT_MS })
        await dialog.locator('[data-field="oldOwnerPermissionLevel"] .el-radio', { hasText: step.keep }).click()
      }
      for (const kind of step.kinds) await dialog.locator('[data-field="toBizTypes"] .el-checkbox', { hasText: kind }).click()
      const mark = logMark(suite.room)
      await dialog.locator('[data-action="submit"]').click()
      const sent = await nextRequest(suite.room, 'PUT', '/crm/customer/transfer', mark)
      assert.deepEqual(sent.body, { id: customer.id, ...step.body }, step.customer)
      assert.equal(await toast(page, '客户转移成功'), '客户转移成功')
      // The page closes onto the customer list.
      await waitWithConsole(page.waitForURL((url) => url.pathname === '/crm/customer', { timeout: PAGE_WAIT_MS }), lines)
      assert.equal(requestsTo(suite.room, 'PUT', '/crm/customer/transfer', mark).length, 1)
    } finally {
      await context.close()
    }

    // Opened again: the new owner in the head, the teacher's buttons as the team now has them.
    const again = await openAsTeacher(step.customer)
    try {
      await headInfo(again.page, step.to[0]).waitFor({ timeout: PAGE_WAIT_MS })
      if (step.buttons.length > 0) await headButton(again.page, step.buttons[0]).waitFor({ timeout: PAGE_WAIT_MS })
      assert.deepEqual(await visibleButtons(again.page), step.buttons, step.customer)
    } finally {
      await again.context.close()
    }
    // The related records asked for went along.
    const contacts = (await consoleCall(suite.room, 'GET', '/crm/contact/page-by-customer', { token, query: { pageNo: 1, pageSize: 50, customerId: customer.id } })).list
    assert.ok(contacts.every((contact) => contact.ownerUserId === (step.kinds.includes('联系人') ? step.to[1] : TEACHER_ID)), step.customer)
  }
})

test('the teacher\'s customer list lists the teacher\'s own customers', async () => {
  const mark = logMark(suite.room)
  const { context, page, lines } = await openConsoleRoute(suite, '/crm/customer', { account: CONSOLE_TEACHER })
  try {
    const sent = await nextRequest(suite.room, 'GET', '/crm/customer/page', mark)
    assert.equal(sent.query.get('sceneType'), '1')
    await waitForList(page, lines)
    await page.locator('.crud-list .el-table__body', { hasText: '杭州数联科技有限公司' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await page.locator('.crud-list .el-table__body', { hasText: '浙东制造集团' }).count(), 0)
    assert.equal(await page.locator('.crud-list [data-action="create"]').count(), 1)
    await shoot(page, 'crm-teacher-customer-list')
  } finally {
    await context.close()
  }
})

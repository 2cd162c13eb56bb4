// One staff leave handled to its end on the process instance page, each approver signed in in
// turn: copy, add and remove a signer, return refused on the first node, transfer, delegate and
// its return to the owner, a required reason, return to an earlier node, the next approver chosen
// on the timeline, a signature, the transactor's "办理"; every body read from the room's log.
// Then a cancel by the starter of an instance without a running task.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { CONSOLE_ADMIN, CONSOLE_TEACHER, consoleCall, consoleTabs, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { confirmBox, logMark, nextRequest, requestsTo, rowAction, rowWith, toast, waitForList } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

import {
  APPROVAL_DETAIL,
  confirmOperation,
  detailRoot,
  drawSignature,
  formItem,
  itemError,
  LEAVE_NODES,
  openDetail,
  openFromTodo,
  rowWithCell,
  openOperation,
  operation,
  operationTexts,
  pick,
  startLeave,
  todoTaskOf,
  tokenOf,
} from './detailPage.mjs'

const suite = useConsoleSuite()
const open = consoleTabs(suite)

const ADMIN_ID = 1

/** A time as the lists show it ("YYYY-MM-DD HH:mm:ss", local time). */
function localTime(ms) {
  const date = new Date(ms)
  const two = (n) => String(n).padStart(2, '0')
  return `${date.getFullYear()}-${two(date.getMonth() + 1)}-${two(date.getDate())} ${two(date.getHours())}:${two(date.getMinutes())}:${two(date.getSeconds())}`
}
const TEACHER_ID = 2

/** Opens the account's running task of the instance from its to-do list. */
function openTask(account, instanceId) {
  return openFromTodo(suite, open, account, instanceId)
}

test('one staff leave through every operation, each approver in turn', async () => {
  const instanceId = await startLeave(suite.room, CONSOLE_TEACHER, { days: 5, reason: '参加全国职业院校技能大赛集训', deptHead: ADMIN_ID })

  // 系统管理员 at 部门负责人审批: copy (no reload), add a signer before and remove it, no node to return to, transfer.
  let tab = await openTask(CONSOLE_ADMIN, instanceId)
  let { page } = tab
  assert.deepEqual(await operationTexts(page), ['抄送', '转办', '委派', '加签', '退回', '通过', '拒绝'])
  await shoot(page, 'bpm-instance-detail-normal')

  let form = await openOperation(page, 'copy')
  await shoot(page, 'bpm-instance-detail-copy-popover')
  await pick(page, form, '抄送人', '陈老师')
  await formItem(form, '抄送意见').locator('textarea').fill('请知悉集训安排')
  const copied = await confirmOperation(suite, tab, form, '抄送', 'PUT', '/bpm/task/copy', { reloads: false })
  assert.deepEqual(copied.body, { id: tab.task.id, reason: '请知悉集训安排', copyUserIds: [TEACHER_ID] })
  await toast(page, '操作成功')
  await form.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })

  form = await openOperation(page, 'addSign')
  await pick(page, form, '加签处理人', '陈老师')
  await formItem(form, '审批意见').locator('textarea').fill('请陈老师先看')
  const signed = await confirmOperation(suite, tab, form, '向前加签', 'PUT', '/bpm/task/create-sign')
  assert.deepEqual(signed.body, { id: tab.task.id, type: 'before', reason: '请陈老师先看', userIds: [TEACHER_ID] })
  assert.equal(requestsTo(suite.room, 'GET', APPROVAL_DETAIL, copied.seq).length, 1, 'the copy did not reload the page; the added signer did')
  assert.deepEqual(await operationTexts(page), ['减签'])

  form = await openOperation(page, 'deleteSign')
  await pick(page, form, '减签人员', '陈老师 ( 所属部门：')
  await formItem(form, '审批意见').locator('textarea').fill('不用了')
  const child = (await todoTaskOf(suite.room, CONSOLE_TEACHER, instanceId)).id
  const removed = await confirmOperation(suite, tab, form, '减签', 'DELETE', '/bpm/task/delete-sign')
  assert.deepEqual(removed.body, { id: child, reason: '不用了' })
  await toast(page, '减签成功')
  assert.deepEqual(await operationTexts(page), ['抄送', '转办', '委派', '加签', '退回', '通过', '拒绝'])

  let mark = logMark(suite.room)
  await operation(page, 'return').click()
  await nextRequest(suite.room, 'GET', '/bpm/task/list-by-return', mark)
  await toast(page, '当前没有可退回的节点')
  assert.equal(await page.locator('[data-op-form="return"]').isVisible(), false)

  form = await openOperation(page, 'transfer')
  await pick(page, form, '新审批人', '陈老师')
  await form.locator('button', { hasText: '转办' }).click()
  assert.equal(await itemError(form, '审批意见'), '审批意见不能为空')
  await formItem(form, '审批意见').locator('textarea').fill('本周出差，请陈老师代批')
  const transferred = await confirmOperation(suite, tab, form, '转办', 'PUT', '/bpm/task/transfer')
  assert.deepEqual(transferred.body, { id: tab.task.id, reason: '本周出差，请陈老师代批', assigneeUserId: TEACHER_ID })
  assert.deepEqual(await operationTexts(page), [], 'the transferred task is no longer the administrator\'s')
  await tab.close()

  // 陈老师 delegates it back; 系统管理员 approves as delegate, which hands it back to 陈老师.
  tab = await openTask(CONSOLE_TEACHER, instanceId)
  page = tab.page
  form = await openOperation(page, 'delegate')
  await pick(page, form, '接收人', '系统管理员')
  await formItem(form, '审批意见').locator('textarea').fill('请管理员先审核材料')
  const delegated = await confirmOperation(suite, tab, form, '委派', 'PUT', '/bpm/task/delegate')
  assert.deepEqual(delegated.body, { id: tab.task.id, reason: '请管理员先审核材料', delegateUserId: ADMIN_ID })
  await tab.close()

  tab = await openTask(CONSOLE_ADMIN, instanceId)
  page = tab.page
  form = await openOperation(page, 'approve')
  await formItem(form, '审批意见').locator('textarea').fill('材料齐全')
  let approved = await confirmOperation(suite, tab, form, '通过', 'PUT', '/bpm/task/approve')
  assert.deepEqual(approved.body, { id: tab.task.id, reason: '材料齐全', variables: {}, nextAssignees: {} })
  await toast(page, '审批通过成功')
  await tab.close()

  tab = await openTask(CONSOLE_TEACHER, instanceId)
  page = tab.page
  form = await openOperation(page, 'approve')
  approved = await confirmOperation(suite, tab, form, '通过', 'PUT', '/bpm/task/approve')
  assert.equal(approved.body.reason, '', 'a node without a required reason approves with none')
  await tab.close()

  // 系统管理员 at 系主任审批 (reason required): rejection refused without one, return to the first node.
  tab = await openTask(CONSOLE_ADMIN, instanceId)
  page = tab.page
  form = await openOperation(page, 'reject')
  mark = logMark(suite.room)
  await form.locator('button', { hasText: '拒绝' }).click()
  assert.equal(await itemError(form, '审批意见'), '审批意见不能为空')
  await page.locator('[data-op-form="reject"] button', { hasText: '取消' }).click()
  await form.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
  assert.deepEqual(requestsTo(suite.room, 'PUT', '/bpm/task/reject', mark), [])

  form = await openOperation(page, 'return')
  await pick(page, form, '退回节点', '部门负责人审批')
  await formItem(form, '退回理由').locator('textarea').fill('请补充集训通知')
  const returned = await confirmOperation(suite, tab, form, '退回', 'PUT', '/bpm/task/return')
  assert.deepEqual(returned.body, { id: tab.task.id, reason: '请补充集训通知', targetTaskDefinitionKey: LEAVE_NODES.dept })
  await tab.close()

  // Back at 部门负责人审批, then 系主任审批 again: the next node (人事处审批) needs an approver chosen now.
  tab = await openTask(CONSOLE_ADMIN, instanceId)
  form = await openOperation(tab.page, 'approve')
  await confirmOperation(suite, tab, form, '通过', 'PUT', '/bpm/task/approve')
  await tab.close()

  tab = await openTask(CONSOLE_ADMIN, instanceId)
  page = tab.page
  form = await openOperation(page, 'approve')
  assert.equal(await formItem(form, '审批意见').locator('textarea').getAttribute('placeholder'), '请输入审批意见')
  await form.locator('button', { hasText: '通过' }).first().click()
  assert.equal(await itemError(form, '审批意见'), '审批意见不能为空')
  await formItem(form, '审批意见').locator('textarea').fill('同意，注意安全')
  mark = logMark(suite.room)
  await form.locator('[data-confirm="approve"]').click()
  await toast(page, '下一个节点的审批人不能为空!')
  assert.deepEqual(requestsTo(suite.room, 'PUT', '/bpm/task/approve', mark), [])
  await form.locator('.bpm-timeline [data-node="' + LEAVE_NODES.hr + '"] button').first().click()
  const picker = page.locator('.el-dialog', { hasText: '人员选择' }).last()
  await picker.waitFor({ timeout: PAGE_WAIT_MS })
  await picker.locator('.el-transfer-panel').first().locator('.el-transfer-panel__item', { hasText: '系统管理员' }).click()
  await picker.locator('.el-transfer__buttons button').last().click()
  await picker.locator('[data-action="submit"]').click()
  await picker.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
  await shoot(page, 'bpm-instance-detail-approve-popover')
  approved = await confirmOperation(suite, tab, form, '通过', 'PUT', '/bpm/task/approve')
  assert.deepEqual(approved.body.nextAssignees, { [LEAVE_NODES.hr]: [ADMIN_ID] })
  await tab.close()

  // 人事处审批 needs a signature; the reason field of the form is writable here.
  tab = await openTask(CONSOLE_ADMIN, instanceId)
  page = tab.page
  form = await openOperation(page, 'approve')
  await formItem(form, '签名').locator('button', { hasText: '点击签名' }).click()
  await drawSignature(page)
  await shoot(page, 'bpm-instance-detail-sign-dialog')
  mark = logMark(suite.room)
  await page.locator('.el-dialog', { hasText: '签名' }).last().locator('button', { hasText: '提交' }).click()
  const upload = await nextRequest(suite.room, 'POST', '/infra/file/upload', mark)
  assert.match(String(upload.body), /filename="(签名\.png|%E7%AD%BE%E5%90%8D\.png)"/)
  await form.locator('.op-approve__sign').waitFor({ timeout: PAGE_WAIT_MS })
  approved = await confirmOperation(suite, tab, form, '通过', 'PUT', '/bpm/task/approve')
  assert.match(approved.body.signPicUrl, /^http/)
  assert.deepEqual(Object.keys(approved.body.variables), ['reason'])
  await tab.close()

  // The copy node passes; 陈老师 ends it at 销假办理, a transactor node.
  tab = await openTask(CONSOLE_TEACHER, instanceId)
  page = tab.page
  form = await openOperation(page, 'approve')
  assert.equal(await formItem(form, '办理意见').locator('textarea').getAttribute('placeholder'), '请输入办理意见')
  await formItem(form, '办理意见').locator('textarea').fill('已返校')
  await confirmOperation(suite, tab, form, '办理', 'PUT', '/bpm/task/approve')
  await detailRoot(page).locator('.process-instance-stamp[data-status="2"]').waitFor({ timeout: PAGE_WAIT_MS })
  assert.deepEqual(await operationTexts(page), ['再次提交'])
  await shoot(page, 'bpm-instance-detail-approved')

  await page.locator('.el-tabs__item', { hasText: '流转记录' }).click()
  const rows = page.locator('.process-instance-task-list .el-table__body tr')
  await rows.first().waitFor({ timeout: PAGE_WAIT_MS })
  const reasons = (await rows.allTextContents()).join('|')
  for (const text of ['请补充集训通知', '同意，注意安全', '已返校']) assert.ok(reasons.includes(text), text)
  await shoot(page, 'bpm-instance-detail-tasks')
  await tab.close()

  // The lists: 陈老师's copy from 部门负责人审批 with its reason, and the instance approved among 陈老师's processes.
  mark = logMark(suite.room)
  tab = await open('/bpm/process-instance/copy', { account: CONSOLE_TEACHER })
  await nextRequest(suite.room, 'GET', '/bpm/process-instance/copy/page', mark)
  await waitForList(tab.page, tab.lines)
  const copy = rowWith(tab.page, '请知悉集训安排')
  await copy.first().waitFor({ timeout: PAGE_WAIT_MS })
  assert.match(await copy.first().textContent(), /部门负责人审批/)
  await tab.close()

  mark = logMark(suite.room)
  tab = await open('/bpm/process-instance/my', { account: CONSOLE_TEACHER })
  await nextRequest(suite.room, 'GET', '/bpm/process-instance/my-page', mark)
  await waitForList(tab.page, tab.lines)
  const started = (await consoleCall(suite.room, 'GET', '/bpm/process-instance/get', { token: await tokenOf(suite.room, CONSOLE_TEACHER), query: { id: instanceId } })).startTime
  assert.match(await rowWith(tab.page, localTime(started)).first().textContent(), /教师请假审批.*审批通过/)
  await tab.close()
})

test('the starter cancels a running instance while holding no task of it', async () => {
  const instanceId = await startLeave(suite.room, CONSOLE_TEACHER, { days: 1, reason: '家中有事', deptHead: ADMIN_ID })
  const tab = await openDetail(open, CONSOLE_TEACHER, instanceId)
  const { page } = tab
  assert.deepEqual(await operationTexts(page), ['取消'])
  const form = await openOperation(page, 'cancel')
  assert.match(await form.textContent(), /取消后，该审批流程将自动结束/)
  await form.locator('button', { hasText: '确认' }).click()
  assert.equal(await itemError(form, '取消理由'), '取消理由不能为空')
  await formItem(form, '取消理由').locator('textarea').fill('行程有变')
  const cancelled = await confirmOperation(suite, tab, form, '确认', 'DELETE', '/bpm/process-instance/cancel-by-start-user')
  assert.deepEqual(cancelled.body, { id: instanceId, reason: '行程有变' })
  await toast(page, '操作成功')
  await detailRoot(page).locator('.process-instance-stamp[data-status="4"]').waitFor({ timeout: PAGE_WAIT_MS })
  assert.deepEqual(await operationTexts(page), ['再次提交'])
  await tab.close()
})

test('an administrator cancels another user\'s instance from all instances; the page shows it cancelled', async () => {
  const instanceId = await startLeave(suite.room, CONSOLE_TEACHER, { days: 2, reason: '临时调休', deptHead: ADMIN_ID })
  const mark = logMark(suite.room)
  const tab = await open('/bpm/manager/process-instance', { account: CONSOLE_ADMIN })
  await nextRequest(suite.room, 'GET', '/bpm/process-instance/manager-page', mark)
  await waitForList(tab.page, tab.lines)
  await rowAction(rowWithCell(tab.page, String(instanceId)), 'cancel').click()
  const box = tab.page.locator('.el-message-box').last()
  await box.locator('input').fill('调休申请作废')
  const sentAfter = logMark(suite.room)
  await (await confirmBox(tab.page)).press('确定')
  const cancelled = await nextRequest(suite.room, 'DELETE', '/bpm/process-instance/cancel-by-admin', sentAfter)
  assert.deepEqual(cancelled.body, { id: instanceId, reason: '调休申请作废' })
  await tab.close()

  const detail = await openDetail(open, CONSOLE_TEACHER, instanceId)
  await detailRoot(detail.page).locator('.process-instance-stamp[data-status="4"]').waitFor({ timeout: PAGE_WAIT_MS })
  assert.deepEqual(await operationTexts(detail.page), ['再次提交'])
  await detail.close()
})

test('an instance of a business form shows the form\'s own view page with the instance\'s business key', async () => {
  const start = Date.now()
  const leaveId = await consoleCall(suite.room, 'POST', '/bpm/oa/leave/create', {
    token: await tokenOf(suite.room, CONSOLE_TEACHER),
    body: { type: 1, reason: '带队参加省技能大赛', startTime: start + 86_400_000, endTime: start + 2 * 86_400_000, startUserSelectAssignees: { Activity_oa_leader: [ADMIN_ID] } },
  })
  const leave = await consoleCall(suite.room, 'GET', '/bpm/oa/leave/get', { token: await tokenOf(suite.room, CONSOLE_TEACHER), query: { id: leaveId } })
  const tab = await openDetail(open, CONSOLE_TEACHER, leave.processInstanceId)
  const { page } = tab
  const view = page.locator('.process-instance-detail__form')
  await view.getByText('带队参加省技能大赛').waitFor({ timeout: PAGE_WAIT_MS })
  assert.match(await view.textContent(), /请假类型/)
  await shoot(page, 'bpm-instance-detail-custom')
  await tab.close()
})

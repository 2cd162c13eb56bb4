// The process instance page when things go wrong: an approval the server fails keeps its popover
// and input and succeeds when retried, a double click approves once, a blank or failed signature
// is never taken, a required field hidden from the approver does not block approval; and the
// progress marks of a BPMN and a SIMPLE instance.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { CONSOLE_ADMIN, CONSOLE_TEACHER, consoleCall, consoleTabs, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { failNext, logMark, nextRequest, requestsTo, toast } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

import {
  APPROVAL_DETAIL,
  confirmOperation,
  definitionOf,
  drawSignature,
  formItem,
  itemError,
  LEAVE_NODES,
  loadsOf,
  openDetail,
  openOperation,
  startLeave,
  todoTaskOf,
  tokenOf,
  waitForLoads,
} from './detailPage.mjs'

const suite = useConsoleSuite()
const open = consoleTabs(suite)

const ADMIN_ID = 1
const APPROVE = '/bpm/task/approve'
/** What the console shows for a reply with code 500. */
const SERVER_ERROR = '服务器错误,请联系管理员!'

/** A course change started by the administrator: its first task is the teacher's ("同意", note writable). */
async function startCourseChange(note) {
  const definition = await definitionOf(suite.room, CONSOLE_ADMIN, 'course_change')
  return consoleCall(suite.room, 'POST', '/bpm/process-instance/create', {
    token: await tokenOf(suite.room, CONSOLE_ADMIN),
    body: {
      processDefinitionId: definition.id,
      variables: { course: 'Python 程序设计', fromDate: '2026-03-16', toDate: '2026-03-18', note },
    },
  })
}

async function openTask(account, instanceId) {
  const task = await todoTaskOf(suite.room, account, instanceId)
  assert.ok(task, `${account.username} has a running task of instance ${instanceId}`)
  return { ...(await openDetail(open, account, instanceId, task.id)), task }
}

test('an approval the server fails keeps its popover and reason, and goes through when retried', async () => {
  const tab = await openTask(CONSOLE_TEACHER, await startCourseChange('机房检修'))
  const { page } = tab
  const form = await openOperation(tab.page, 'approve')
  await formItem(form, '审批意见').locator('textarea').fill('同意调课')
  failNext(suite.room, 'PUT', APPROVE, { code: 500 })
  const loads = await loadsOf(page)
  const mark = logMark(suite.room)
  await form.locator('[data-confirm="approve"]').click()
  const failed = await nextRequest(suite.room, 'PUT', APPROVE, mark)
  await page.locator('.el-message', { hasText: SERVER_ERROR }).first().waitFor({ timeout: PAGE_WAIT_MS })
  await page.waitForFunction((button) => !button.disabled, await form.locator('[data-confirm="approve"]').elementHandle(), { timeout: PAGE_WAIT_MS })
  assert.equal(await form.isVisible(), true)
  assert.equal(await formItem(form, '审批意见').locator('textarea').inputValue(), '同意调课')
  assert.equal(await page.locator('.el-message', { hasText: '审批通过成功' }).count(), 0)
  assert.equal(await loadsOf(page), loads)
  assert.deepEqual(requestsTo(suite.room, 'GET', APPROVAL_DETAIL, mark), [])

  const retried = await confirmOperation(suite, tab, form, '同意', 'PUT', APPROVE)
  assert.deepEqual(retried.body, failed.body)
  await toast(page, '审批通过成功')
  await form.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
  await tab.close()
})

test('a double click on the approve confirm sends one approval', async () => {
  const tab = await openTask(CONSOLE_TEACHER, await startCourseChange('教室调整'))
  const { page, lines } = tab
  const form = await openOperation(page, 'approve')
  suite.room.server.faults.add({ path: `/admin-api${APPROVE}`, method: 'PUT', times: 1, action: { kind: 'delay', ms: 600 } })
  const loads = await loadsOf(page)
  const mark = logMark(suite.room)
  await form.locator('[data-confirm="approve"]').dblclick()
  await toast(page, '审批通过成功')
  await waitForLoads(page, lines, loads + 1)
  assert.equal(requestsTo(suite.room, 'PUT', APPROVE, mark).length, 1)
  await tab.close()
})

test('a blank pad and a failed upload give no signature, and approval waits for one', async () => {
  const instanceId = await startLeave(suite.room, CONSOLE_TEACHER, { days: 1, reason: '体检', deptHead: ADMIN_ID })
  const dept = await todoTaskOf(suite.room, CONSOLE_ADMIN, instanceId)
  await consoleCall(suite.room, 'PUT', APPROVE, {
    token: await tokenOf(suite.room, CONSOLE_ADMIN),
    body: { id: dept.id, reason: '同意', nextAssignees: { [LEAVE_NODES.hr]: [ADMIN_ID] } },
  })
  const tab = await openTask(CONSOLE_ADMIN, instanceId)
  const { page } = tab
  const form = await openOperation(page, 'approve')
  await formItem(form, '签名').locator('button', { hasText: '点击签名' }).click()
  const dialog = page.locator('.el-dialog', { hasText: '签名' }).last()
  await dialog.locator('.sign-dialog__pad').waitFor({ timeout: PAGE_WAIT_MS })

  let mark = logMark(suite.room)
  await dialog.locator('button', { hasText: '提交' }).click()
  await toast(page, '签名不能为空')
  assert.deepEqual(requestsTo(suite.room, 'POST', '/infra/file/upload', mark), [])

  await drawSignature(page)
  failNext(suite.room, 'POST', '/infra/file/upload', { code: 500 })
  await dialog.locator('button', { hasText: '提交' }).click()
  await nextRequest(suite.room, 'POST', '/infra/file/upload', mark)
  await page.locator('.el-message', { hasText: SERVER_ERROR }).last().waitFor({ timeout: PAGE_WAIT_MS })
  await dialog.locator('.el-loading-mask').waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
  assert.equal(await dialog.isVisible(), true)
  assert.equal(await form.locator('.op-approve__sign').count(), 0)
  await dialog.locator('button', { hasText: '取消' }).click()
  await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })

  mark = logMark(suite.room)
  await form.locator('[data-confirm="approve"]').click()
  assert.equal(await itemError(form, '签名'), '签名不能为空')
  assert.deepEqual(requestsTo(suite.room, 'PUT', APPROVE, mark), [])
  await tab.close()
})

/** Changes a deployed model's stored form and deploys the model again. */
async function redeployWithForm(key, change) {
  const admin = await tokenOf(suite.room, CONSOLE_ADMIN)
  const definition = await definitionOf(suite.room, CONSOLE_ADMIN, key)
  const stored = await consoleCall(suite.room, 'GET', '/bpm/form/get', { token: admin, query: { id: definition.formId } })
  const fields = change(stored.fields.map((text) => JSON.parse(text))).map((rule) => JSON.stringify(rule))
  await consoleCall(suite.room, 'PUT', '/bpm/form/update', { token: admin, body: { ...stored, fields } })
  await consoleCall(suite.room, 'POST', '/bpm/model/deploy', { token: admin, query: { id: definition.modelId } })
}

test('a required field hidden from the approver does not block approval', async () => {
  await redeployWithForm('teacher_leave', (rules) => rules.map((rule) => (rule.field === 'ccUser' ? { ...rule, $required: true } : rule)))

  const instanceId = await startLeave(suite.room, CONSOLE_TEACHER, { days: 4, reason: '陪同学生参赛', deptHead: ADMIN_ID })
  const tab = await openTask(CONSOLE_ADMIN, instanceId)
  const { page } = tab
  const label = (text) => page.locator('.process-instance-detail__form .el-form-item__label', { hasText: text })
  await label('请假原因').waitFor({ timeout: PAGE_WAIT_MS })
  await label('抄送人').waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
  assert.equal(await page.locator('.process-instance-detail__form textarea').first().isDisabled(), true)
  await shoot(page, 'bpm-instance-detail-hidden-field')

  const form = await openOperation(page, 'approve')
  const approved = await confirmOperation(suite, tab, form, '通过', 'PUT', APPROVE)
  assert.deepEqual(approved.body.variables, {})
  await toast(page, '审批通过成功')
  await tab.close()
})

test('a stored form is shown as data: none of its function texts runs', async () => {
  const marker = (text) => `window.__storedFormRan = '${text}'; return true`
  await redeployWithForm('course_change', (rules) => [
    ...rules,
    {
      type: 'input',
      field: 'room',
      title: '新教室',
      update: `$FN:function () { ${marker('update')} }`,
      on: { focus: `function () { ${marker('focus')} }` },
      props: { formatter: `[[FORM-CREATE-PREFIX-function () { ${marker('formatter')} }-FORM-CREATE-SUFFIX]]` },
    },
  ])
  const tab = await openTask(CONSOLE_TEACHER, await startCourseChange('换到实训楼 402'))
  const { page } = tab
  await page.locator('.process-instance-detail__form .el-form-item__label', { hasText: '新教室' }).waitFor({ timeout: PAGE_WAIT_MS })
  assert.equal(await page.evaluate(() => window.__storedFormRan), undefined)
  await tab.close()
})

test('the diagram marks the progress of a BPMN and of a SIMPLE instance', async () => {
  const repairs = await consoleCall(suite.room, 'GET', '/bpm/process-instance/my-page', {
    token: await tokenOf(suite.room, CONSOLE_TEACHER),
    query: { pageNo: 1, pageSize: 50 },
  })
  const urgent = repairs.list.find((row) => row.name === '机房设备报修' && row.status === 1)
  assert.ok(urgent, 'the running urgent repair of the samples')
  let tab = await openDetail(open, CONSOLE_TEACHER, urgent.id)
  let { page } = tab
  await page.locator('.el-tabs__item', { hasText: '流程图' }).click()
  const marked = (id, marker) => page.locator(`.process-instance-bpmn-viewer g.djs-element[data-element-id="${id}"].${marker}`)
  await marked('Activity_repair_admin', 'success').waitFor({ timeout: PAGE_WAIT_MS })
  await marked('Activity_repair_asset', 'primary').waitFor({ timeout: PAGE_WAIT_MS })
  await marked('Flow_repair_urgent', 'success').waitFor({ timeout: PAGE_WAIT_MS })
  assert.equal(await marked('Flow_repair_normal', 'success').count(), 0)
  await shoot(page, 'bpm-instance-detail-bpmn')
  await tab.close()

  const instanceId = await startCourseChange('期中考试调整')
  tab = await openDetail(open, CONSOLE_ADMIN, instanceId)
  page = tab.page
  await page.locator('.el-tabs__item', { hasText: '流程图' }).click()
  const node = (name, status) => page.locator(`.process-instance-simple-viewer .node-box.${status}`, { hasText: name })
  await node('发起人', 'status-pass').waitFor({ timeout: PAGE_WAIT_MS })
  await node('教务秘书审核', 'status-running').waitFor({ timeout: PAGE_WAIT_MS })
  assert.equal(await page.locator('.process-instance-simple-viewer .node-box', { hasText: '教务处长审批' }).evaluate((box) => [...box.classList].some((name) => name.startsWith('status-'))), false)
  await shoot(page, 'bpm-instance-detail-simple')
  await tab.close()
})

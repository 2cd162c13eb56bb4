// Starting processes against the exam room: the staff leave, whose path follows the days typed and
// whose first approver the starter picks (replies to older values dropped, one start per double
// click), a stored form carrying function texts, the leave example up to its detail in the instance
// page, and the report's form-field filter.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, consoleTabs, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { chooseOption, failNext, list, logMark, nextRequest, notification, requestsTo, rowWith, toast, waitForList } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()
const openTab = consoleTabs(suite)
const API = '/admin-api'
const DETAIL = '/bpm/process-instance/get-approval-detail'

/** The active definition of `key`, as the room serves it. */
async function definitionOf(key) {
  const token = await adminToken(suite.room)
  const definitions = await consoleCall(suite.room, 'GET', '/bpm/process-definition/list', { token, query: { suspensionState: 1 } })
  const found = definitions.find((definition) => definition.key === key)
  assert.ok(found, `no active definition ${key}`)
  return found
}

/** Holds the next `times` calls of `path` for `ms` before the server answers them. */
function delayNext(path, ms, times = 1) {
  return suite.room.server.faults.add({ path: `${API}${path}`, method: 'GET', times, action: { kind: 'delay', ms } })
}

function delayNextPost(path, ms) {
  return suite.room.server.faults.add({ path: `${API}${path}`, method: 'POST', times: 1, action: { kind: 'delay', ms } })
}

/** The form values a path request carried. */
function valuesOf(request) {
  return JSON.parse(request.query.get('processVariablesStr'))
}

function formItem(scope, label) {
  return scope.locator('.el-form-item', { has: scope.page().locator('.el-form-item__label', { hasText: label }) }).first()
}

function timelineNode(page, id) {
  return page.locator(`.bpm-timeline [data-node="${id}"]`)
}

/** Resolves once the page has drawn twice more: whatever a reply just received changes is on screen. */
function settledFrames(page) {
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve()))))
}

/** Types a number into a form-create number box and commits it, as leaving the box does. */
async function setNumber(box, value) {
  const input = box.locator('input')
  await input.fill(String(value))
  await input.press('Enter')
}

/** Picks `nickname` in the user picker opened from the timeline node `nodeId`. */
async function addUser(page, nodeId, nickname) {
  await timelineNode(page, nodeId).locator('[data-action="add-user"]').click()
  const dialog = page.locator('.el-dialog', { hasText: '人员选择' }).last()
  await dialog.waitFor({ timeout: PAGE_WAIT_MS })
  const source = dialog.locator('.el-transfer-panel').first()
  await source.locator('.el-checkbox', { hasText: nickname }).first().waitFor({ timeout: PAGE_WAIT_MS })
  await source.locator('.el-checkbox', { hasText: nickname }).first().click()
  await dialog.locator('.el-transfer__buttons button').last().click()
  await dialog.locator('[data-action="submit"]').click()
  await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
  await timelineNode(page, nodeId).locator('[data-chosen-user]', { hasText: nickname }).waitFor({ timeout: PAGE_WAIT_MS })
}

/** Opens the start page and chooses the definition `key`; resolves once its path is shown. */
async function openStartForm(key, options = {}) {
  const opened = await openTab('/bpm/process-instance/create', options)
  const { page } = opened
  const card = page.locator(`[data-definition-card="${key}"]`)
  await card.waitFor({ timeout: PAGE_WAIT_MS })
  if (options.shot) await shoot(page, options.shot)
  const mark = logMark(suite.room)
  await card.click()
  await nextRequest(suite.room, 'GET', DETAIL, mark)
  await page.locator('.process-definition-detail .bpm-timeline [data-node]').first().waitFor({ timeout: PAGE_WAIT_MS })
  return opened
}

test('the staff leave: the path follows the days, older replies are dropped, the starter picks the first approver and a double click starts once', async () => {
  const { page, close } = await openStartForm('teacher_leave', { shot: 'bpm-process-instance-create' })
  try {
    const form = page.locator('.process-definition-detail')
    assert.equal((await form.locator('.process-definition-detail__title').textContent()).trim(), '流程：教师请假审批')
    await timelineNode(page, 'Activity_leave_dept').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await timelineNode(page, 'Activity_leave_head').count(), 0)

    const filled = logMark(suite.room)
    await chooseOption(page, formItem(form, '请假类型').locator('.el-select'), '病假')
    await formItem(form, '请假原因').locator('textarea').fill('参加省技能大赛裁判培训')
    await chooseOption(page, formItem(form, '部门负责人').locator('.el-select'), '陈老师')
    // Every change asks for the path; the delay below is meant for the five days' request, so the
    // request of the last change must be in before it is armed.
    await nextRequest(suite.room, 'GET', DETAIL, filled, (request) => [valuesOf(request).deptLeader ?? []].flat().length > 0)

    // Five days is asked first but answered last: the path of two days stays.
    const days = formItem(form, '请假天数')
    delayNext(DETAIL, 1500)
    let mark = logMark(suite.room)
    await setNumber(days, 5)
    const slow = await nextRequest(suite.room, 'GET', DETAIL, mark)
    assert.equal(valuesOf(slow).days, 5)
    const slowReply = page.waitForResponse((response) => response.url().includes(DETAIL) && response.url().includes(encodeURIComponent('"days":5')))
    mark = slow.seq
    await setNumber(days, 2)
    const fast = await nextRequest(suite.room, 'GET', DETAIL, mark)
    assert.equal(valuesOf(fast).days, 2)
    await slowReply
    await settledFrames(page)
    assert.equal(await timelineNode(page, 'Activity_leave_head').count(), 0)

    // Four days: the dean joins the path.
    await setNumber(days, 4)
    await timelineNode(page, 'Activity_leave_head').waitFor({ timeout: PAGE_WAIT_MS })

    mark = logMark(suite.room)
    await form.locator('[data-action="start"]').click()
    await toast(page, '请选择部门负责人审批的候选人')
    assert.deepEqual(requestsTo(suite.room, 'POST', '/bpm/process-instance/create', mark), [])

    await addUser(page, 'Activity_leave_dept', '陈老师')
    // A new path that still holds the node keeps the choice.
    mark = logMark(suite.room)
    await setNumber(days, 5)
    await nextRequest(suite.room, 'GET', DETAIL, mark)
    await timelineNode(page, 'Activity_leave_dept').locator('[data-chosen-user]', { hasText: '陈老师' }).waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'bpm-process-definition-detail')

    // A refused start is not reported as started: the form stays, ready to send again.
    failNext(suite.room, 'POST', '/bpm/process-instance/create', { code: 400, msg: '流程引擎繁忙' })
    await form.locator('[data-action="start"]').click()
    await notification(page, '流程引擎繁忙')
    await form.locator('[data-action="start"]:not(.is-disabled)').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await page.locator('.el-message', { hasText: '发起流程成功' }).count(), 0)

    delayNextPost('/bpm/process-instance/create', 1000)
    mark = logMark(suite.room)
    await form.locator('[data-action="start"]').dblclick()
    const created = await nextRequest(suite.room, 'POST', '/bpm/process-instance/create', mark)
    assert.equal(created.body.processDefinitionId, (await definitionOf('teacher_leave')).id)
    assert.deepEqual(created.body.startUserSelectAssignees, { Activity_leave_dept: [2] })
    assert.equal(created.body.variables.days, 5)
    assert.equal(created.body.variables.reason, '参加省技能大赛裁判培训')
    await toast(page, '发起流程成功')
    await page.waitForURL(/\/bpm\/process-instance\/my/, { timeout: PAGE_WAIT_MS })
    assert.equal(requestsTo(suite.room, 'POST', '/bpm/process-instance/create', mark).length, 1)
    await waitForList(page, [])
    await rowWith(page, '教师请假审批').first().waitFor({ timeout: PAGE_WAIT_MS })
    await rowWith(page, '陈老师 (部门负责人审批) 审批中').first().waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'bpm-process-instance-my')

    // Starting again from an ended instance fills the form with its values.
    await rowWith(page, '机房设备报修').first().locator('[data-action="restart"]').click()
    await page.waitForURL(/\/bpm\/process-instance\/create\?processInstanceId=/, { timeout: PAGE_WAIT_MS })
    const again = page.locator('.process-definition-detail')
    await again.locator('.process-definition-detail__title', { hasText: '流程：机房设备报修' }).waitFor({ timeout: PAGE_WAIT_MS })
    await page.waitForFunction(
      () => [...document.querySelectorAll('.process-definition-detail input')].some((input) => input.value === '实训楼 305'),
      undefined,
      { timeout: PAGE_WAIT_MS },
    )
  } finally {
    await close()
  }
})

test('a stored form carrying function texts renders as data: none of them runs', async () => {
  const marker = '__kestrovaStartFormRan'
  const fn = `$FN:function(){window.${marker}=true}`
  const { page, close } = await openTab('/bpm/process-instance/create', {
    beforeGoto: (page) =>
      page.route('**/admin-api/bpm/process-definition/list?**', async (route) => {
        const response = await route.fetch()
        const envelope = await response.json()
        for (const definition of envelope.data) {
          if (definition.key !== 'course_change') continue
          definition.formFields = definition.formFields.map((text) => {
            const rule = JSON.parse(text)
            return JSON.stringify({ ...rule, update: fn, on: { change: fn, focus: fn }, validate: [{ validator: fn }] })
          })
          definition.formConf = JSON.stringify({ ...JSON.parse(definition.formConf), mounted: fn, onSubmit: fn })
        }
        await route.fulfill({ response, json: envelope })
      }),
  })
  try {
    await page.locator('[data-definition-card="course_change"]').click()
    const form = page.locator('.process-definition-detail')
    const course = formItem(form, '课程名称').locator('input')
    await course.waitFor({ timeout: PAGE_WAIT_MS })
    await course.fill('网络设备配置与管理')
    await course.press('Tab')
    await settledFrames(page)
    assert.equal(await page.evaluate((name) => window[name], marker), undefined)
  } finally {
    await close()
  }
})

/** Types a date-time into an Element Plus picker of the form item labelled `label`. */
async function typeDateTime(scope, label, text) {
  const input = formItem(scope, label).locator('input')
  await input.click()
  await input.fill(text)
  await input.press('Enter')
}

test('the leave example: 36 hours ask the path of one day, the leader is picked, the request starts and its detail shows in the instance page', async () => {
  // The start page's card of a business form opens that form's own page.
  const { page, close } = await openTab('/bpm/process-instance/create')
  try {
    await page.locator('[data-definition-card="oa_leave"]').click()
    await page.waitForURL(/\/bpm\/oa\/leave\/create/, { timeout: PAGE_WAIT_MS })
    const form = page.locator('.leave-create')
    await timelineNode(page, 'Activity_oa_leader').waitFor({ timeout: PAGE_WAIT_MS })

    await chooseOption(page, formItem(form, '请假类型').locator('.el-select'), '事假')
    await typeDateTime(form, '开始时间', '2026-03-02 08:00:00')
    let mark = logMark(suite.room)
    await typeDateTime(form, '结束时间', '2026-03-03 20:00:00')
    const asked = await nextRequest(suite.room, 'GET', DETAIL, mark)
    assert.deepEqual(valuesOf(asked), { day: 1 })
    await form.locator('textarea').fill('带学生参加市职业院校技能大赛')

    mark = logMark(suite.room)
    await form.locator('[data-action="submit"]').click()
    await toast(page, '请选择领导审批的审批人')
    assert.deepEqual(requestsTo(suite.room, 'POST', '/bpm/oa/leave/create', mark), [])

    await addUser(page, 'Activity_oa_leader', '陈老师')
    await shoot(page, 'bpm-oa-leave-create')
    mark = logMark(suite.room)
    await form.locator('[data-action="submit"]').dblclick()
    const created = await nextRequest(suite.room, 'POST', '/bpm/oa/leave/create', mark)
    assert.deepEqual(created.body.startUserSelectAssignees, { Activity_oa_leader: [2] })
    assert.equal(created.body.endTime - created.body.startTime, 36 * 3_600_000)
    await toast(page, '发起成功')
    await page.waitForURL(/\/bpm\/oa\/leave(\?|$)/, { timeout: PAGE_WAIT_MS })
    assert.equal(requestsTo(suite.room, 'POST', '/bpm/oa/leave/create', mark).length, 1)
    const row = rowWith(page, '带学生参加市职业院校技能大赛').first()
    await row.waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'bpm-oa-leave')

    await row.locator('[data-action="detail"]').click()
    await page.waitForURL(/\/bpm\/oa\/leave\/detail\?id=/, { timeout: PAGE_WAIT_MS })
    const detail = page.locator('.leave-detail')
    await detail.getByText('2026-03-02').waitFor({ timeout: PAGE_WAIT_MS })
    await detail.getByText('带学生参加市职业院校技能大赛').waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'bpm-oa-leave-detail')

    await page.goBack()
    await list(page).locator('[data-action="leave-create"]').click()
    await page.waitForURL(/\/bpm\/oa\/leave\/create/, { timeout: PAGE_WAIT_MS })
    await page.goBack()
    await rowWith(page, '带学生参加市职业院校技能大赛').first().locator('[data-action="progress"]').click()
    await page.waitForURL(/\/bpm\/process-instance\/detail\?id=/, { timeout: PAGE_WAIT_MS })
    // The instance page shows the leave's own view for the business key.
    await page.locator('.leave-detail').getByText('带学生参加市职业院校技能大赛').waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await close()
  }
})

test('the report has a filter per form field, sends them as JSON text and shows a column per field', async () => {
  const definition = await definitionOf('teacher_leave')
  const path = `/bpm/process-instance/report?processDefinitionId=${definition.id}&processDefinitionKey=teacher_leave`
  const mark = logMark(suite.room)
  const { page, close } = await openTab(path)
  try {
    const first = await nextRequest(suite.room, 'GET', '/bpm/process-instance/manager-page', mark)
    assert.equal(first.query.get('processDefinitionKey'), 'teacher_leave')
    await waitForList(page, [])
    const reason = list(page).locator('[data-filter="formFieldsParams.reason"] input')
    assert.equal(await reason.getAttribute('placeholder'), '请输入请假原因')
    assert.equal(await list(page).locator('[data-filter="formFieldsParams.days"] input').isDisabled(), true)
    for (const title of ['请假类型', '请假原因', '请假天数']) {
      await list(page).locator('.el-table__header th', { hasText: title }).first().waitFor({ timeout: PAGE_WAIT_MS })
    }
    await reason.fill('培训')
    const searchMark = logMark(suite.room)
    await list(page).locator('[data-action="search"]').click()
    const searched = await nextRequest(suite.room, 'GET', '/bpm/process-instance/manager-page', searchMark)
    assert.deepEqual(JSON.parse(searched.query.get('formFieldsParams')), { reason: '培训' })
    await waitForList(page, [])
    await shoot(page, 'bpm-process-instance-report')
  } finally {
    await close()
  }
})

/** Starts a course change as the administrator through the API; resolves with the instance id. */
async function startCourseChange(course) {
  const token = await adminToken(suite.room)
  const definition = await definitionOf('course_change')
  return consoleCall(suite.room, 'POST', '/bpm/process-instance/create', {
    token,
    body: { processDefinitionId: definition.id, variables: { course, fromDate: '2026-03-10', toDate: '2026-03-12', note: '' } },
  })
}

/** The table row whose cell reads exactly `text`. */
function rowWithCell(page, text) {
  return page.locator('.crud-list .el-table__body tr').filter({ has: page.locator('td .cell', { hasText: new RegExp(`^\\s*${text}\\s*$`) }) })
}

/** Cancels the instance `id` from its row: a blank reason is refused first. */
async function cancelFromRow(page, row, endpoint) {
  await row.first().locator('[data-action="cancel"]').click()
  const box = page.locator('.el-message-box').last()
  await box.waitFor({ timeout: PAGE_WAIT_MS })
  assert.equal((await box.locator('.el-message-box__title').textContent()).trim(), '取消流程')
  await box.locator('.el-message-box__btns button', { hasText: '确定' }).click()
  await box.locator('.el-message-box__errormsg', { hasText: '取消原因不能为空' }).waitFor({ timeout: PAGE_WAIT_MS })
  await box.locator('input').fill('课程已另行安排')
  const mark = logMark(suite.room)
  await box.locator('.el-message-box__btns button', { hasText: '确定' }).click()
  const cancelled = await nextRequest(suite.room, 'DELETE', endpoint, mark)
  await toast(page, '取消成功')
  await nextRequest(suite.room, 'GET', '/bpm/process-instance/' + (endpoint.endsWith('admin') ? 'manager-page' : 'my-page'), cancelled.seq)
  return cancelled
}

test('a running instance is cancelled from my processes as its starter and from all instances as an administrator', async () => {
  const mine = await startCourseChange('Linux 系统管理')
  const other = await startCourseChange('数据库原理')
  let opened = await openTab('/bpm/process-instance/my')
  try {
    await waitForList(opened.page, [])
    const cancelled = await cancelFromRow(opened.page, rowWith(opened.page, 'Linux 系统管理'), '/bpm/process-instance/cancel-by-start-user')
    assert.deepEqual(cancelled.body, { id: mine, reason: '课程已另行安排' })
  } finally {
    await opened.close()
  }
  opened = await openTab('/bpm/manager/process-instance')
  try {
    await waitForList(opened.page, [])
    await shoot(opened.page, 'bpm-process-instance-manager')
    const cancelled = await cancelFromRow(opened.page, rowWithCell(opened.page, String(other)), '/bpm/process-instance/cancel-by-admin')
    assert.deepEqual(cancelled.body, { id: other, reason: '课程已另行安排' })
  } finally {
    await opened.close()
  }
})

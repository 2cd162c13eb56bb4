// The task wizard against the exam room: the parameters step of T101 loads before it shows, sends
// nothing on opening, stores what the teacher typed last, shows a failed save; and what a teacher
// saves there is what a student entering T101 meets (proctor password, footer buttons, the drive
// and folder of the answer files).

import assert from 'node:assert/strict'
import { describe, test } from 'node:test'

import { useExamRoomSuite } from '../support/examRoomSuite.mjs'
import { examStorage, openExamPage, signInWithPaper, waitOrExplain } from '../examPage/support/seedExam.mjs'

import { adminToken, CONSOLE_ADMIN, CONSOLE_TEACHER, consoleCall, openConsoleRoute, PAGE_WAIT_MS, waitWithConsole } from './support/consoleSession.mjs'
import {
  chooseOption,
  confirmBox,
  failNext,
  logMark,
  nextRequest,
  requestsTo,
  rowWith,
  toast,
  waitForList,
} from './support/listPage.mjs'
import { shoot } from './support/pageShots.mjs'

// The student's exam page needs the local agent and judge on their usual ports.
const suite = useExamRoomSuite()

const TASK = { taskId: 'T101', taskName: '计算机应用基础期末考试' }
const OLD_PASSWORD = '8888'
const NEW_PASSWORD = 'Qm-2468'
const ALL_INSTALLED = ['Dev-C++:True', 'WPS:True', 'Navicat:True', 'Edge:True', 'Photoshop:True']

async function storedParams() {
  return consoleCall(suite.room, 'GET', '/exam/param/getInfo', { token: await adminToken(suite.room), query: { taskId: TASK.taskId } })
}

/** Waits until the room holds parameters that pass `check`. */
async function until(check, what) {
  const deadline = Date.now() + PAGE_WAIT_MS
  for (;;) {
    const params = await storedParams()
    if (check(params)) return params
    if (Date.now() > deadline) throw new Error(`the room never stored ${what}: ${JSON.stringify({ ...params, examPassword: '…' })}`)
    await new Promise((resolve) => setImmediate(resolve))
  }
}

/** The teacher's task list with T101's wizard open at `step`, once the step's first `load` was asked. */
async function openStep(step, load, account = CONSOLE_TEACHER) {
  const opened = await openConsoleRoute(suite, '/task/exam', { account })
  const { page, lines } = opened
  await waitForList(page, lines)
  const mark = logMark(suite.room)
  await rowWith(page, TASK.taskName).locator('[data-action="edit"]').click()
  const wizard = page.locator('.task-wizard')
  await waitWithConsole(wizard.waitFor({ timeout: PAGE_WAIT_MS }), lines)
  // The wizard opens at the first step; the others are clicked.
  if (step !== '试卷方案') await wizard.locator(`[data-step="${step}"]`).click()
  await nextRequest(suite.room, 'GET', load, mark)
  return { ...opened, wizard, mark }
}

/** T101's wizard at "参数设置", once its parameters are shown. */
async function openParamStep() {
  const opened = await openStep('参数设置', '/exam/param/getInfo')
  await waitWithConsole(opened.wizard.locator('[data-param="usb"]').waitFor({ timeout: PAGE_WAIT_MS }), opened.lines)
  return opened
}

function field(wizard, name) {
  return wizard.locator(`[data-param="${name}"]`)
}

describe('steps of the task wizard', () => {
  test('schemes, papers and sessions of T101; 考场设置 opens only on the check\'s "200"', async () => {
    const before = await storedParams()
    const opened = await openConsoleRoute(suite, '/task/exam', { account: CONSOLE_TEACHER })
    const { context, page, lines } = opened
    try {
      await waitForList(page, lines)
      await rowWith(page, TASK.taskName).locator('[data-action="edit"]').click()
      const wizard = page.locator('.task-wizard')
      await waitWithConsole(wizard.locator('.scheme-step .el-table__body tr').first().waitFor({ timeout: PAGE_WAIT_MS }), lines)
      await shoot(page, 'task-wizard-schemes')

      await wizard.locator('[data-step="试卷管理"]').click()
      await waitWithConsole(wizard.locator('.paper-step .el-table__body tr', { hasText: 'P201' }).waitFor({ timeout: PAGE_WAIT_MS }), lines)
      await shoot(page, 'task-wizard-papers')

      // Sessions switched off in the parameters: the check answers with its reason and the wizard stays.
      await consoleCall(suite.room, 'PUT', '/exam/param', { token: await adminToken(suite.room), body: { ...before, isSession: '1' } })
      await wizard.locator('[data-step="考场设置"]').click()
      assert.match(await toast(page, '考场设置'), /请先在参数设置中启用考场设置/)
      assert.equal(await wizard.locator('.paper-step').count(), 1)

      await consoleCall(suite.room, 'PUT', '/exam/param', { token: await adminToken(suite.room), body: before })
      await wizard.locator('[data-step="考场设置"]').click()
      await waitWithConsole(wizard.locator('.session-step .el-table__body tr').first().waitFor({ timeout: PAGE_WAIT_MS }), lines)
      await shoot(page, 'task-wizard-sessions')
    } finally {
      await context.close()
      await consoleCall(suite.room, 'PUT', '/exam/param', { token: await adminToken(suite.room), body: before })
    }
  })
})

/** Picks `label` in the select of form field `field` inside `dialog`. */
async function pick(page, dialog, field, label) {
  await chooseOption(page, dialog.locator(`[data-field="${field}"] .el-select`), label)
}

const COUNT = '/exam/task/getQuestionCount'

describe('schemes step of the task wizard', () => {
  test('简单 counts; a late count is dropped; both save warnings; the checked points are sent joined by ","', async () => {
    const { context, page, lines, wizard } = await openStep('试卷方案', '/exam/scheme/list')
    let schemeId
    try {
      await waitWithConsole(wizard.locator('.scheme-step .el-table__body tr').first().waitFor({ timeout: PAGE_WAIT_MS }), lines)
      await wizard.locator('.scheme-step [data-action="create"]').click()
      const dialog = page.locator('.el-dialog', { hasText: '添加试卷方案' })
      await waitWithConsole(dialog.getByText('硬件组成').waitFor({ timeout: PAGE_WAIT_MS }), lines)
      const available = dialog.locator('[data-field="available"] .el-tag')

      await pick(page, dialog, 'spName', '单选题')
      let mark = logMark(suite.room)
      await pick(page, dialog, 'quLevel', '简单')
      const easy = await nextRequest(suite.room, 'POST', COUNT, mark)
      assert.deepEqual(easy.body, { taskSpecialty: '计算机应用', pointIds: [], spName: '单选题', quLevel: 0, keyword: [] })
      await waitWithConsole(page.waitForFunction(() => document.querySelector('[data-field="available"] .el-tag')?.textContent?.trim() === '2'), lines)

      // The count for 一般 answers after the one for 全部: the newer answer stays.
      suite.room.server.faults.add({ path: `/admin-api${COUNT}`, method: 'POST', times: 1, action: { kind: 'delay', ms: 800 } })
      const late = page.waitForResponse((response) => response.url().endsWith(COUNT) && response.request().postDataJSON().quLevel === 1)
      await pick(page, dialog, 'quLevel', '一般')
      await pick(page, dialog, 'quLevel', '全部')
      await late
      await dialog.locator('[data-field="quNumbers"] input').fill('4')
      await dialog.locator('[data-field="quScores"] input').fill('2')
      await dialog.locator('[data-field="subtotalScore"]').getByText('8').waitFor({ timeout: PAGE_WAIT_MS })
      assert.equal((await available.textContent()).trim(), '3')

      mark = logMark(suite.room)
      await dialog.locator('[data-action="save"]').click()
      await toast(page, '试题数量不能超过可用题目数量')
      await pick(page, dialog, 'quLevel', '困难')
      await nextRequest(suite.room, 'POST', COUNT, mark)
      await waitWithConsole(page.waitForFunction(() => document.querySelector('[data-field="available"] .el-tag')?.textContent?.trim() === '0'), lines)
      await dialog.locator('[data-field="quNumbers"] input').fill('0')
      await dialog.locator('[data-field="quScores"] input').press('Tab')
      await dialog.locator('[data-action="save"]').click()
      await toast(page, '当前条件下没有可用的试题，请调整条件后再试')
      assert.deepEqual(requestsTo(suite.room, 'POST', '/exam/scheme', mark), [])

      // Each change asks for its count: wait for each before the next, so that a late one is not taken for the next.
      mark = logMark(suite.room)
      await pick(page, dialog, 'quLevel', '全部')
      await nextRequest(suite.room, 'POST', COUNT, mark)
      mark = logMark(suite.room)
      await dialog.locator('.el-tree-node__content', { hasText: '硬件组成' }).locator('.el-checkbox').click()
      assert.deepEqual((await nextRequest(suite.room, 'POST', COUNT, mark)).body.pointIds, [3])
      mark = logMark(suite.room)
      await dialog.locator('.el-tree-node__content', { hasText: '程序设计' }).locator('.el-checkbox').click()
      const pointed = await nextRequest(suite.room, 'POST', COUNT, mark)
      assert.deepEqual(pointed.body.pointIds, [3, 7, 8], 'a checked knowledge point brings its children')
      await waitWithConsole(page.waitForFunction(() => document.querySelector('[data-field="available"] .el-tag')?.textContent?.trim() === '1'), lines)
      await dialog.locator('[data-field="quNumbers"] input').fill('1')
      await dialog.locator('[data-field="quScores"] input').press('Tab')
      mark = logMark(suite.room)
      await dialog.locator('[data-action="save"]').click()
      const saved = await nextRequest(suite.room, 'POST', '/exam/scheme', mark)
      assert.deepEqual([saved.body.pointNames, saved.body.spName, saved.body.quLevel, saved.body.keywords], ['3,7,8', '单选题', 3, ''])
      await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
      const schemes = await consoleCall(suite.room, 'GET', '/exam/scheme/list', { token: await adminToken(suite.room), query: { taskId: TASK.taskId } })
      schemeId = schemes.find((scheme) => scheme.pointNames === '3,7,8')?.schemeId
      assert.ok(schemeId, 'the scheme is stored')
    } finally {
      await context.close()
      if (schemeId) await consoleCall(suite.room, 'DELETE', `/exam/scheme/${schemeId}`, { token: await adminToken(suite.room) })
    }
  })
})

// A paper whose types come out of order, with a heading from its scheme and content that tries to run script.
const PAPER_DETAIL = {
  examQuestionList: [
    { quId: 'q1', subjectName: '文字', content: '<p>在文档中插入页眉</p>', answerList: [] },
    {
      quId: 'q2',
      subjectName: '选择题',
      content: '<p>CPU 是</p><img src="missing.png" onerror="window.__pwned = true">',
      answerList: [
        { answerId: 'b', content: '存储器', isRight: '1', sort: 2 },
        { answerId: 'a', content: '中央处理器', isRight: '0', sort: 1 },
      ],
    },
  ],
  educationPaperSchemeList: [{ spName: '选择题', quScores: 2, subtotalScore: 10 }],
}

describe('papers step of the task wizard', () => {
  test('试卷数目 refuses 0, 01 and 2.5; the paper view groups, heads and sanitises; AB卷 checks; 随机 sends no paper', async () => {
    const { context, page, lines, wizard } = await openStep('试卷管理', '/exam/paper/list')
    try {
      const step = wizard.locator('.paper-step')
      await waitWithConsole(step.locator('.el-table__body tr', { hasText: 'P201' }).waitFor({ timeout: PAGE_WAIT_MS }), lines)
      let mark = logMark(suite.room)
      await step.locator('[data-action="create"]').click()
      const add = page.locator('.el-dialog', { hasText: '添加试卷' })
      for (const num of ['0', '01', '2.5']) {
        await add.locator('input').fill(num)
        await add.locator('[data-action="save"]').click()
        await add.locator('.el-form-item__error', { hasText: '请输入正整数' }).waitFor({ timeout: PAGE_WAIT_MS })
      }
      assert.deepEqual(requestsTo(suite.room, 'GET', '/exam/paper/add', mark), [])
      await add.getByRole('button', { name: '取消' }).click()
      await add.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })

      suite.room.server.faults.add({
        path: '/admin-api/exam/qu/getPaper',
        method: 'GET',
        times: 1,
        action: { kind: 'status', status: 200, body: { code: 0, msg: '', data: PAPER_DETAIL } },
      })
      await step.locator('.el-table__body tr', { hasText: 'P201' }).locator('[data-action="view"]').click()
      const view = page.locator('.el-dialog', { hasText: '试卷ID：' })
      await waitWithConsole(view.locator('[data-group="文字"]').waitFor({ timeout: PAGE_WAIT_MS }), lines)
      assert.deepEqual(await view.locator('[data-group]').evaluateAll((groups) => groups.map((group) => group.dataset.group)), ['选择题', '文字'])
      assert.match(await view.locator('[data-group="选择题"]').textContent(), /选择题 （每小题 2\.0 分，共 10\.0 分） /)
      assert.match(await view.locator('[data-group="选择题"]').textContent(), /A\. 中央处理器[\s\S]*B\. 存储器/)
      await view.locator('[data-group="选择题"] img').waitFor({ state: 'attached', timeout: PAGE_WAIT_MS })
      assert.equal(await view.locator('[data-group="选择题"] img').getAttribute('onerror'), null)
      assert.equal(await page.evaluate(() => window.__pwned), undefined)
      await shoot(page, 'task-wizard-paper-view')
      await view.getByRole('button', { name: '取消' }).click()
      await view.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })

      await step.locator('[data-action="draw"]').click()
      const draw = page.locator('.el-dialog').filter({ has: page.locator('.el-dialog__header', { hasText: '试卷调整' }) })
      await draw.getByText('AB卷', { exact: true }).click()
      await pick(page, draw, 'paperA', 'P201')
      mark = logMark(suite.room)
      await draw.locator('[data-action="save"]').click()
      await toast(page, '请选择试卷A和试卷B')
      await pick(page, draw, 'paperB', 'P201')
      await draw.locator('[data-action="save"]').click()
      await toast(page, '试卷A和试卷B不能相同')
      assert.deepEqual(requestsTo(suite.room, 'POST', '/exam/paper/update', mark), [])

      await draw.getByText('随机', { exact: true }).click()
      await draw.locator('[data-action="save"]').click()
      const random = await nextRequest(suite.room, 'POST', '/exam/paper/update', mark)
      assert.deepEqual(random.body, { rollUp: 2, taskId: TASK.taskId })
      await toast(page, '保存成功')
    } finally {
      await context.close()
    }
  })
})

describe('sessions step of the task wizard', () => {
  test('a new batch is the local time and five drawn digits; times are sent as picked; an empty assignment sends nothing', async () => {
    const { context, page, lines, wizard } = await openStep('考场设置', '/exam/session/list')
    let created
    try {
      const step = wizard.locator('.session-step')
      await waitWithConsole(step.locator('.el-table__body tr').first().waitFor({ timeout: PAGE_WAIT_MS }), lines)
      await page.clock.setFixedTime(new Date(2024, 2, 5, 14, 7, 9))
      await page.evaluate(() => {
        Math.random = () => 0.00042
      })
      await step.locator('[data-action="create"]').click()
      const dialog = page.locator('.el-dialog', { hasText: '添加考场设置' })
      const batch = dialog.locator('[data-field="batch"] input')
      await batch.waitFor({ timeout: PAGE_WAIT_MS })
      assert.equal(await batch.inputValue(), '2024030514070900042')

      await dialog.locator('[data-field="startTime"] input').fill('2024-03-05 08:00:00')
      await dialog.locator('[data-field="startTime"] input').press('Enter')
      await dialog.locator('[data-field="endTime"] input').fill('2024-03-05 07:00:00')
      await dialog.locator('[data-field="endTime"] input').press('Enter')
      await dialog.locator('[data-field="allowEntry"] input').fill('abc')
      await dialog.locator('[data-field="endAllowEntry"] input').fill('-5')
      await dialog.locator('[data-field="allowSubmission"] input').fill('20')
      await dialog.getByText('是', { exact: true }).click()
      let mark = logMark(suite.room)
      await dialog.locator('[data-action="save"]').click()
      await dialog.locator('.el-form-item__error', { hasText: '考试结束时间必须晚于开始时间' }).waitFor({ timeout: PAGE_WAIT_MS })
      assert.equal(await dialog.locator('.el-form-item__error', { hasText: '请输入不小于 0 的整数分钟' }).count(), 2)
      assert.deepEqual(requestsTo(suite.room, 'POST', '/exam/session', mark), [])

      await dialog.locator('[data-field="endTime"] input').fill('2024-03-05 10:00:00')
      await dialog.locator('[data-field="endTime"] input').press('Enter')
      await dialog.locator('[data-field="allowEntry"] input').fill('15')
      await dialog.locator('[data-field="endAllowEntry"] input').fill('30')
      await dialog.locator('[data-action="save"]').click()
      created = (await nextRequest(suite.room, 'POST', '/exam/session', mark)).body
      assert.deepEqual(
        [created.batch, created.startTime, created.endTime, created.allowEntry, created.endAllowEntry, created.allowSubmission],
        ['2024030514070900042', '2024-03-05 08:00:00', '2024-03-05 10:00:00', '15', '30', '20'],
      )
      await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })

      // The sample session already has T101's paper: moved back to the left, nothing is left to save.
      const row = step.locator('.el-table__body tr', { hasText: '2024030514070900042' })
      await waitWithConsole(row.waitFor({ timeout: PAGE_WAIT_MS }), lines)
      await step.locator('.el-table__body tr').first().locator('.el-checkbox').click()
      mark = logMark(suite.room)
      await step.locator('[data-action="assign"]').click()
      const assign = page.locator('.el-dialog', { hasText: '场次ID：' })
      await nextRequest(suite.room, 'POST', '/exam/paper/getPaperByTaskIdByType', mark)
      const given = assign.locator('.el-transfer-panel').nth(1)
      await waitWithConsole(given.getByText('P201').waitFor({ timeout: PAGE_WAIT_MS }), lines)
      await given.getByText('P201').click()
      await assign.locator('.el-transfer__buttons button').first().click()
      await assign.locator('[data-action="save"]').click()
      await toast(page, '请至少选择一个试卷')
      assert.deepEqual(requestsTo(suite.room, 'POST', '/exam/session/set', mark), [])
    } finally {
      await context.close()
      if (created) {
        const token = await adminToken(suite.room)
        const sessions = await consoleCall(suite.room, 'GET', '/exam/session/list', { token, query: { taskId: TASK.taskId } })
        const mine = sessions.find((session) => session.batch === created.batch)
        if (mine) await consoleCall(suite.room, 'DELETE', `/exam/session/${mine.sessionId}`, { token })
      }
    }
  })
})

describe('parameters step of the task wizard', () => {
  test('opening sends nothing; typed text is stored as typed last; a failed save is shown and reloaded', async () => {
    const before = await storedParams()
    const { context, page, lines, wizard, mark } = await openParamStep()
    try {
      assert.deepEqual(requestsTo(suite.room, 'PUT', '/exam/param', mark), [])
      assert.equal(await field(wizard, 'examPassword').locator('input').getAttribute('type'), 'password')
      await shoot(page, 'task-wizard-params')

      await wizard.getByRole('tab', { name: '试卷答题文件' }).click()
      // Saves never overlap: the first one is slow, the keystrokes behind it are sent as one form.
      suite.room.server.faults.add({ path: '/admin-api/exam/param', method: 'PUT', times: 1, action: { kind: 'delay', ms: 500 } })
      const directory = field(wizard, 'directory').locator('input')
      await directory.fill('')
      await directory.pressSequentially('abcd')
      await until((params) => params.directory === 'abcd', 'the directory "abcd"')
      await shoot(page, 'task-wizard-files')

      failNext(suite.room, 'PUT', '/exam/param', { code: 400, msg: '考试目录名称只能是一个文件夹名' })
      await directory.pressSequentially('e')
      assert.match(await toast(page, '参数保存失败'), /考试目录名称只能是一个文件夹名/)
      await waitWithConsole(
        page.waitForFunction(() => document.querySelector('[data-param="directory"] input')?.value === 'abcd', null, { timeout: PAGE_WAIT_MS }),
        lines,
      )
    } finally {
      await context.close()
      await consoleCall(suite.room, 'PUT', '/exam/param', { token: await adminToken(suite.room), body: before })
    }
  })

  test('否 hides the proctor password and stores none', async () => {
    const before = await storedParams()
    const { context, wizard } = await openParamStep()
    try {
      await field(wizard, 'isExamPassword').locator('.el-switch').click()
      await until((params) => params.isExamPassword === '1' && params.examPassword === '', 'the password check off')
      assert.equal(await field(wizard, 'examPassword').count(), 0)
    } finally {
      await context.close()
      await consoleCall(suite.room, 'PUT', '/exam/param', { token: await adminToken(suite.room), body: before })
    }
  })
})

const PERSONS = '/exam/person/getList'
const STUDENTS = '/exam/person/getSessionStuBySearch'

/** T101's wizard at "人员设置", once its candidates are shown. */
async function openPersonStep(account) {
  const opened = await openStep('人员设置', PERSONS, account)
  const step = opened.wizard.locator('.person-step')
  await waitWithConsole(step.locator('.el-table__body tr', { hasText: '2024001' }).waitFor({ timeout: PAGE_WAIT_MS }), opened.lines)
  return { ...opened, step }
}

// Both dialogs are titled "人员分配": the picker has the student filters, the other the sessions.
const pickerOf = (page) => page.locator('.el-dialog', { hasText: '学生名称' })
const sessionDialogOf = (page) => page.locator('.el-dialog', { hasText: '试卷任务列表' })

function queryOf(request) {
  return Object.fromEntries(request.query.entries())
}

describe('candidates step of the task wizard', () => {
  test('批量删除 asks first and sends one body; 添加学生 picks students of type "2" without a session; the export is "用户数据.xls"', async () => {
    // The picker's export is the user export: the administrator has its right, a teacher need not.
    const { context, page, lines, step } = await openPersonStep(CONSOLE_ADMIN)
    try {
      assert.equal(await step.locator('[data-action="assign-sessions"]').count(), 1, 'T101 may have sessions')
      const remove = step.locator('[data-action="delete-batch"]')
      assert.equal(await remove.isDisabled(), true, 'nothing selected')
      await step.locator('.el-table__body tr', { hasText: '2024003' }).locator('.el-checkbox').click()
      let mark = logMark(suite.room)
      await remove.click()
      let box = await confirmBox(page)
      assert.equal(box.text, '是否删除所选中数据？')
      await box.press('确定')
      const removed = await nextRequest(suite.room, 'DELETE', '/exam/person/removeTaskStu', mark)
      assert.deepEqual(removed.body, { studentIds: [103], taskId: TASK.taskId })
      await toast(page, '删除成功')
      await nextRequest(suite.room, 'GET', PERSONS, removed.seq)
      await step.locator('.el-table__body tr', { hasText: '2024003' }).waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
      assert.equal(requestsTo(suite.room, 'DELETE', '/exam/person/removeTaskStu', mark).length, 1)

      mark = logMark(suite.room)
      await step.locator('[data-action="add-students"]').click()
      const picker = pickerOf(page)
      const opening = await nextRequest(suite.room, 'GET', STUDENTS, mark)
      assert.deepEqual(
        [opening.query.get('userType'), opening.query.get('sessionId'), opening.query.get('taskId'), opening.query.get('pageNo'), opening.query.get('pageSize')],
        ['2', '', TASK.taskId, '1', '10'],
      )
      await waitWithConsole(picker.locator('.el-table__body tr', { hasText: '2024001' }).waitFor({ timeout: PAGE_WAIT_MS }), lines)
      await shoot(page, 'task-wizard-student-picker')
      await picker.locator('[data-action="confirm"]').click()
      await toast(page, '请先选择学生')

      mark = logMark(suite.room)
      await picker.locator('[data-filter="username"] input').fill('2024003')
      await picker.locator('[data-filter="username"] input').press('Enter')
      const searched = await nextRequest(suite.room, 'GET', STUDENTS, mark)
      assert.equal(queryOf(searched).username, '2024003')
      await picker.locator('.el-table__body tr', { hasText: '2024001' }).waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })

      const downloading = page.waitForEvent('download', { timeout: PAGE_WAIT_MS })
      mark = logMark(suite.room)
      await picker.locator('[data-action="export"]').click()
      box = await confirmBox(page)
      assert.equal(box.text, '是否确认导出数据项？')
      await box.press('确定')
      const exported = await nextRequest(suite.room, 'GET', '/system/user/export', mark)
      assert.deepEqual([exported.query.get('username'), exported.query.get('userType')], ['2024003', '2'])
      assert.equal((await downloading).suggestedFilename(), '用户数据.xls')

      await picker.locator('.el-table__body tr', { hasText: '2024003' }).locator('.el-checkbox').click()
      mark = logMark(suite.room)
      await picker.locator('[data-action="confirm"]').click()
      box = await confirmBox(page)
      assert.deepEqual([box.title, box.text], ['确认分配', '已选中 1 个学生，是否确认分配？'])
      await box.press('确认')
      const assigned = await nextRequest(suite.room, 'POST', '/exam/person/setSessionStu', mark)
      assert.deepEqual(assigned.body, { studentIds: [103], sessionId: '', taskId: TASK.taskId, batch: '' })
      await toast(page, '成功分配 1 个学生')
      await picker.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
      await waitWithConsole(step.locator('.el-table__body tr', { hasText: '2024003' }).waitFor({ timeout: PAGE_WAIT_MS }), lines)
    } finally {
      await context.close()
    }
  })

  test('分配场次: 请先选择左侧任务！ first; three students given the clicked session, which is chosen again; 删除 sends its body; hidden when the check fails', async () => {
    const before = await storedParams()
    const { context, page, lines, step } = await openPersonStep()
    try {
      let mark = logMark(suite.room)
      await step.locator('[data-action="assign-sessions"]').click()
      const dialog = sessionDialogOf(page)
      const listed = await nextRequest(suite.room, 'GET', '/exam/session/list', mark)
      assert.equal(listed.query.get('status'), '0')
      const sessionRow = dialog.locator('.session-person-dialog__sessions .el-table__body tr').first()
      await waitWithConsole(sessionRow.waitFor({ timeout: PAGE_WAIT_MS }), lines)
      await dialog.locator('[data-action="assign-students"]').click()
      await toast(page, '请先选择左侧任务！')
      assert.equal(await pickerOf(page).count(), 0)

      const [session] = await consoleCall(suite.room, 'GET', '/exam/session/list', { token: await adminToken(suite.room), query: { taskId: TASK.taskId, status: '0' } })
      mark = logMark(suite.room)
      await sessionRow.click()
      const chosen = await nextRequest(suite.room, 'GET', '/exam/person/getSessionStu', mark)
      assert.deepEqual([chosen.query.get('sessionId'), chosen.query.get('status')], [String(session.sessionId), '0'])
      await waitWithConsole(dialog.getByText('暂无分配人员').waitFor({ timeout: PAGE_WAIT_MS }), lines)

      mark = logMark(suite.room)
      await dialog.locator('[data-action="assign-students"]').click()
      const picker = pickerOf(page)
      const opening = await nextRequest(suite.room, 'GET', STUDENTS, mark)
      assert.equal(opening.query.get('sessionId'), String(session.sessionId))
      await waitWithConsole(picker.locator('.el-table__body tr', { hasText: '2024003' }).waitFor({ timeout: PAGE_WAIT_MS }), lines)
      await picker.locator('.el-table__header .el-checkbox').click()
      mark = logMark(suite.room)
      await picker.locator('[data-action="confirm"]').click()
      const box = await confirmBox(page)
      assert.equal(box.text, '已选中 3 个学生，是否确认分配？')
      await box.press('确认')
      const assigned = await nextRequest(suite.room, 'POST', '/exam/person/setSessionStu', mark)
      assert.deepEqual(assigned.body, { studentIds: [101, 102, 103], sessionId: session.sessionId, taskId: TASK.taskId, batch: session.batch })
      assert.equal(requestsTo(suite.room, 'POST', '/exam/person/setSessionStu', mark).length, 1)
      await toast(page, '成功分配 3 个学生')
      // The sessions are listed again and the session chosen again: its list shows the new students.
      const again = await nextRequest(suite.room, 'GET', '/exam/session/list', assigned.seq)
      await nextRequest(suite.room, 'GET', '/exam/person/getSessionStu', again.seq)
      const students = dialog.locator('.session-person-dialog__students .el-table__body tr')
      await waitWithConsole(students.filter({ hasText: '2024003' }).waitFor({ timeout: PAGE_WAIT_MS }), lines)
      assert.equal(await students.count(), 3)
      await shoot(page, 'task-wizard-session-persons')

      mark = logMark(suite.room)
      await dialog.locator('[data-action="remove-students"]').click()
      await toast(page, '请至少选择一条数据')
      await students.filter({ hasText: '2024002' }).locator('.el-checkbox').click()
      await dialog.locator('[data-action="remove-students"]').click()
      const warning = await confirmBox(page)
      assert.deepEqual([warning.title, warning.text], ['警告', '确定要删除选中的人员吗？'])
      await warning.press('确定')
      const removed = await nextRequest(suite.room, 'DELETE', '/exam/person/removeSessionStu', mark)
      assert.deepEqual(removed.body, { studentIds: [102], sessionId: session.sessionId, batch: session.batch, taskId: TASK.taskId })
      assert.equal(requestsTo(suite.room, 'DELETE', '/exam/person/removeSessionStu', mark).length, 1)
      await toast(page, '删除成功')
      await students.filter({ hasText: '2024002' }).waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
      await nextRequest(suite.room, 'GET', PERSONS, removed.seq)
      await waitWithConsole(step.locator('.el-table__body tr', { hasText: session.batch }).first().waitFor({ timeout: PAGE_WAIT_MS }), lines)

      await dialog.locator('.console-dialog__close').click()
      await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
      await consoleCall(suite.room, 'PUT', '/exam/param', { token: await adminToken(suite.room), body: { ...before, isSession: '1' } })
      mark = logMark(suite.room)
      await step.locator('[data-action="search"]').click()
      await nextRequest(suite.room, 'GET', PERSONS, (await nextRequest(suite.room, 'GET', `/exam/param/check-can-enter-step4NoMsg/${TASK.taskId}`, mark)).seq)
      await step.locator('[data-action="assign-sessions"]').waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    } finally {
      await context.close()
      await consoleCall(suite.room, 'PUT', '/exam/param', { token: await adminToken(suite.room), body: before })
    }
  })
})

describe('a teacher sets up T101 and a student takes it', () => {
  test("the student meets the teacher's password, buttons and answer folder", async () => {
    const teacher = await openParamStep()
    try {
      const { wizard } = teacher
      await field(wizard, 'examPassword').locator('input').fill(NEW_PASSWORD)
      await field(wizard, 'isAnswer').locator('.el-switch').click()
      await field(wizard, 'isRepeat').locator('.el-switch').click()
      await wizard.getByRole('tab', { name: '试卷答题文件' }).click()
      await field(wizard, 'driver').getByText('E', { exact: true }).click()
      await field(wizard, 'directory').locator('input').fill('QIMO')
      await until(
        (params) =>
          params.examPassword === NEW_PASSWORD && params.isAnswer === '0' && params.isRepeat === '1' && params.driver === 'E' && params.directory === 'QIMO',
        "the teacher's parameters",
      )
      assert.equal(teacher.lines.some((line) => line.includes(NEW_PASSWORD)), false)
    } finally {
      await teacher.context.close()
    }

    const seeded = await signInWithPaper(suite.room)
    assert.equal(seeded.bundle.educationPaperParam.driver, 'E')
    suite.room.agent.setRunningApps(['explorer.exe'])
    suite.room.agent.checkEntries = ALL_INSTALLED
    const student = await openExamPage(suite.browser, suite.front, suite.room, examStorage(suite.room, seeded, { serverIP: '127.0.0.1' }), {
      address: '/examPaper/infoEnter?hostLabel=exam',
    })
    const { page, lines } = student
    try {
      await waitOrExplain(page.getByText('考生考试信息确认'), lines)
      await page.waitForFunction(() => document.querySelector('#app')?.__vue_app__ !== undefined)
      // The task list leaves the parameters in the window's exam store; a page opened directly does not.
      await page.evaluate((param) => {
        document.querySelector('#app').__vue_app__.config.globalProperties.$pinia._s.get('exam').setButtonEnable(param)
      }, seeded.bundle.educationPaperParam)
      await page.getByRole('button', { name: '信息确认' }).click()
      await waitOrExplain(page.getByText('考试注意事项'), lines)

      const box = page.locator('.el-message-box')
      await page.getByRole('button', { name: '开始考试' }).click()
      await waitOrExplain(page.getByText('请输入密码，开始考试'), lines)
      await box.locator('input').fill(OLD_PASSWORD)
      await box.getByRole('button', { name: '确定' }).click()
      await waitOrExplain(page.getByText('密码错误，请重新输入！'), lines)
      await box.locator('input').fill(NEW_PASSWORD)
      await box.getByRole('button', { name: '确定' }).click()
      await page.waitForURL(/\/examPaper(\?|$)/, { timeout: PAGE_WAIT_MS })

      await waitOrExplain(page.locator('[data-testid="submit"]:not([disabled])'), lines, 60_000)
      const root = await page.evaluate(() => localStorage.getItem('currentFilePath'))
      assert.match(root, /^E:\\QIMO\\2024001\\\d{6}$/)
      const word = seeded.bundle.examQuestionList.find((question) => question.subjectName === '文字')
      await page.locator(`[data-question-id="${word.quId}"]`).click()
      await waitOrExplain(page.getByRole('button', { name: '标准答案' }), lines)
      assert.equal(await page.getByRole('button', { name: '重答' }).count(), 0)
      await page.screenshot({ path: new URL('../../test-results/console/task-wizard-student.png', import.meta.url).pathname })
    } finally {
      await student.context.close()
    }
  })
})

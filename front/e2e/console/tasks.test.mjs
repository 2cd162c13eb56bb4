// The exam task lists against the exam room: the task dialog, the template library, batch delete,
// the practice list's status switches; and the question bank's specialty tree.

import assert from 'node:assert/strict'
import { describe, test } from 'node:test'

import { adminToken, CONSOLE_LIMITED, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from './support/consoleSession.mjs'
import {
  action,
  chooseOption,
  confirmBox,
  failNext,
  openOptions,
  logMark,
  nextRequest,
  requestsTo,
  rowWith,
  tableRows,
  toast,
  waitForList,
  waitForLoaded,
} from './support/listPage.mjs'
import { shoot } from './support/pageShots.mjs'

const suite = useConsoleSuite()
const LIST = '/exam/task/stulist'

const VARIANTS = [
  { route: '/task/exam', taskType: '1' },
  { route: '/task/collegeexam', taskType: '2' },
  { route: '/task/trans', taskType: '0' },
]

let tagCount = 0
function uniqueTag() {
  tagCount += 1
  return `${process.pid}${tagCount}`
}

async function openTasks(route, options) {
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, route, options)
  await nextRequest(suite.room, 'GET', LIST, mark)
  await waitForList(opened.page, opened.lines)
  return opened
}

/** Tasks made through the API for a test; resolves with their rows as the list shows them. */
async function makeTasks(taskType, names) {
  const token = await adminToken(suite.room)
  for (const taskName of names) {
    await consoleCall(suite.room, 'POST', '/exam/task', {
      token,
      body: { taskName, taskSpecialty: '计算机应用', taskType, isTemplate: '1', status: '0' },
    })
  }
  const page = await consoleCall(suite.room, 'GET', LIST, { token, query: { pageNo: 1, pageSize: 100, taskType } })
  return names.map((name) => page.list.find((row) => row.taskName === name))
}

async function searchName(page, lines, name) {
  await page.locator('.crud-list [data-filter="taskName"] input').fill(name)
  const mark = logMark(suite.room)
  await action(page, 'search').click()
  await nextRequest(suite.room, 'GET', LIST, mark)
  await waitForLoaded(page, lines)
}

const dialogOf = (page) => page.locator('.el-dialog', { hasText: '添加试卷任务' })

describe('task dialog', () => {
  for (const variant of VARIANTS) {
    test(`${variant.route}: the name is checked on blur, the task is sent with its type, the reply is the toast, the dialog opens empty again`, async () => {
      const { context, page } = await openTasks(variant.route)
      try {
        await action(page, 'create').click()
        const dialog = dialogOf(page)
        await dialog.waitFor({ timeout: PAGE_WAIT_MS })
        const name = dialog.locator('.el-form-item', { hasText: '任务名称' }).locator('input')
        await name.focus()
        await name.blur()
        await dialog.locator('.el-form-item__error', { hasText: '任务名称不能为空' }).waitFor({ timeout: PAGE_WAIT_MS })

        const taskName = `对话框任务${uniqueTag()}`
        await name.fill(taskName)
        await chooseOption(page, dialog.locator('.el-form-item', { hasText: '专业' }).locator('.el-select'), '网络技术')
        await dialog.locator('.el-form-item', { hasText: '是否为模板' }).locator('.el-radio', { hasText: '否' }).click()
        await dialog.locator('.el-form-item', { hasText: '是否启用' }).locator('.el-radio', { hasText: '成功' }).click()
        const mark = logMark(suite.room)
        await dialog.locator('[data-action="save"]').click()
        const sent = await nextRequest(suite.room, 'POST', '/exam/task', mark)
        assert.deepEqual(
          [sent.body.taskName, sent.body.taskSpecialty, sent.body.taskType, String(sent.body.isTemplate), String(sent.body.status)],
          [taskName, '网络技术', variant.taskType, '1', '0'],
        )
        for (const field of ['updateTime', 'updateBy', 'deptId', 'userId']) assert.equal(sent.body[field], '', field)
        await toast(page, '新增成功')
        await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
        await rowWith(page, taskName).waitFor({ timeout: PAGE_WAIT_MS })
        if (variant.taskType === '0') await shoot(page, 'task-trans')
        else await shoot(page, variant.taskType === '1' ? 'task-exam' : 'task-collegeexam')

        await action(page, 'create').click()
        await dialog.waitFor({ timeout: PAGE_WAIT_MS })
        assert.equal(await name.inputValue(), '')
        assert.equal(await dialog.locator('.el-radio.is-checked').count(), 0)
        assert.equal(await dialog.locator('.el-form-item__error').count(), 0)
        await shoot(page, `task-dialog-${variant.taskType}`)
      } finally {
        await context.close()
      }
    })
  }

  test('a refused save keeps the dialog open with the input', async () => {
    const { context, page } = await openTasks('/task/exam')
    try {
      failNext(suite.room, 'POST', '/exam/task', { code: 400, msg: '任务名称重复' })
      await action(page, 'create').click()
      const dialog = dialogOf(page)
      await dialog.locator('.el-form-item', { hasText: '任务名称' }).locator('input').fill('重复的任务')
      await dialog.locator('.el-form-item', { hasText: '是否为模板' }).locator('.el-radio', { hasText: '否' }).click()
      await dialog.locator('.el-form-item', { hasText: '是否启用' }).locator('.el-radio', { hasText: '成功' }).click()
      const mark = logMark(suite.room)
      await dialog.locator('[data-action="save"]').click()
      await nextRequest(suite.room, 'POST', '/exam/task', mark)
      await page.locator('.el-notification, .el-message', { hasText: '任务名称重复' }).first().waitFor({ timeout: PAGE_WAIT_MS })
      await dialog.locator('[data-action="save"]:not(.is-loading)').waitFor({ timeout: PAGE_WAIT_MS })
      assert.equal(await dialog.locator('.el-form-item', { hasText: '任务名称' }).locator('input').inputValue(), '重复的任务')
    } finally {
      await context.close()
    }
  })
})

test('template library: enabled templates of the type; 全选 checks every part, 取消全选 none, 确认 sends them as texts', async () => {
  const { context, page } = await openTasks('/task/trans')
  try {
    const mark = logMark(suite.room)
    await action(page, 'templates').click()
    const query = await nextRequest(suite.room, 'GET', LIST, mark)
    assert.deepEqual(
      ['pageNo', 'pageSize', 'status', 'isTemplate', 'taskType'].map((key) => query.query.get(key)),
      ['1', '10', '0', '0', '0'],
    )
    const template = page.locator('.el-dialog', { hasText: '模板库' }).locator('.el-table__row', { hasText: '办公软件综合练习' })
    await template.waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'task-template-library')
    await template.locator('[data-action="use"]').click()
    const parts = page.locator('.el-dialog', { hasText: '选择所需参数' })
    await parts.waitFor({ timeout: PAGE_WAIT_MS })
    assert.deepEqual((await parts.locator('.el-checkbox').allTextContents()).map((t) => t.trim()), ['试卷方案', '试卷管理', '参数设置', '考场设置', '人员设置'])
    await parts.locator('[data-action="choose-all"]').click()
    await parts.locator('.el-checkbox.is-checked').nth(4).waitFor({ timeout: PAGE_WAIT_MS })
    await parts.locator('[data-action="choose-none"]').click()
    await parts.locator('.el-checkbox.is-checked').first().waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    await parts.locator('[data-action="choose-all"]').click()
    await shoot(page, 'task-template-parts')
    const before = logMark(suite.room)
    await parts.locator('[data-action="confirm"]').click()
    const sent = await nextRequest(suite.room, 'POST', '/exam/task/submitSelection', before)
    assert.deepEqual(sent.body, { taskId: 'T102', options: ['1', '2', '3', '4', '5'] })
    await toast(page, '办公软件综合练习（副本）')
    await nextRequest(suite.room, 'GET', LIST, sent.seq)
    await rowWith(page, '办公软件综合练习（副本）').first().waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('the exam list offers four template parts', async () => {
  const { context, page } = await openTasks('/task/exam')
  try {
    // A template of this type to use.
    const token = await adminToken(suite.room)
    await consoleCall(suite.room, 'POST', '/exam/task', { token, body: { taskName: '考试模板', taskSpecialty: '', taskType: '1', isTemplate: '0', status: '0' } })
    await action(page, 'templates').click()
    await page.locator('.el-dialog', { hasText: '模板库' }).locator('.el-table__row', { hasText: '考试模板' }).locator('[data-action="use"]').click()
    const parts = page.locator('.el-dialog', { hasText: '选择所需参数' })
    await parts.locator('[data-action="choose-all"]').click()
    await parts.locator('.el-checkbox.is-checked').nth(3).waitFor({ timeout: PAGE_WAIT_MS })
    assert.deepEqual((await parts.locator('.el-checkbox').allTextContents()).map((t) => t.trim()), ['试卷方案', '试卷管理', '参数设置', '考场设置'])
  } finally {
    await context.close()
  }
})

test('batch delete: hidden without the delete right; disabled with nothing selected; asks first, cancel sends nothing, confirm sends one request with the ids', async () => {
  const tag = uniqueTag()
  const made = await makeTasks('1', [`批删甲${tag}`, `批删乙${tag}`, `批删丙${tag}`])
  const limited = await openTasks('/task/exam', { account: CONSOLE_LIMITED })
  try {
    await tableRows(limited.page).first().waitFor({ timeout: PAGE_WAIT_MS })
    for (const name of ['create', 'delete-batch', 'edit', 'delete']) assert.equal(await action(limited.page, name).count(), 0, name)
    assert.equal(await action(limited.page, 'templates').count(), 1)
  } finally {
    await limited.context.close()
  }

  const { context, page, lines } = await openTasks('/task/exam')
  try {
    await searchName(page, lines, `批删`)
    assert.equal(await action(page, 'delete-batch').isDisabled(), true, 'nothing selected')
    for (const row of made) await rowWith(page, row.taskName).locator('.el-checkbox').click()
    const before = logMark(suite.room)
    await action(page, 'delete-batch').click()
    const box = await confirmBox(page)
    assert.equal(box.text, '是否删除所选中数据？')
    await box.press('取消')
    await action(page, 'search').click()
    await nextRequest(suite.room, 'GET', LIST, before)
    assert.deepEqual(requests(before).filter((r) => r.method === 'DELETE'), [])
    await waitForLoaded(page, lines)

    for (const row of made) await rowWith(page, row.taskName).locator('.el-checkbox').click()
    const mark = logMark(suite.room)
    await action(page, 'delete-batch').click()
    await (await confirmBox(page)).press('确定')
    const ids = made.map((row) => row.taskId).join(',')
    const deleted = await nextRequest(suite.room, 'DELETE', `/exam/task/${ids}`, mark)
    await toast(page, '删除成功')
    await nextRequest(suite.room, 'GET', LIST, deleted.seq)
    assert.equal(requests(mark).filter((r) => r.method === 'DELETE').length, 1)
    await rowWith(page, made[0].taskName).waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('编辑 opens the task wizard for the row, at its first step', async () => {
  const tag = uniqueTag()
  const [task] = await makeTasks('2', [`向导任务${tag}`])
  const { context, page, lines } = await openTasks('/task/collegeexam')
  try {
    await searchName(page, lines, task.taskName)
    await rowWith(page, task.taskName).locator('[data-action="edit"]').click()
    const wizard = page.locator('.el-dialog', { hasText: '修改试卷任务' })
    await wizard.waitFor({ timeout: PAGE_WAIT_MS })
    await wizard.locator('.el-step.is-horizontal', { hasText: '试卷方案' }).first().waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'task-wizard-opened')
  } finally {
    await context.close()
  }
})

test('question bank: 更多 deletes after the confirm; a user without the rights has no 新增, 修改 or 更多', async () => {
  const token = await adminToken(suite.room)
  const id = await consoleCall(suite.room, 'POST', '/exam/question/create', {
    token,
    body: { chapteridDictText: `待删试题${uniqueTag()}`, spName: '判断题', quLevel: 0, status: 0, specialtyName: '网络技术', quBankName: '网络基础', subjectName: '网络协议' },
  })
  const limited = await openConsoleRoute(suite, '/paper/question', { account: CONSOLE_LIMITED })
  try {
    await tableRows(limited.page).first().waitFor({ timeout: PAGE_WAIT_MS })
    for (const name of ['create', 'edit', 'more']) assert.equal(await action(limited.page, name).count(), 0, name)
  } finally {
    await limited.context.close()
  }
  const { context, page, lines } = await openConsoleRoute(suite, '/paper/question')
  try {
    await waitForList(page, lines)
    await page.locator('[data-specialty-tree] .el-tree-node__content', { hasText: '网络协议' }).click()
    const row = rowWith(page, String(id))
    await row.waitFor({ timeout: PAGE_WAIT_MS })
    await row.locator('[data-action="more"]').click()
    await page.locator('.el-dropdown-menu:visible [data-action="delete"]').click()
    const mark = logMark(suite.room)
    await (await confirmBox(page)).press('确定')
    const deleted = await nextRequest(suite.room, 'DELETE', '/exam/question/delete', mark)
    assert.equal(deleted.query.get('id'), String(id))
    await toast(page, '删除成功')
    await row.waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('question editor: rules, the specialty narrows the courses and points, the question is saved and listed', async () => {
  const { context, page, lines } = await openConsoleRoute(suite, '/paper/question')
  try {
    await waitForList(page, lines)
    await action(page, 'create').click()
    const dialog = page.locator('.console-dialog').last()
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    let mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    for (const text of ['试题名称不能为空', '请选择题型', '请选择难度', '请选择专业', '请选择课程']) {
      await dialog.locator('.el-form-item__error', { hasText: text }).waitFor({ timeout: PAGE_WAIT_MS })
    }
    assert.deepEqual(requestsTo(suite.room, 'POST', '/exam/question/create', mark), [])

    const field = (label) => dialog.locator('.el-form-item', { has: page.locator(`.el-form-item__label:text-is("${label}")`) })
    const choose = async (label, option) => {
      await chooseOption(page, field(label).locator('.el-select'), option)
    }
    const name = `编辑器试题${uniqueTag()}`
    await field('试题名称').locator('input').fill(name)
    await choose('题型', 'C语言程序设计题')
    await choose('难度', '困难')
    await choose('专业', '计算机应用')
    // The specialty narrows the course list to its own courses.
    const courses = await openOptions(page, field('课程').locator('.el-select'))
    const expectedCourses = ['计算机应用基础', 'C语言程序设计']
    await page
      .waitForFunction(
        ([list, expected]) =>
          JSON.stringify(
            [...list.querySelectorAll('.el-select-dropdown__item')]
              .filter((item) => item.getClientRects().length > 0)
              .map((item) => item.textContent.trim()),
          ) === JSON.stringify(expected),
        [await courses.elementHandle(), expectedCourses],
        { timeout: PAGE_WAIT_MS },
      )
      .catch(() => undefined)
    const shownCourses = (await courses.locator('.el-select-dropdown__item:visible').allTextContents()).map((t) => t.trim())
    assert.deepEqual(shownCourses, expectedCourses)
    await courses.locator('.el-select-dropdown__item', { hasText: 'C语言程序设计' }).click()
    await choose('科目', '循环结构')
    await choose('知识点', '循环语句')
    await page.keyboard.press('Escape')
    await field('关键字').locator('input').fill('循环,数组')
    await shoot(page, 'question-editor')
    mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/exam/question/create', mark)
    assert.deepEqual(
      ['chapteridDictText', 'spName', 'quLevel', 'specialtyName', 'quBankName', 'subjectName', 'pointIds', 'keywords', 'status'].map((key) => created.body[key]),
      [name, 'C语言程序设计题', 2, '计算机应用', 'C语言程序设计', '循环结构', '8', '循环,数组', 0],
    )
    await toast(page, '新增成功')
    await nextRequest(suite.room, 'GET', '/exam/question/list', created.seq)
    await page.locator('.crud-list .el-pager li', { hasText: /^2$/ }).click()
    await rowWith(page, name).locator('td', { hasText: '循环语句' }).waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

function requests(after) {
  return suite.room.server.log.all().filter((entry) => entry.seq > after)
}

test('practice status switches: no request on render; a failed toggle says 状态更新失败 and stays; a toggle sends the new status', async () => {
  const tag = uniqueTag()
  const [task] = await makeTasks('0', [`开关任务${tag}`])
  const before = logMark(suite.room)
  const { context, page, lines } = await openTasks('/task/trans')
  try {
    await searchName(page, lines, task.taskName)
    assert.deepEqual(requestsTo(suite.room, 'PUT', '/exam/task/updateTaskStatus', before), [])
    const toggle = rowWith(page, task.taskName).locator('.el-switch')
    assert.equal(await toggle.evaluate((element) => element.classList.contains('is-checked')), true)

    failNext(suite.room, 'PUT', '/exam/task/updateTaskStatus', { code: 500, msg: '数据库忙' })
    let mark = logMark(suite.room)
    await toggle.click()
    await nextRequest(suite.room, 'PUT', '/exam/task/updateTaskStatus', mark)
    await toast(page, '状态更新失败')
    await page.locator('.el-switch.is-loading').waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    assert.equal(await toggle.evaluate((element) => element.classList.contains('is-checked')), true)

    mark = logMark(suite.room)
    await toggle.click()
    const changed = await nextRequest(suite.room, 'PUT', '/exam/task/updateTaskStatus', mark)
    assert.deepEqual(changed.body, { taskId: task.taskId, status: '1' })
    await toast(page, '已停用')
    await nextRequest(suite.room, 'GET', LIST, changed.seq)
    await rowWith(page, task.taskName).locator('.el-switch:not(.is-checked)').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(requestsTo(suite.room, 'PUT', '/exam/task/updateTaskStatus', before).length, 2)
  } finally {
    await context.close()
  }
})

test('question bank: a subject node filters by its three names, a specialty clears course and subject; the tree search hides other names', async () => {
  const mark = logMark(suite.room)
  const { context, page, lines } = await openConsoleRoute(suite, '/paper/question')
  try {
    await nextRequest(suite.room, 'GET', '/exam/question/list', mark)
    await waitForList(page, lines)
    const tree = page.locator('[data-specialty-tree]')
    await tree.locator('.el-tree-node__content', { hasText: '循环结构' }).waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'question-list')

    let before = logMark(suite.room)
    await tree.locator('.el-tree-node__content', { hasText: '循环结构' }).click()
    let sent = await nextRequest(suite.room, 'GET', '/exam/question/list', before)
    assert.deepEqual(
      ['specialtyName', 'courseName', 'subjectName', 'pageNo'].map((key) => sent.query.get(key)),
      ['计算机应用', 'C语言程序设计', '循环结构', '1'],
    )
    await waitForLoaded(page, lines)
    // Other tests of this file may add questions of their own: the page shows what the server lists.
    const token = await adminToken(suite.room)
    const loops = await consoleCall(suite.room, 'GET', '/exam/question/list', { token, query: Object.fromEntries(sent.query) })
    const shown = await tableRows(page).locator('td:nth-child(2)').allTextContents()
    assert.deepEqual(shown, loops.list.map((row) => row.chapteridDictText))
    for (const title of ['求 1 到 100 的和', '打印九九乘法表', '求素数']) assert.ok(shown.includes(title), title)
    assert.ok(loops.list.every((row) => row.subjectName === '循环结构' && row.quBankName === 'C语言程序设计'))

    before = logMark(suite.room)
    await tree.locator('.el-tree-node__content', { hasText: 'C语言程序设计' }).first().click()
    sent = await nextRequest(suite.room, 'GET', '/exam/question/list', before)
    assert.deepEqual(['specialtyName', 'courseName', 'subjectName'].map((key) => sent.query.get(key)), ['计算机应用', 'C语言程序设计', ''])

    before = logMark(suite.room)
    await tree.locator('.el-tree-node__content', { hasText: '网络技术' }).first().click()
    sent = await nextRequest(suite.room, 'GET', '/exam/question/list', before)
    assert.deepEqual(['specialtyName', 'courseName', 'subjectName'].map((key) => sent.query.get(key)), ['网络技术', '', ''])
    await waitForLoaded(page, lines)
    const network = await consoleCall(suite.room, 'GET', '/exam/question/list', { token, query: Object.fromEntries(sent.query) })
    assert.ok(network.total >= 2 && network.list.every((row) => row.specialtyName === '网络技术'))
    assert.equal(await tableRows(page).count(), Math.min(network.total, 10))

    await tree.locator('input').fill('循环')
    await tree.locator('.el-tree-node__content', { hasText: '顺序结构' }).waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    assert.deepEqual(
      (await tree.locator('.el-tree-node__content:visible').allTextContents()).map((t) => t.trim()),
      ['计算机应用', 'C语言程序设计', '循环结构'],
    )
    await shoot(page, 'question-tree-search')
  } finally {
    await context.close()
  }
})

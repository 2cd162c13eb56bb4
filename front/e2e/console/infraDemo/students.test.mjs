// The demonstration pages beyond the list kit: the category form's parent picker, the student form's course and class tabs (a late
// reply for a student no longer edited, the optional class, the tab that stops a save), the inner
// layout's expanded rows, the erp layout's lists that follow the clicked student, and the contact
// editor's picture upload with the access token read when it starts.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { PAGE_WAIT_MS, useConsoleSuite, waitWithConsole } from '../support/consoleSession.mjs'
import { renewTokens, uploadEditorPicture } from '../support/editorUpload.mjs'
import { action, confirmBox, logMark, nextRequest, requestsTo, rowAction, rowWith, toast, openListPage } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

const STUDENTS = '/infra/demo03-student'
const COURSES_OF = `${STUDENTS}/demo03-course/list-by-student-id`
const GRADE_OF = `${STUDENTS}/demo03-grade/get-by-student-id`

/** Holds or releases the room's course and class replies for one student. */
async function replies(verb, studentId) {
  const response = await fetch(`${suite.room.server.url}/__control/console/infra-demo/${verb}`, {
    method: 'PUT',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ studentId }),
  })
  assert.equal(response.status, 200)
}

/** Opens a demonstration list and waits for its first page. */
const openList = (route, pagePath, options) => openListPage(suite, route, pagePath, options)

/** The open dialog (other dialogs of the page stay in the document, hidden). */
function openDialog(page) {
  return page.locator('.console-dialog:visible')
}

function courseValues(dialog) {
  return dialog.locator('[data-student-courses] input[data-course-name]').evaluateAll((inputs) => inputs.map((input) => input.value))
}

/** Waits until the inputs of the course tab hold `names`. */
async function untilCourses(page, lines, names) {
  await waitWithConsole(
    page.waitForFunction(
      (wanted) => {
        const inputs = [...document.querySelectorAll('.console-dialog [data-student-courses] input[data-course-name]')]
        return JSON.stringify(inputs.map((input) => input.value)) === JSON.stringify(wanted)
      },
      names,
      { timeout: PAGE_WAIT_MS },
    ),
    lines,
  )
}

/** Counts, in the page, the finished replies of requests whose address contains `marker`. */
function countReplies(marker) {
  return (page) =>
    page.addInitScript((text) => {
      window.__heldReplies = 0
      const open = XMLHttpRequest.prototype.open
      XMLHttpRequest.prototype.open = function (method, url, ...rest) {
        if (String(url).includes(text)) this.addEventListener('loadend', () => (window.__heldReplies += 1))
        return open.call(this, method, url, ...rest)
      }
    }, marker)
}

test("the category tree opens expanded; its parent picker holds the tree under 顶级示例分类 with the category's own branch disabled", async () => {
  const { context, page, lines } = await openList('/infra/demo/demo02-category', '/infra/demo02-category/list')
  try {
    // Spring Boot 项目实战 sits below Java 程序设计, below 软件技术: all open at first.
    await waitWithConsole(rowWith(page, 'Spring Boot 项目实战').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    await shoot(page, 'infra-demo-category')
    const mark = logMark(suite.room)
    await rowAction(rowWith(page, 'Java 程序设计'), 'edit').click()
    await nextRequest(suite.room, 'GET', '/infra/demo02-category/list', mark)
    const picker = openDialog(page).locator('[data-field="parentId"] .el-select')
    await picker.click()
    const node = (name) => page.locator('.el-tree-node__content:visible', { hasText: name }).first()
    await node('顶级示例分类').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await node('软件技术').locator('.is-disabled').count(), 0)
    assert.equal(await node('Spring Boot 项目实战').locator('.is-disabled').count(), 1)
  } finally {
    await context.close()
  }
})

test('a late course and class reply of the student no longer edited leaves the second student in the form', async () => {
  const { context, page, lines } = await openList('/infra/demo/demo03/demo03-normal', `${STUDENTS}/page`, { beforeGoto: countReplies('studentId=6') })
  try {
    await replies('hold', 6)
    let mark = logMark(suite.room)
    await rowAction(rowWith(page, '梁诗雨'), 'edit').click()
    await nextRequest(suite.room, 'GET', COURSES_OF, mark)
    await nextRequest(suite.room, 'GET', GRADE_OF, mark)

    // Cancel and at once edit another student, in one go: the dialog keeps its content (it is
    // dropped only once the dialog has faded out), so the first student's late reply reaches it.
    mark = logMark(suite.room)
    await page.evaluate(() => {
      document.querySelector('.console-dialog [data-action="cancel"]').click()
      const row = [...document.querySelectorAll('.crud-list .el-table__body tr.el-table__row')].find((tr) => tr.textContent.includes('郭浩然'))
      row.querySelector('[data-action="edit"]').click()
    })
    await untilCourses(page, lines, ['路由与交换技术', 'Linux 操作系统'])
    await replies('release', 6)
    await waitWithConsole(page.waitForFunction(() => window.__heldReplies === 2, undefined, { timeout: PAGE_WAIT_MS }), lines)

    const dialog = openDialog(page)
    assert.deepEqual(await courseValues(dialog), ['路由与交换技术', 'Linux 操作系统'])
    await dialog.locator('.el-tabs__item', { hasText: '学生班级' }).click()
    assert.equal(await dialog.locator('[data-field="grade-name"] input').inputValue(), '计算机网络技术 2402 班')
    await shoot(page, 'infra-demo-student-normal-form')

    await dialog.locator('[data-action="submit"]').click()
    const saved = await nextRequest(suite.room, 'PUT', `${STUDENTS}/update`, mark)
    assert.equal(saved.body.id, 3)
    assert.deepEqual(saved.body.demo03Courses.map((course) => [course.studentId, course.name]), [[3, '路由与交换技术'], [3, 'Linux 操作系统']])
    assert.equal(saved.body.demo03Grade.name, '计算机网络技术 2402 班')
  } finally {
    await replies('release', 6)
    await context.close()
  }
})

test('the class may stay empty, a half-filled class or a course without score stops the save on its tab', async () => {
  const { context, page } = await openList('/infra/demo/demo03/demo03-normal', `${STUDENTS}/page`)
  try {
    const mark = logMark(suite.room)
    // 唐欣怡 has neither courses nor a class.
    await rowAction(rowWith(page, '唐欣怡'), 'edit').click()
    await nextRequest(suite.room, 'GET', GRADE_OF, mark)
    const dialog = openDialog(page)
    const tab = (name) => dialog.locator('.el-tabs__item', { hasText: name })
    const activeTab = async () => (await dialog.locator('.el-tabs__item.is-active').textContent()).trim()
    await dialog.locator('input[placeholder="请输入名字"]').first().waitFor({ timeout: PAGE_WAIT_MS })
    await tab('学生班级').click()
    assert.equal(await dialog.locator('[data-field="grade-name"] input').inputValue(), '')
    assert.equal(await dialog.locator('[data-field="grade-teacher"] input').inputValue(), '')

    await dialog.locator('[data-field="grade-teacher"] input').fill('李晓梅')
    await tab('学生课程').click()
    await dialog.locator('[data-action="submit"]').click()
    await dialog.locator('[data-field="grade-name"] .el-form-item__error', { hasText: '名字不能为空' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await activeTab(), '学生班级')

    await dialog.locator('[data-field="grade-name"] input').fill('计算机网络技术 2402 班')
    await tab('学生课程').click()
    await dialog.locator('[data-action="course-add"]').click()
    await dialog.locator('input[data-course-name]').fill('路由与交换技术')
    await tab('学生班级').click()
    await dialog.locator('[data-action="submit"]').click()
    await dialog.locator('[data-student-courses] .el-form-item__error', { hasText: '分数不能为空' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await activeTab(), '学生课程')
    assert.deepEqual(requestsTo(suite.room, 'PUT', `${STUDENTS}/update`, mark), [])

    await dialog.locator('input[data-course-score]').fill('86')
    await dialog.locator('[data-action="submit"]').click()
    const saved = await nextRequest(suite.room, 'PUT', `${STUDENTS}/update`, mark)
    assert.deepEqual(saved.body.demo03Courses.map((course) => [course.name, String(course.score)]), [['路由与交换技术', '86']])
    assert.deepEqual([saved.body.demo03Grade.name, saved.body.demo03Grade.teacher], ['计算机网络技术 2402 班', '李晓梅'])
    await toast(page, '修改成功')
  } finally {
    await context.close()
  }
})

test('an expanded student row of the inner layout lists its courses and its class', async () => {
  const { context, page, lines } = await openList('/infra/demo/demo03/demo03-inner', `${STUDENTS}/page`)
  try {
    const mark = logMark(suite.room)
    await rowWith(page, '马思琪').locator('.el-table__expand-icon').click()
    await nextRequest(suite.room, 'GET', COURSES_OF, mark)
    const expanded = page.locator('[data-student-expanded="4"]')
    await waitWithConsole(expanded.locator('[data-inner-courses] tr', { hasText: '网络安全基础' }).waitFor({ timeout: PAGE_WAIT_MS }), lines)
    assert.equal(await expanded.locator('[data-inner-courses] .el-table__body tr').count(), 3)
    await expanded.locator('.el-tabs__item', { hasText: '学生班级' }).click()
    await expanded.locator('[data-inner-grade] tr', { hasText: '李晓梅' }).waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'infra-demo-student-inner')
  } finally {
    await context.close()
  }
})

test('the erp lists follow the clicked student: 请选择一个学生 before, its courses after, cleared when it is deleted', async () => {
  const { context, page, lines } = await openList('/infra/demo/demo03/demo03-erp', `${STUDENTS}/page`)
  try {
    const courses = page.locator('[data-erp-courses]')
    await courses.locator('[data-action="create"]').click()
    await toast(page, '请选择一个学生')
    assert.equal(await openDialog(page).count(), 0)

    let mark = logMark(suite.room)
    await rowWith(page, '郭浩然').locator('td').nth(1).click()
    const listed = await nextRequest(suite.room, 'GET', `${STUDENTS}/demo03-course/page`, mark)
    assert.equal(listed.query.get('studentId'), '3')
    assert.equal(listed.query.get('pageNo'), '1')
    await waitWithConsole(courses.locator('.el-table__body tr', { hasText: 'Linux 操作系统' }).waitFor({ timeout: PAGE_WAIT_MS }), lines)

    mark = logMark(suite.room)
    await courses.locator('[data-action="create"]').click()
    const dialog = openDialog(page)
    await dialog.locator('[data-field="name"] input').fill('网络安全基础')
    await dialog.locator('[data-field="score"] input').fill('90')
    await dialog.locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', `${STUDENTS}/demo03-course/create`, mark)
    assert.deepEqual([created.body.studentId, created.body.name, String(created.body.score)], [3, '网络安全基础', '90'])
    await courses.locator('.el-table__body tr', { hasText: '网络安全基础' }).waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'infra-demo-student-erp')

    mark = logMark(suite.room)
    await rowAction(rowWith(page, '郭浩然'), 'delete').click()
    await (await confirmBox(page)).press('确定')
    await nextRequest(suite.room, 'DELETE', `${STUDENTS}/delete`, mark)
    await courses.locator('.el-table__body tr', { hasText: 'Linux 操作系统' }).waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    await page.locator('.el-message', { hasText: '请选择一个学生' }).waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    await courses.locator('[data-action="create"]').click()
    await toast(page, '请选择一个学生')
  } finally {
    await context.close()
  }
})

test('a picture put into the contact editor is uploaded with the access token read when the upload starts', async () => {
  const { context, page } = await openList('/infra/demo/demo01-contact', '/infra/demo01-contact/page')
  try {
    await shoot(page, 'infra-demo-contact')
    await action(page, 'create').click()
    const dialog = openDialog(page)
    await dialog.locator('.w-e-text-container').waitFor({ timeout: PAGE_WAIT_MS })
    // The tokens change after the dialog opened, as a refresh would change them.
    const fresh = await renewTokens(page, suite.room)
    const sent = await uploadEditorPicture(page, dialog, '/admin-api/infra/file/upload')
    const headers = await sent.allHeaders()
    assert.equal(headers.authorization, `Bearer ${fresh.accessToken}`)
    assert.ok(!JSON.stringify(headers).includes(fresh.refreshToken), 'the refresh token is not sent')
    await dialog.locator('.w-e-text-container img').waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'infra-demo-contact-form')
  } finally {
    await context.close()
  }
})

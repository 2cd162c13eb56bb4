// Notices, in-site messages, tokens, areas, SMS and mail against the exam room: what the list kit
// does not cover (push, the inbox's checks across pages, the test-send dialogs, the forced sign-out,
// the IP lookup, secrets that are never shown and saved as loaded).

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { CONSOLE_TEACHER, openConsoleRoute, PAGE_WAIT_MS, signInConsole, useConsoleSuite } from '../support/consoleSession.mjs'
import {
  action,
  confirmBox,
  failNext,
  filterInput,
  formDialog,
  formField,
  logMark,
  nextRequest,
  notification,
  pager,
  requestsTo,
  rowAction,
  rowWith,
  toast,
  waitForList,
  waitForLoaded,
} from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

/** Opens a kit list page and waits for its first page. */
async function openList(route, pagePath) {
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, route)
  await nextRequest(suite.room, 'GET', pagePath, mark)
  await waitForList(opened.page, opened.lines)
  return opened
}

/** Fills the fields of the open dialog: data-field → text. */
async function fill(page, values) {
  for (const [field, text] of Object.entries(values)) await formField(page, field).locator('input, textarea').first().fill(text)
}

test('a notice is pushed by id after a question, and the list is not reloaded', async () => {
  const { context, page, lines } = await openList('/system/notice', '/system/notice/page')
  try {
    await shoot(page, 'system-notice')
    const row = rowWith(page, '机房维护通知')
    const mark = logMark(suite.room)
    await rowAction(row, 'push').click()
    const box = await confirmBox(page)
    assert.equal(box.text, '是否推送所选中通知？')
    await box.press('确定')
    const pushed = await nextRequest(suite.room, 'POST', '/system/notice/push', mark)
    assert.equal(pushed.query.get('id'), '2')
    await toast(page, '推送成功')
    await waitForLoaded(page, lines)
    assert.deepEqual(requestsTo(suite.room, 'GET', '/system/notice/page', mark), [])
  } finally {
    await context.close()
  }
})

test('a notice whose editor holds only an empty paragraph is not saved', async () => {
  const { context, page } = await openList('/system/notice', '/system/notice/page')
  try {
    await action(page, 'create').click()
    const dialog = formDialog(page)
    await dialog.locator('.w-e-text-container').waitFor({ timeout: PAGE_WAIT_MS })
    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    await dialog.locator('.el-form-item__error', { hasText: '公告内容不能为空' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.deepEqual(requestsTo(suite.room, 'POST', '/system/notice/create', mark), [])
  } finally {
    await context.close()
  }
})

test('my messages: read rows cannot be checked, checks survive paging and are read in one request', async () => {
  const PAGE = '/system/notify-message/my-page'
  const { context, page, lines } = await openList('/user/notify-message', PAGE)
  try {
    const rows = page.locator('.crud-list .el-table__body tr.el-table__row')
    const firstId = await rows.first().evaluate((row) => row.rowIndex)
    assert.equal(firstId, 0)
    await rows.nth(0).locator('.el-checkbox').click()
    let mark = logMark(suite.room)
    await pager(page).locator('.el-pager li', { hasText: /^2$/ }).click()
    const second = await nextRequest(suite.room, 'GET', PAGE, mark)
    assert.equal(second.query.get('pageNo'), '2')
    await waitForLoaded(page, lines)
    // Page 2 holds read and unread messages: only the unread ones can be checked.
    const readRow = rows.filter({ has: page.locator('[data-action="detail"]') }).first()
    await readRow.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await readRow.locator('.el-checkbox').evaluate((box) => box.classList.contains('is-disabled')), true)
    const unreadRow = rows.filter({ has: page.locator('[data-action="read"]') }).first()
    await unreadRow.locator('.el-checkbox').click()
    await shoot(page, 'system-my-notify')

    mark = logMark(suite.room)
    await action(page, 'read-checked').click()
    const read = await nextRequest(suite.room, 'PUT', '/system/notify-message/update-read', mark)
    const ids = read.query.getAll('ids')
    assert.equal(ids.length, 2)
    assert.notEqual(ids[0], ids[1])
    await toast(page, '批量已读成功！')
    await nextRequest(suite.room, 'GET', PAGE, read.seq)

    // Opening an unread message marks it read, reloads and shows it.
    await waitForLoaded(page, lines)
    mark = logMark(suite.room)
    await rows.filter({ has: page.locator('[data-action="read"]') }).first().locator('[data-action="read"]').click()
    const one = await nextRequest(suite.room, 'PUT', '/system/notify-message/update-read', mark)
    assert.equal(one.query.getAll('ids').length, 1)
    await page.locator('.console-dialog', { hasText: '消息详情' }).waitFor({ timeout: PAGE_WAIT_MS })
    await nextRequest(suite.room, 'GET', PAGE, one.seq)
  } finally {
    await context.close()
  }
})

test('the in-site test dialog asks for each parameter and the receiver, keeps one userId across types, and reports the id', async () => {
  const { context, page } = await openList('/system/notify/template', '/system/notify-template/page')
  try {
    let mark = logMark(suite.room)
    await rowAction(rowWith(page, 'exam_reminder'), 'send').click()
    await nextRequest(suite.room, 'GET', '/system/notify-template/get', mark)
    const dialog = formDialog(page)
    await dialog.locator('[data-field="param-course"]').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal((await dialog.locator('[data-field="param-name"] .el-form-item__label').textContent()).trim(), '参数 {name}')
    mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    for (const text of ['用户编号不能为空', '参数 name 不能为空', '参数 course 不能为空', '参数 time 不能为空']) {
      await dialog.locator('.el-form-item__error', { hasText: text }).waitFor({ timeout: PAGE_WAIT_MS })
    }
    await fill(page, { userId: '3', 'param-name': '张三', 'param-course': '网络基础', 'param-time': '9:00' })
    // The administrator's select shows the same user id as a name.
    await dialog.locator('[data-field="userType"] .el-radio', { hasText: '管理员' }).click()
    await dialog.locator('[data-field="userId"] .el-select', { hasText: '只读用户' }).waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'system-notify-template-send')
    await dialog.locator('[data-action="submit"]').click()
    const sent = await nextRequest(suite.room, 'POST', '/system/notify-template/send-notify', mark)
    assert.deepEqual([sent.body.templateCode, sent.body.userType, sent.body.userId], ['exam_reminder', 2, 3])
    assert.deepEqual(sent.body.templateParams, { name: '张三', course: '网络基础', time: '9:00' })
    const id = suite.room.server.state.console.mustTable('/system/notify-message').all().at(-1).id
    await toast(page, `提交发送成功！发送结果，见发送日志编号：${id}`)
    await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('the SMS test dialog posts the mobile and parameters; a refused send keeps it open', async () => {
  const { context, page } = await openList('/system/sms/template', '/system/sms-template/page')
  try {
    await shoot(page, 'system-sms-template')
    await rowAction(rowWith(page, 'score-notice'), 'send').click()
    const dialog = formDialog(page)
    await dialog.locator('[data-field="param-course"]').waitFor({ timeout: PAGE_WAIT_MS })
    await dialog.locator('[data-action="submit"]').click()
    for (const text of ['手机不能为空', '参数 name 不能为空', '参数 course 不能为空']) {
      await dialog.locator('.el-form-item__error', { hasText: text }).waitFor({ timeout: PAGE_WAIT_MS })
    }
    await fill(page, { mobile: '13912345678', 'param-name': '王芳', 'param-course': '数据库原理' })
    failNext(suite.room, 'POST', '/system/sms-template/send-sms', { code: 1002, msg: '短信渠道不可用' })
    let mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    await nextRequest(suite.room, 'POST', '/system/sms-template/send-sms', mark)
    await notification(page, '短信渠道不可用')
    await dialog.locator('[data-action="submit"]:not(.is-disabled)').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await dialog.isVisible(), true)

    mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const sent = await nextRequest(suite.room, 'POST', '/system/sms-template/send-sms', mark)
    assert.deepEqual(sent.body, { mobile: '13912345678', templateCode: 'score-notice', templateParams: { name: '王芳', course: '数据库原理' } })
    const id = suite.room.server.state.console.mustTable('/system/sms-log').all().at(-1).id
    await toast(page, `提交发送成功！发送结果，见发送日志编号：${id}`)
  } finally {
    await context.close()
  }
})

test('the mail test dialog posts the address and parameters and reports the log id', async () => {
  const mark = logMark(suite.room)
  const { context, page, lines } = await openConsoleRoute(suite, '/system/mail/template')
  try {
    await nextRequest(suite.room, 'GET', '/system/mail-template/page', mark)
    const row = page.locator('.mail-list .el-table__body tr.el-table__row', { hasText: 'score-report' })
    await row.waitFor({ timeout: PAGE_WAIT_MS })
    await row.locator('td', { hasText: 'jiaowu@xinghe.edu.cn' }).waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'system-mail-template')
    await row.locator('[data-action="send"]').click()
    const dialog = formDialog(page)
    await dialog.locator('[data-field="param-term"]').waitFor({ timeout: PAGE_WAIT_MS })
    await fill(page, { mail: 'wf@xinghe.edu.cn', 'param-name': '王芳', 'param-term': '第一学期' })
    const sending = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const sent = await nextRequest(suite.room, 'POST', '/system/mail-template/send-mail', sending)
    assert.deepEqual(sent.body, { mail: 'wf@xinghe.edu.cn', templateCode: 'score-report', templateParams: { name: '王芳', term: '第一学期' } })
    const id = suite.room.server.state.console.mustTable('/system/mail-log').all().at(-1).id
    await toast(page, `提交发送成功！发送结果，见发送日志编号：${id}`)
    assert.ok(lines)
  } finally {
    await context.close()
  }
})

test('a forced sign-out sends the row\'s whole token, encoded, and the page never shows a token whole', async () => {
  const teacher = await signInConsole(suite.room, CONSOLE_TEACHER)
  const { context, page, lines } = await openList('/system/oauth2/token', '/system/oauth2-token/page')
  try {
    const token = teacher.accessToken
    const masked = `${token.slice(0, 4)}****${token.slice(-4)}`
    await filterInput(page, 'userId').fill('2')
    let mark = logMark(suite.room)
    await action(page, 'search').click()
    await nextRequest(suite.room, 'GET', '/system/oauth2-token/page', mark)
    await waitForLoaded(page, lines)
    const row = rowWith(page, masked)
    await row.waitFor({ timeout: PAGE_WAIT_MS })
    const text = await page.locator('.crud-list').innerText()
    assert.equal(text.includes(token), false)
    assert.equal(text.includes(teacher.refreshToken), false)
    await shoot(page, 'system-oauth2-token')

    mark = logMark(suite.room)
    await rowAction(row, 'force-logout').click()
    const box = await confirmBox(page)
    assert.equal(box.text, '是否要强制退出用户')
    await box.press('确定')
    const deleted = await nextRequest(suite.room, 'DELETE', '/system/oauth2-token/delete', mark)
    assert.equal(deleted.query.get('accessToken'), token)
    await nextRequest(suite.room, 'GET', '/system/oauth2-token/page', deleted.seq)
    await row.waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('the IP lookup trims the address, shows the area and stays open', async () => {
  const mark = logMark(suite.room)
  const { context, page } = await openConsoleRoute(suite, '/system/area')
  try {
    await nextRequest(suite.room, 'GET', '/system/area/tree', mark)
    await page.locator('.el-table-v2__row', { hasText: '中国' }).first().waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'system-area')
    await page.locator('[data-action="ip-query"]').click()
    const dialog = formDialog(page)
    await dialog.locator('[data-action="submit"]').click()
    await dialog.locator('.el-form-item__error', { hasText: 'IP 地址不能为空' }).waitFor({ timeout: PAGE_WAIT_MS })
    await fill(page, { ip: '  183.62.15.7  ' })
    const asking = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const asked = await nextRequest(suite.room, 'GET', '/system/area/get-by-ip', asking)
    assert.equal(asked.query.get('ip'), '183.62.15.7')
    await toast(page, '查询成功')
    const result = formField(page, 'result').locator('input')
    await page.waitForFunction((input) => input.value === '中国 广东省 深圳市 南山区', await result.elementHandle(), { timeout: PAGE_WAIT_MS })
    assert.equal(await dialog.isVisible(), true)
  } finally {
    await context.close()
  }
})

test('secrets never show in lists or details, and an untouched masked secret is saved as loaded', async () => {
  const SECRET = 'aliyunSecret-9fK2mQ7vR'
  const { context, page, lines } = await openList('/system/sms/channel', '/system/sms-channel/page')
  try {
    assert.equal((await page.locator('body').innerText()).includes(SECRET), false)
    await shoot(page, 'system-sms-channel')
    let mark = logMark(suite.room)
    await rowAction(rowWith(page, 'LTAI5tXinghe2024'), 'edit').click()
    await nextRequest(suite.room, 'GET', '/system/sms-channel/get', mark)
    const secret = formField(page, 'apiSecret').locator('input')
    await page.waitForFunction((input) => input.value !== '', await secret.elementHandle(), { timeout: PAGE_WAIT_MS })
    assert.equal(await secret.getAttribute('type'), 'password')
    assert.equal(await formField(page, 'apiSecret').locator('.el-input__password').count(), 0)
    assert.equal((await page.locator('body').innerText()).includes(SECRET), false)
    await fill(page, { remark: '招生、考试与成绩通知' })
    mark = logMark(suite.room)
    await formDialog(page).locator('[data-action="submit"]').click()
    const saved = await nextRequest(suite.room, 'PUT', '/system/sms-channel/update', mark)
    assert.deepEqual([saved.body.apiSecret, saved.body.remark], [SECRET, '招生、考试与成绩通知'])
    await toast(page, '修改成功')
    await waitForLoaded(page, lines)
  } finally {
    await context.close()
  }

  // The mail account list and its detail leave the password out.
  const PASSWORD = 'MailPw-Jw2024!'
  const opened = await openConsoleRoute(suite, '/system/mail/account')
  try {
    const row = opened.page.locator('.mail-list .el-table__body tr.el-table__row', { hasText: 'jiaowu@xinghe.edu.cn' })
    await row.waitFor({ timeout: PAGE_WAIT_MS })
    const mark = logMark(suite.room)
    await row.locator('[data-action="detail"]').click()
    await nextRequest(suite.room, 'GET', '/system/mail-account/get', mark)
    await opened.page.locator('.console-dialog', { hasText: 'smtp.xinghe.edu.cn' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal((await opened.page.locator('body').innerText()).includes(PASSWORD), false)
    await shoot(opened.page, 'system-mail-account')
  } finally {
    await opened.context.close()
  }
})

// Notices, in-site messages, tokens, areas, SMS and mail against the exam room: what the list kit
// does not cover (push, the inbox's checks across pages, the test-send dialogs, the forced sign-out,
// the IP lookup, secrets that are never shown and saved as loaded).

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { CONSOLE_TEACHER, consoleCall, openConsoleRoute, PAGE_WAIT_MS, signInConsole, useConsoleSuite } from '../support/consoleSession.mjs'
import { renewTokens, uploadEditorPicture } from '../support/editorUpload.mjs'
import {
  action,
  chooseOption,
  confirmBox,
  failNext,
  filterInput,
  formDialog,
  formField,
  logMark,
  nextRequest,
  notification,
  openOptions,
  pager,
  requestsTo,
  rowAction,
  rowWith,
  tableRows,
  toast,
  waitForLoaded,
  openListPage,
} from '../support/listPage.mjs'
import { typeEntries } from '../support/kitSuite.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

/** Opens a kit list page and waits for its first page. */
const openList = (route, pagePath) => openListPage(suite, route, pagePath)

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

/** The content cell of the detail line labelled `label` in `dialog`. */
function detailLine(dialog, label) {
  return dialog.locator('tr', { has: dialog.page().locator(`.el-descriptions__label:text-is("${label}")`) }).locator('.el-descriptions__content')
}

test('a picture put into the notice editor is uploaded with the access token read when the upload starts', async () => {
  const { context, page } = await openList('/system/notice', '/system/notice/page')
  try {
    await action(page, 'create').click()
    const dialog = formDialog(page)
    await dialog.locator('.w-e-text-container').waitFor({ timeout: PAGE_WAIT_MS })
    // The tokens change after the dialog opened, as a refresh would change them.
    const fresh = await renewTokens(page, suite.room)
    const sent = await uploadEditorPicture(page, dialog, '/admin-api/infra/file/upload')
    const headers = await sent.allHeaders()
    assert.equal(headers.authorization, `Bearer ${fresh.accessToken}`)
    assert.ok(!JSON.stringify(headers).includes(fresh.refreshToken), 'the refresh token is not sent')
    assert.equal(headers['tenant-id'], '1')
    await dialog.locator('.w-e-text-container img').waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('自动授权范围 offers exactly the scopes of the dialog, typed ones included', async () => {
  const { context, page } = await openList('/system/oauth2/client', '/system/oauth2-client/page')
  try {
    await action(page, 'create').click()
    const scopes = formField(page, 'scopes').locator('.el-select')
    await typeEntries(page, scopes, ['user.read', 'user.write'])
    const auto = formField(page, 'autoApproveScopes').locator('.el-select')
    const offered = async () => (await openOptions(page, auto)).locator('.el-select-dropdown__item').allTextContents()
    assert.deepEqual((await offered()).map((text) => text.trim()), ['user.read', 'user.write'])
    await chooseOption(page, auto, 'user.write')
    await scopes.locator('.el-tag', { hasText: 'user.write' }).locator('.el-tag__close').click()
    await scopes.locator('.el-tag', { hasText: 'user.write' }).waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    assert.deepEqual((await offered()).map((text) => text.trim()), ['user.read'])
  } finally {
    await context.close()
  }
})

test('agentId shows for 企业微信 only, and keeps its value when the platform changes', async () => {
  const { context, page } = await openList('/system/social/client', '/system/social-client/page')
  try {
    await action(page, 'create').click()
    const dialog = formDialog(page)
    const radio = (field, label) => formField(page, field).locator('.el-radio', { hasText: label }).click()
    await dialog.locator('[data-field="name"]').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await formField(page, 'agentId').count(), 0)
    await radio('socialType', '企业微信')
    await formField(page, 'agentId').locator('input').fill('1000021')
    await radio('socialType', '钉钉')
    await formField(page, 'agentId').waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    await radio('userType', '管理员')
    await fill(page, { name: '钉钉扫码登录（测试）', clientId: 'dingagentkeep', clientSecret: 'agent-keep-secret' })
    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/system/social-client/create', mark)
    assert.deepEqual([created.body.socialType, created.body.agentId], [20, '1000021'])
    await toast(page, '新增成功')
  } finally {
    await context.close()
  }
})

test('the mail log shows a message\'s HTML sanitised: no script, no handler, no javascript: link', async () => {
  const token = (await signInConsole(suite.room)).accessToken
  await consoleCall(suite.room, 'POST', '/system/mail-template/send-mail', {
    token,
    body: {
      mail: 'sanitise@xinghe.edu.cn',
      templateCode: 'account-activate',
      templateParams: { link: '<a id="mail-link" href="javascript:window.__mailRan=1">激活</a><img id="mail-img" src="x" onerror="window.__mailRan=2"><script>window.__mailRan=3</script>' },
    },
  })
  const mark = logMark(suite.room)
  const { context, page, lines } = await openConsoleRoute(suite, '/system/mail/log')
  try {
    await nextRequest(suite.room, 'GET', '/system/mail-log/page', mark)
    // Only this message was sent from the activation template.
    await page.locator('.mail-list [data-field="templateId"] input').fill('3')
    const searched = logMark(suite.room)
    await page.locator('.mail-list [data-action="search"]').first().click()
    await nextRequest(suite.room, 'GET', '/system/mail-log/page', searched)
    const row = page.locator('.mail-list .el-table__body tr.el-table__row', { hasText: 'sanitise@xinghe.edu.cn' })
    await row.waitFor({ timeout: PAGE_WAIT_MS })
    await row.locator('[data-action="detail"]').click()
    const content = page.locator('.mail-log__content')
    await content.locator('#mail-link').waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'system-mail-log-detail')
    assert.equal(await content.locator('script').count(), 0)
    assert.equal(await content.locator('#mail-img').getAttribute('onerror'), null)
    assert.equal(await content.locator('#mail-link').getAttribute('href'), null)
    assert.match(await content.textContent(), /点击链接激活账号：激活/)
    assert.equal(await page.evaluate(() => window.__mailRan), undefined)
    assert.ok(lines)
  } finally {
    await context.close()
  }
})

test('the SMS log detail shows the channel, template, receiver and results; a log without a user shows the number alone', async () => {
  const tables = suite.room.server.state.console
  const logs = tables.mustTable('/system/sms-log').all()
  const withUser = logs.find((log) => log.userId !== null && log.userType !== null)
  const without = logs.find((log) => log.userId === null)
  const channel = tables.mustTable('/system/sms-channel').all().find((item) => item.id === withUser.channelId)
  const { context, page, lines } = await openList('/system/sms/log', '/system/sms-log/page')
  try {
    for (const log of [withUser, without]) {
      await filterInput(page, 'mobile').fill(log.mobile)
      await filterInput(page, 'templateId').fill(String(log.templateId))
      const mark = logMark(suite.room)
      await action(page, 'search').click()
      await nextRequest(suite.room, 'GET', '/system/sms-log/page', mark)
      await waitForLoaded(page, lines)
      await rowWith(page, log.mobile).first().waitFor({ timeout: PAGE_WAIT_MS })
      // The row whose 编号 cell holds the log's id.
      const index = await tableRows(page).evaluateAll(
        (rows, id) => rows.findIndex((row) => row.querySelector('td .cell')?.textContent.trim() === id),
        String(log.id),
      )
      assert.ok(index >= 0, `log ${log.id} is listed`)
      const row = tableRows(page).nth(index)
      await rowAction(row, 'detail').click()
      const dialog = page.locator('.el-dialog:visible', { has: page.locator('.el-descriptions') })
      await detailLine(dialog, '日志主键').filter({ hasText: new RegExp(`^\\s*${log.id}\\s*$`) }).waitFor({ timeout: PAGE_WAIT_MS })
      const receiver = (await detailLine(dialog, '用户信息').textContent()).replace(/\s+/g, '')
      if (log === withUser) {
        await shoot(page, 'system-sms-log-detail')
        assert.equal(receiver, `${log.mobile}会员(${log.userId})`)
        assert.equal((await detailLine(dialog, '短信渠道').textContent()).replace(/\s+/g, ''), `${channel.signature}${{ ALIYUN: '阿里云', TENCENT: '腾讯云', HUAWEI: '华为云', DEBUG_DING_TALK: '调试(钉钉)' }[channel.code]}`)
        assert.match((await detailLine(dialog, '短信模板').textContent()).replace(/\s+/g, ''), new RegExp(`^${log.templateId}\\|${log.templateCode}`))
        assert.equal((await detailLine(dialog, '短信内容').textContent()).trim(), log.templateContent)
        assert.match(await detailLine(dialog, 'API 发送结果').textContent(), new RegExp(String(log.apiSendCode)))
      } else {
        assert.equal(receiver, log.mobile)
      }
      await page.keyboard.press('Escape')
      await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    }
  } finally {
    await context.close()
  }
})

test('a new mail account is saved once; the dialog closes and the list shows it, with no page error', async () => {
  const { context, page } = await openConsoleRoute(suite, '/system/mail/account')
  const pageErrors = []
  page.on('pageerror', (error) => pageErrors.push(error.message))
  try {
    await page.locator('.mail-list .el-table__body tr.el-table__row').first().waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('.mail-list [data-action="create"]').click()
    const dialog = formDialog(page)
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    const item = (label) => dialog.locator('.el-form-item', { hasText: label }).first()
    const address = `kaowu-${Date.now()}@xinghe.edu.cn`
    await item('邮箱').locator('input').fill(address)
    await item('用户名').locator('input').fill('kaowu-new')
    await item('密码').locator('input').fill('Kw-2024!mail')
    await item('SMTP 服务器域名').locator('input').fill('smtp.xinghe.edu.cn')
    await item('是否开启 SSL').locator('.el-radio').first().click()
    await item('STARTTLS').locator('.el-radio').last().click()
    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/system/mail-account/create', mark)
    assert.equal(created.body.mail, address)
    await toast(page, '新增成功')
    await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    await page.locator('.mail-list .el-table__body tr.el-table__row', { hasText: address }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.deepEqual(requestsTo(suite.room, 'POST', '/system/mail-account/create', mark).length, 1)
    assert.deepEqual(pageErrors, [])
  } finally {
    await context.close()
  }
})

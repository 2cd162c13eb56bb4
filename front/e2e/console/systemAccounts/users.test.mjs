// Users against the exam room: the status switch on a refusal, the masked password reset, the
// department tree with reset, the " 更多" menu by rights, and the import with its outcomes.

import assert from 'node:assert/strict'
import { writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { test } from 'node:test'

import {
  adminToken,
  CONSOLE_TEACHER,
  consoleCall,
  PAGE_WAIT_MS,
  useConsoleSuite,
} from '../support/consoleSession.mjs'
import {
  action,
  confirmBox,
  failNext,
  filterInput,
  logMark,
  nextRequest,
  requestsTo,
  rowAction,
  rowWith,
  tableRows,
  toast,
  waitForLoaded,
} from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

import { listSteps } from './listSteps.mjs'

const suite = useConsoleSuite()
const PAGE = '/system/user/page'
const IMPORT = '/system/student/import'

let tagCount = 0
function uniqueTag() {
  tagCount += 1
  return `${process.pid}${tagCount}`
}

async function makeUser() {
  const tag = uniqueTag()
  const record = { username: `u${tag}`, nickname: `用户${tag}`, password: 'pass1234', deptId: 104, postIds: [], status: 0, userType: '0' }
  const id = await consoleCall(suite.room, 'POST', '/system/user/create', { token: await adminToken(suite.room), body: record })
  return { ...record, id }
}

const users = listSteps(suite, '/system/user', PAGE)

async function moreEntry(page, row, name) {
  await rowAction(row, 'more').click()
  return page.locator(`.el-dropdown-menu:visible [data-action="${name}"]`)
}

test('the status switch names the user, and a refused change puts the switch back', async () => {
  const user = await makeUser()
  const { context, page, lines } = await users.open()
  try {
    await users.showOnly(page, lines, 'username', user.username)
    const toggle = rowWith(page, user.username).locator('.el-switch')
    assert.equal(await toggle.evaluate((element) => element.classList.contains('is-checked')), true)
    failNext(suite.room, 'PUT', '/system/user/update-status', { code: 500 })
    await toggle.click()
    const box = await confirmBox(page)
    assert.equal(box.text, `确认要"停用""${user.username}"用户吗?`)
    const mark = logMark(suite.room)
    await box.press('确定')
    await nextRequest(suite.room, 'PUT', '/system/user/update-status', mark)
    await toast(page, '服务器错误,请联系管理员!')
    assert.equal(await toggle.evaluate((element) => element.classList.contains('is-checked')), true)
  } finally {
    await context.close()
  }
})

test('the password reset asks in a masked field, refuses empty text and shows the password nowhere', async () => {
  const user = await makeUser()
  const { context, page, lines } = await users.open()
  try {
    await users.showOnly(page, lines, 'username', user.username)
    await (await moreEntry(page, rowWith(page, user.username), 'reset-password')).click()
    const box = page.locator('.el-message-box').last()
    await box.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal((await box.locator('.el-message-box__message').textContent()).trim(), `请输入"${user.username}"的新密码`)
    const input = box.locator('input')
    assert.equal(await input.getAttribute('type'), 'password')

    const before = logMark(suite.room)
    await box.locator('.el-message-box__btns button', { hasText: '确定' }).click()
    await box.locator('.el-message-box__errormsg', { hasText: '新密码不能为空' }).waitFor({ timeout: PAGE_WAIT_MS })
    await input.fill('   ')
    await box.locator('.el-message-box__btns button', { hasText: '确定' }).click()
    await box.locator('.el-message-box__errormsg', { hasText: '新密码不能为空' }).waitFor({ timeout: PAGE_WAIT_MS })

    const secret = `Zx${uniqueTag()}!`
    await input.fill(secret)
    await box.locator('.el-message-box__btns button', { hasText: '确定' }).click()
    const sent = await nextRequest(suite.room, 'PUT', '/system/user/update-password', before)
    assert.deepEqual(sent.body, { id: user.id, password: secret })
    await toast(page, '修改成功')
    await box.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    assert.equal((await page.content()).includes(secret), false)
    assert.equal(requestsTo(suite.room, 'PUT', '/system/user/update-password', before).length, 1)
  } finally {
    await context.close()
  }
})

test('a department narrows the list, reset keeps it, and " 更多" shows only with one of its rights', async () => {
  const { context, page, lines } = await users.open()
  try {
    let mark = logMark(suite.room)
    await page.locator('[data-dept-tree] .el-tree-node__content', { hasText: '网络技术教研室' }).click()
    const chosen = await nextRequest(suite.room, 'GET', PAGE, mark)
    assert.equal(chosen.query.get('deptId'), '104')
    assert.equal(chosen.query.get('userType'), '0')
    await waitForLoaded(page, lines)
    await filterInput(page, 'username').fill('zzz')
    mark = logMark(suite.room)
    await action(page, 'reset').click()
    const reset = await nextRequest(suite.room, 'GET', PAGE, mark)
    assert.equal(reset.query.get('deptId'), '104')
    assert.equal(reset.query.get('username'), '')
    await waitForLoaded(page, lines)
    const token = await adminToken(suite.room)
    const expected = await consoleCall(suite.room, 'GET', PAGE, { token, query: { pageNo: 1, pageSize: 100, deptId: 104, userType: '0' } })
    const names = new Set(expected.list.map((row) => row.username))
    const shown = await tableRows(page).evaluateAll((rows) => rows.map((row) => row.querySelectorAll('td')[1].textContent.trim()))
    assert.notEqual(shown.length, 0)
    assert.deepEqual(shown.filter((name) => !names.has(name)), [])
    await shoot(page, 'system-user')
  } finally {
    await context.close()
  }
  const teacher = await users.open({ account: CONSOLE_TEACHER })
  try {
    await tableRows(teacher.page).first().waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await teacher.page.locator('[data-action="more"]').count(), 0)
    assert.equal(await teacher.page.locator('[data-action="import"]').count(), 0)
    const rows = tableRows(teacher.page)
    assert.equal(await rows.locator('.el-switch.is-disabled').count(), await rows.count())
  } finally {
    await teacher.context.close()
  }
})

/** The room's import template (one example user) as a file to choose. */
async function templateFile() {
  const token = await adminToken(suite.room)
  const response = await fetch(`${suite.room.server.url}/admin-api/system/user/get-import-template`, {
    headers: { authorization: `Bearer ${token}`, 'tenant-id': '1' },
  })
  assert.equal(response.status, 200)
  const path = join(tmpdir(), `user-import-${uniqueTag()}.xlsx`)
  await writeFile(path, Buffer.from(await response.arrayBuffer()))
  return path
}

async function openImport(page) {
  await action(page, 'import').click()
  const dialog = page.locator('.console-dialog', { hasText: '用户导入' })
  await dialog.waitFor({ timeout: PAGE_WAIT_MS })
  return dialog
}

test('the import uploads the chosen file with the headers, and reports each outcome', async () => {
  const file = await templateFile()
  const { context, page, lines, tokens } = await users.open()
  try {
    // No file: nothing is sent.
    let dialog = await openImport(page)
    let mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    await toast(page, '请上传文件')
    assert.deepEqual(requestsTo(suite.room, 'POST', IMPORT, mark), [])

    // Success against the room: the template's user is created.
    await dialog.locator('input[type="file"]').setInputFiles(file)
    await dialog.locator('[data-import-update-support]').click()
    const sending = page.waitForRequest((request) => request.url().includes(IMPORT), { timeout: PAGE_WAIT_MS })
    await dialog.locator('[data-action="submit"]').click()
    const sent = await sending
    const url = new URL(sent.url())
    assert.equal(url.pathname, `/admin-api${IMPORT}`)
    assert.equal(url.searchParams.get('updateSupport'), 'true')
    const headers = await sent.allHeaders()
    assert.equal(headers.authorization, `Bearer ${tokens.accessToken}`)
    assert.equal(headers['tenant-id'], '1')
    assert.match(headers['content-type'], /^multipart\/form-data/)
    let alert = page.locator('.el-message-box').last()
    await alert.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(
      (await alert.locator('.el-message-box__message').textContent()).trim(),
      '上传成功数量：1;< zhanglaoshi >更新成功数量：0;更新失败数量：0;',
    )
    await alert.locator('.el-message-box__btns button').first().click()
    await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    assert.equal(suite.room.server.log.all().filter((entry) => entry.seq > mark && entry.method === 'POST' && entry.path === `/admin-api${IMPORT}`).length, 1)
    await waitForLoaded(page, lines)

    // A refusal in the envelope: its message, the dialog stays open.
    dialog = await openImport(page)
    await dialog.locator('input[type="file"]').setInputFiles(file)
    await page.route(`**/admin-api${IMPORT}?**`, (route) =>
      route.fulfill({ contentType: 'application/json', body: JSON.stringify({ code: 1002003000, msg: '导入用户数据不能为空！', data: null }) }),
    )
    await dialog.locator('[data-action="submit"]').click()
    await toast(page, '导入用户数据不能为空！')
    await dialog.locator('[data-action="submit"]:not(.is-disabled)').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await dialog.isVisible(), true)

    // A transport failure.
    await page.unroute(`**/admin-api${IMPORT}?**`)
    await page.route(`**/admin-api${IMPORT}?**`, (route) => route.abort('connectionreset'))
    await dialog.locator('[data-action="submit"]').click()
    await toast(page, '上传失败，请您重新上传！')
    await dialog.locator('[data-action="submit"]:not(.is-disabled)').waitFor({ timeout: PAGE_WAIT_MS })

    // Names are shown as text, never as markup.
    await page.unroute(`**/admin-api${IMPORT}?**`)
    await page.route(`**/admin-api${IMPORT}?**`, (route) =>
      route.fulfill({
        contentType: 'application/json',
        body: JSON.stringify({
          code: 0,
          msg: '',
          data: { createUsernames: ['<b id="injected">x</b>'], updateUsernames: [], failureUsernames: { '<i>y</i>': '用户账号已存在' } },
        }),
      }),
    )
    await dialog.locator('input[type="file"]').setInputFiles(file)
    await dialog.locator('[data-action="submit"]').click()
    alert = page.locator('.el-message-box').last()
    await alert.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(
      (await alert.locator('.el-message-box__message').textContent()).trim(),
      '上传成功数量：1;< <b id="injected">x</b> >更新成功数量：0;更新失败数量：1;< <i>y</i>: 用户账号已存在 >',
    )
    assert.equal(await page.locator('#injected').count(), 0)
  } finally {
    await context.close()
  }
})

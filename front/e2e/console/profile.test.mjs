// The profile page against the exam room: basic data, password, and social accounts bound once
// per provider answer and unbound again.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, CONSOLE_ADMIN, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite, waitWithConsole } from './support/consoleSession.mjs'
import { logMark, nextRequest, requestsTo, toast } from './support/listPage.mjs'
import { shoot } from './support/pageShots.mjs'

const suite = useConsoleSuite()

const PROFILE_PATH = '/user/profile'

async function openProfile() {
  // The window stays the "home" window across the trip to the provider's page and back (the
  // label would otherwise come from the address, which the provider does not hand back).
  const opened = await openConsoleRoute(suite, PROFILE_PATH, {
    beforeGoto: (page) => page.context().addInitScript(() => {
      window.__KESTROVA_SHIM_OPTIONS__ = { ...window.__KESTROVA_SHIM_OPTIONS__, label: 'home' }
    }),
  })
  await waitWithConsole(
    opened.page.locator('[data-field="username"]', { hasText: CONSOLE_ADMIN.username }).waitFor({ timeout: PAGE_WAIT_MS }),
    opened.lines,
  )
  return opened
}

async function roomProfile() {
  return consoleCall(suite.room, 'GET', '/system/user/profile/get', { token: await adminToken(suite.room) })
}

function basicField(page, label) {
  return page.locator('.profile__tabs .el-form-item', { hasText: label }).locator('input').first()
}

function socialRow(page, title) {
  return page.locator('.profile-social .el-table__row', { hasText: title })
}

test('basic data: a wrong mobile number is refused here, a new nickname is saved and shown', async () => {
  const { context, page, lines } = await openProfile()
  try {
    const before = await roomProfile()
    await waitWithConsole(page.waitForFunction((mobile) => [...document.querySelectorAll('.profile__tabs input')].some((input) => input.value === mobile), before.mobile, { timeout: PAGE_WAIT_MS }), lines)
    await shoot(page, 'profile-basic')

    let mark = logMark(suite.room)
    for (const wrong of ['1380000000', '138|0000000']) {
      await basicField(page, '手机号码').fill(wrong)
      await page.getByRole('button', { name: '保存' }).first().click()
      await waitWithConsole(page.locator('.profile__tabs .el-form-item__error', { hasText: '请输入正确的手机号码' }).waitFor({ timeout: PAGE_WAIT_MS }), lines)
    }
    assert.equal(requestsTo(suite.room, 'PUT', '/system/user/profile/update', mark).length, 0)

    const nickname = `管理员${process.pid}`
    await basicField(page, '手机号码').fill(before.mobile)
    await basicField(page, '用户昵称').fill(nickname)
    mark = logMark(suite.room)
    await page.getByRole('button', { name: '保存' }).first().click()
    const update = await nextRequest(suite.room, 'PUT', '/system/user/profile/update', mark)
    assert.deepEqual(update.body, { nickname, mobile: before.mobile, email: before.email, sex: before.sex })
    await toast(page, '修改成功')
    assert.equal((await roomProfile()).nickname, nickname)
    // The header's user menu follows the store.
    await waitWithConsole(page.locator('#v-tool-header', { hasText: nickname }).waitFor({ timeout: PAGE_WAIT_MS }), lines)
  } finally {
    await context.close()
  }
})

test('password: the confirmation must match, then the change is sent', async () => {
  const { context, page, lines } = await openProfile()
  try {
    await page.getByRole('tab', { name: '修改密码' }).click()
    const inputs = page.locator('.profile-password input')
    await inputs.nth(0).fill(CONSOLE_ADMIN.password)
    await inputs.nth(1).fill(CONSOLE_ADMIN.password)
    await inputs.nth(2).fill('something-else')
    let mark = logMark(suite.room)
    await page.locator('.profile-password').getByRole('button', { name: '保存' }).click()
    await waitWithConsole(page.locator('.profile-password .el-form-item__error', { hasText: '两次输入密码不一致' }).waitFor({ timeout: PAGE_WAIT_MS }), lines)
    assert.equal(requestsTo(suite.room, 'PUT', '/system/user/profile/update-password', mark).length, 0)

    await inputs.nth(2).fill(CONSOLE_ADMIN.password)
    await shoot(page, 'profile-password')
    mark = logMark(suite.room)
    await page.locator('.profile-password').getByRole('button', { name: '保存' }).click()
    const change = await nextRequest(suite.room, 'PUT', '/system/user/profile/update-password', mark)
    assert.deepEqual(change.body, { oldPassword: CONSOLE_ADMIN.password, newPassword: CONSOLE_ADMIN.password })
    await toast(page, '修改成功')
  } finally {
    await context.close()
  }
})

test('social accounts: the provider answer binds once, opens the social tab and leaves the address; unbind clears it', async () => {
  const { context, page, lines } = await openProfile()
  try {
    await page.getByRole('tab', { name: '社交信息' }).click()
    const dingtalk = socialRow(page, '钉钉')
    await waitWithConsole(dingtalk.getByText('未绑定').waitFor({ timeout: PAGE_WAIT_MS }), lines)

    const mark = logMark(suite.room)
    await dingtalk.getByRole('button', { name: '(绑定)' }).click()
    // The provider's page opens outside the window (the host's opener); the test follows it in the
    // page, and the provider sends the answer back to the profile. The address carries the answer
    // only until the page binds.
    await waitWithConsole(page.waitForFunction(() => window.__KESTROVA_SHIM__.callsOf('opener|open_url').length > 0, undefined, { timeout: PAGE_WAIT_MS }), lines)
    const [provider] = await page.evaluate(() => window.__KESTROVA_SHIM__.callsOf('opener|open_url').map((call) => call.args.url))
    assert.ok(provider.startsWith(suite.room.server.url), provider)
    assert.equal(new URL(page.url()).pathname, PROFILE_PATH)
    await page.goto(provider)
    await waitWithConsole(page.waitForURL((url) => url.pathname === PROFILE_PATH && url.searchParams.has('code'), { timeout: PAGE_WAIT_MS }), lines)
    const bind = await nextRequest(suite.room, 'POST', '/system/social-user/bind', mark)
    assert.equal(bind.body.type, 20)
    await toast(page, '绑定成功')
    await waitWithConsole(page.waitForURL((url) => url.pathname === PROFILE_PATH && !url.searchParams.has('code') && !url.searchParams.has('state'), { timeout: PAGE_WAIT_MS }), lines)
    await waitWithConsole(page.locator('.profile__tabs .el-tabs__item.is-active', { hasText: '社交信息' }).waitFor({ timeout: PAGE_WAIT_MS }), lines)
    await waitWithConsole(socialRow(page, '钉钉').getByText('已绑定').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    await shoot(page, 'profile-social')

    // A reload of the cleaned address binds nothing more.
    const loaded = logMark(suite.room)
    await page.reload()
    await waitWithConsole(socialRow(page, '钉钉').getByText('已绑定').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    await nextRequest(suite.room, 'GET', '/system/user/profile/get', loaded)
    assert.equal(requestsTo(suite.room, 'POST', '/system/social-user/bind', mark).length, 1)
    assert.deepEqual((await roomProfile()).socialUsers.map((user) => user.type), [20])

    const unbindMark = logMark(suite.room)
    await socialRow(page, '钉钉').getByRole('button', { name: '(解绑)' }).click()
    const unbind = await nextRequest(suite.room, 'DELETE', '/system/social-user/unbind', unbindMark)
    assert.equal(unbind.body.type, 20)
    assert.ok(unbind.body.openid)
    await toast(page, '解绑成功')
    await waitWithConsole(socialRow(page, '钉钉').getByText('未绑定').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    assert.deepEqual((await roomProfile()).socialUsers, [])
  } finally {
    await context.close()
  }
})

/** A small picture to crop: 1 × 1 red pixel. */
const PICTURE = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==',
  'base64',
)

test('avatar: a cropped picture is uploaded as avatarFile and becomes the header avatar', async () => {
  const { context, page, lines } = await openProfile()
  try {
    await page.locator('.profile-avatar [data-action="open"]').click()
    const dialog = page.locator('.el-dialog', { hasText: '头像上传' })
    await waitWithConsole(dialog.waitFor({ timeout: PAGE_WAIT_MS }), lines)
    await dialog.locator('input[type="file"]').setInputFiles({ name: 'me.png', mimeType: 'image/png', buffer: PICTURE })
    const confirm = dialog.locator('[data-action="confirm"]')
    await waitWithConsole(page.waitForFunction((button) => !button.disabled, await confirm.elementHandle(), { timeout: PAGE_WAIT_MS }), lines)
    await shoot(page, 'profile-avatar')
    const mark = logMark(suite.room)
    const uploaded = suite.room.server.log.waitFor((entry) => entry.seq > mark && entry.method === 'POST' && entry.path === '/admin-api/system/user/profile/update-avatar')
    await confirm.click()
    const upload = await uploaded
    assert.match(upload.body.toString('latin1'), /name="avatarFile"; filename="[^"]+"/)
    await toast(page, '上传成功')
    const avatar = (await roomProfile()).avatar
    assert.ok(avatar, 'the room keeps the new avatar')
    await waitWithConsole(page.locator(`#v-tool-header img[src="${avatar}"]`).waitFor({ timeout: PAGE_WAIT_MS }), lines)
  } finally {
    await context.close()
  }
})

// The console sign-in page against the exam room: the password form, and each further form of
// the page reached from it and sent to the room.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { consoleOf } from '../support/browser.mjs'
import { adminToken, CONSOLE_ADMIN, CONSOLE_SCHOOL, consoleCall, consoleContext, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite, waitWithConsole } from './support/consoleSession.mjs'
import { logMark, nextRequest, requestsTo, toast } from './support/listPage.mjs'
import { shoot } from './support/pageShots.mjs'
import { bodyOf, fill, press, shownForm, SIGN_IN_PATH, smsCode, waitForForm, waitForPath } from './support/signInPage.mjs'

const suite = useConsoleSuite()

const SCENE_SIGN_IN = 21
const SCENE_RESET = 23

async function openSignIn() {
  const opened = await openConsoleRoute(suite, SIGN_IN_PATH)
  await waitForForm(opened.page, opened.lines, '登录')
  return opened
}

async function adminMobile() {
  const profile = await consoleCall(suite.room, 'GET', '/system/user/profile/get', { token: await adminToken(suite.room) })
  return profile.mobile
}

async function storedAccessToken(page) {
  return page.evaluate(() => JSON.parse(JSON.parse(localStorage.getItem('ACCESS_TOKEN')).v))
}

test('the password form signs in without a captcha and remembers the form', async () => {
  const { context, page, lines, tokens } = await openSignIn()
  try {
    // The language switch's icon comes with the front end, not from an icon service.
    await waitWithConsole(page.locator('.console-sign-in .v-locale-dropdown svg').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    await shoot(page, 'sign-in-login')
    await fill(page, '请输入租户名称', CONSOLE_SCHOOL.name)
    await fill(page, '请输入用户名', CONSOLE_ADMIN.username)
    await fill(page, '请输入密码', CONSOLE_ADMIN.password)
    const mark = logMark(suite.room)
    await press(page, '登录')
    const login = await nextRequest(suite.room, 'POST', '/system/auth/login', mark)
    assert.deepEqual(
      { ...bodyOf(login), password: undefined },
      { tenantName: CONSOLE_SCHOOL.name, username: 'admin', password: undefined, captchaVerification: '', userType: '1', rememberMe: true },
    )
    await waitForPath(page, lines, '/index')
    const token = await storedAccessToken(page)
    assert.notEqual(token, tokens.accessToken, 'the new sign-in replaced the tokens')
    const remembered = await page.evaluate(() => JSON.parse(JSON.parse(localStorage.getItem('loginForm')).v))
    assert.equal(remembered.username, 'admin')
    assert.notEqual(remembered.password, CONSOLE_ADMIN.password, 'the remembered password is not kept in the clear')
  } finally {
    await context.close()
  }
})

test('"忘记密码?" shows the reset form, which resets the password by an SMS code', async () => {
  const mobile = await adminMobile()
  const { context, page, lines } = await openSignIn()
  try {
    await page.getByText('忘记密码?').click()
    await waitForForm(page, lines, '重置密码')
    await fill(page, '请输入租户名称', CONSOLE_SCHOOL.name)
    await fill(page, '请输入手机号码', mobile)
    let mark = logMark(suite.room)
    await press(page, '获取验证码')
    const sent = await nextRequest(suite.room, 'POST', '/system/auth/send-sms-code', mark)
    assert.deepEqual(bodyOf(sent), { tenantName: CONSOLE_SCHOOL.name, mobile, captchaVerification: '', scene: SCENE_RESET })
    await toast(page, '验证码已发送')
    await waitWithConsole(shownForm(page).getByText('秒后可重新获取').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    await shoot(page, 'sign-in-reset')

    // The same password again: the other tests of this room sign in with it.
    await fill(page, '请输入密码', CONSOLE_ADMIN.password)
    await fill(page, '确认密码', CONSOLE_ADMIN.password)
    await fill(page, '请输入验证码', await smsCode(suite.room, mobile, SCENE_RESET))
    mark = logMark(suite.room)
    await press(page, '重置密码')
    const reset = await nextRequest(suite.room, 'POST', '/system/auth/reset-password', mark)
    assert.equal(bodyOf(reset).mobile, mobile)
    await toast(page, '重置密码成功')
    await waitForForm(page, lines, '登录')
  } finally {
    await context.close()
  }
})

test('the reset form refuses a short mobile number before asking the room', async () => {
  const { context, page, lines } = await openSignIn()
  try {
    await page.getByText('忘记密码?').click()
    await waitForForm(page, lines, '重置密码')
    await fill(page, '请输入手机号码', '1380000')
    const mark = logMark(suite.room)
    await press(page, '获取验证码')
    await waitWithConsole(shownForm(page).getByText('手机号长度为11位').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    assert.equal(suite.room.server.log.all().filter((entry) => entry.seq > mark && entry.path.endsWith('/send-sms-code')).length, 0)
  } finally {
    await context.close()
  }
})

test('the mobile form signs in with an SMS code', async () => {
  const mobile = await adminMobile()
  const { context, page, lines } = await openSignIn()
  try {
    await press(page, '手机登录')
    await waitForForm(page, lines, '手机登录')
    await fill(page, '请输入租户名称', CONSOLE_SCHOOL.name)
    await fill(page, '请输入手机号码', mobile)
    let mark = logMark(suite.room)
    await press(page, '获取验证码')
    assert.deepEqual(bodyOf(await nextRequest(suite.room, 'POST', '/system/auth/send-sms-code', mark)), { mobile, scene: SCENE_SIGN_IN })
    await toast(page, '验证码已发送')
    await fill(page, '请输入验证码', await smsCode(suite.room, mobile, SCENE_SIGN_IN))
    await shoot(page, 'sign-in-mobile')
    mark = logMark(suite.room)
    await press(page, '登录')
    await nextRequest(suite.room, 'POST', '/system/auth/sms-login', mark)
    await waitForPath(page, lines, '/index')
  } finally {
    await context.close()
  }
})

test('the QR code form shows a code and leads back', async () => {
  const { context, page, lines } = await openSignIn()
  try {
    await press(page, '二维码登录')
    await waitForForm(page, lines, '二维码登录')
    await waitWithConsole(page.locator('.console-qr canvas, .console-qr img').first().waitFor({ timeout: PAGE_WAIT_MS }), lines)
    assert.ok(await page.getByText('扫描二维码登录').isVisible())
    await shoot(page, 'sign-in-qrcode')
    await press(page, '返回')
    await waitForForm(page, lines, '登录')
  } finally {
    await context.close()
  }
})

test('the register form creates an account and signs it in', async () => {
  const { context, page, lines } = await openSignIn()
  try {
    await press(page, '注册')
    await waitForForm(page, lines, '注册')
    await fill(page, '请输入租户名称', CONSOLE_SCHOOL.name)
    const username = `reg${process.pid}`
    await fill(page, '请输入用户名', username)
    await fill(page, '昵称', '新同事')
    await fill(page, '请输入密码', 'pass<1')
    await fill(page, '确认密码', 'pass<1')
    await press(page, '注册')
    await waitWithConsole(shownForm(page).getByText('不能包含非法字符').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    await fill(page, '请输入密码', 'pass-123')
    await fill(page, '确认密码', 'pass-123')
    await shoot(page, 'sign-in-register')
    const mark = logMark(suite.room)
    await press(page, '注册')
    const register = bodyOf(await nextRequest(suite.room, 'POST', '/system/auth/register', mark))
    assert.equal(register.username, username)
    assert.equal(register.tenantId, CONSOLE_SCHOOL.tenantId)
    await waitForPath(page, lines, '/index')
  } finally {
    await context.close()
  }
})

test('the authorisation form asks for the client scopes and follows the room to the client', async () => {
  const back = `${suite.front.url}/oauth-back`
  const query = new URLSearchParams({ client_id: 'xinghe-portal', response_type: 'code', redirect_uri: back, state: 'st-1' })
  const { context, page, lines } = await openConsoleRoute(suite, `/sign-in/sso?${query}`)
  try {
    await waitForForm(page, lines, '三方授权')
    await waitWithConsole(page.getByText('访问你的个人信息').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    assert.ok(await page.getByText('修改你的个人信息').isVisible())
    await shoot(page, 'sign-in-sso')
    await page.getByText('访问你的个人信息').click()
    const mark = logMark(suite.room)
    await page.getByRole('button', { name: '同意授权' }).click()
    const decision = await nextRequest(suite.room, 'POST', '/system/oauth2/authorize', mark)
    const sent = decision.query
    assert.equal(sent.get('client_id'), 'xinghe-portal')
    assert.equal(sent.get('auto_approve'), 'false')
    assert.equal(Object.keys(JSON.parse(sent.get('scope'))).length, 2)
    await waitWithConsole(page.waitForURL((url) => url.pathname === '/oauth-back' && url.searchParams.get('state') === 'st-1', { timeout: PAGE_WAIT_MS }), lines)
  } finally {
    await context.close()
  }
})

/** A new page of a signed-in context that stays the "home" window across outside pages. */
async function homeWindowPage() {
  const { context } = await consoleContext(suite)
  await context.addInitScript(() => {
    window.__KESTROVA_SHIM_OPTIONS__ = { ...window.__KESTROVA_SHIM_OPTIONS__, label: 'home' }
  })
  const page = await context.newPage()
  return { context, page, lines: consoleOf(page) }
}

/** The room's stand-in provider page for DingTalk, sending the browser back to the social sign-in page. */
async function dingtalkAuthorizeAddress() {
  return consoleCall(suite.room, 'GET', '/system/auth/social-auth-redirect', {
    token: await adminToken(suite.room),
    query: { type: 20, redirectUri: `${suite.front.url}/sign-in/social-login?${encodeURIComponent('type=20')}` },
  })
}

test('the social sign-in page binds an unknown account by a password sign-in, and signs a bound one in at once', async () => {
  const { context, page, lines } = await homeWindowPage()
  try {
    const first = await dingtalkAuthorizeAddress()
    let mark = logMark(suite.room)
    await page.goto(first)
    const tried = await nextRequest(suite.room, 'POST', '/system/auth/social-login', mark)
    assert.equal(tried.body.type, 20)
    await waitForForm(page, lines, '登录')
    // Not bound yet: the form stays, starting with no account, not remembered.
    assert.equal(await shownForm(page).getByPlaceholder('请输入用户名', { exact: true }).inputValue(), '')
    assert.equal(await shownForm(page).locator('.el-checkbox.is-checked').count(), 0)
    await shoot(page, 'sign-in-social')
    await fill(page, '请输入租户名称', CONSOLE_SCHOOL.name)
    await fill(page, '请输入用户名', CONSOLE_ADMIN.username)
    await fill(page, '请输入密码', CONSOLE_ADMIN.password)
    mark = logMark(suite.room)
    await press(page, '登录')
    const login = await nextRequest(suite.room, 'POST', '/system/auth/login', mark)
    assert.equal(login.body.socialType, 20)
    assert.equal(login.body.socialCode, tried.body.code)
    assert.equal(login.body.socialState, tried.body.state)
    await waitForPath(page, lines, '/index')

    // Bound now: the provider's next answer signs in without the form.
    const again = await dingtalkAuthorizeAddress()
    mark = logMark(suite.room)
    await page.goto(again)
    await nextRequest(suite.room, 'POST', '/system/auth/social-login', mark)
    await waitForPath(page, lines, '/index')
    assert.equal(requestsTo(suite.room, 'POST', '/system/auth/login', mark).length, 0)
  } finally {
    await context.close()
  }
})

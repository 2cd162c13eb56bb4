// The sign-in page against the exam-room doubles, as a student or proctor uses it: configuring
// the server and the site, signing in under each login mode, and what the first sign-in starts.

import assert from 'node:assert/strict'
import { afterEach, describe, it } from 'node:test'

import { useExamRoomSuite } from '../support/examRoomSuite.mjs'
import {
  configuredStorage,
  fieldLabels,
  hostCalls,
  messageBox,
  openLoginWindow,
  PAGE_WAIT_MS,
  SCHOOL,
  signIn,
  storageOf,
  waitWithConsole,
} from './loginWindow.mjs'

const ADDRESS_KEYS = ['serverIP', 'fullServerIP', 'httpMode', 'examServerName']

const env = useExamRoomSuite()
let context

afterEach(async () => {
  await context?.close()
  context = undefined
  env.room.server.settings.loginMode = '2'
  for (const double of [env.room.server, env.room.agent, env.room.judge]) {
    double.faults.clear()
    double.log.clear()
  }
})

async function open(items, options) {
  const window = await openLoginWindow(env, items, options)
  context = window.context
  return window
}

/** Waits until the form shows exactly `labels` (the page starts in mode 1 until the server answers). */
function waitForLabels(page, labels) {
  return page.waitForFunction(
    (expected) =>
      [...document.querySelectorAll('[data-test="login-form"] .el-form-item__label')].map((node) => node.textContent).join('|') === expected,
    labels.join('|'),
    { timeout: PAGE_WAIT_MS },
  )
}

function queryOf(entry) {
  return new URLSearchParams(entry.rawQuery)
}

describe('configuring the server', () => {
  it('tests an address, keeps the old values when a test or save fails, and saves address and school', async () => {
    const { page } = await open()
    await page.locator('[data-test="open-server-dialog"]').click()
    const dialog = page.locator('.el-dialog')
    await dialog.waitFor()
    assert.equal((await dialog.locator('.el-dialog__title').textContent()).trim(), '配置服务器地址')
    const address = page.locator('input[data-test="server-address"]')
    const result = page.locator('[data-test="test-result"]')

    await address.fill('127.0.0.1')
    await page.locator('[data-test="test-server"]').click()
    await page.waitForFunction(() => document.querySelector('[data-test="test-result"]')?.textContent?.trim() === '测试成功')
    assert.equal(await result.evaluate((node) => node.style.color), 'green')
    assert.deepEqual(await storageOf(page, ADDRESS_KEYS), { serverIP: null, fullServerIP: null, httpMode: null, examServerName: null })

    const reloaded = page.waitForEvent('load')
    await page.locator('[data-test="save-server"]').click()
    await reloaded
    const saved = { serverIP: '127.0.0.1', fullServerIP: 'http://127.0.0.1:48080', httpMode: 'http://', examServerName: SCHOOL }
    await page.locator('[data-test="login-page"]').waitFor()
    assert.deepEqual(await storageOf(page, ADDRESS_KEYS), saved)
    const lookups = env.room.server.log.find('/admin-api/system/tenant/get-by-website', 'GET')
    assert.equal(lookups.length, 1)
    assert.equal(queryOf(lookups[0]).get('website'), '127.0.0.1')

    // A dotted address pasted with its scheme and port, on a machine where nothing answers.
    await page.locator('[data-test="open-server-dialog"]').click()
    assert.equal(await address.inputValue(), '127.0.0.1', 'the dialog shows the stored address')
    for (const button of ['test-server', 'save-server']) {
      await address.fill('http://127.0.0.2:9000')
      await page.locator(`[data-test="${button}"]`).click()
      await page.waitForFunction(() => document.querySelector('[data-test="test-result"]')?.textContent?.trim() === '测试失败')
      assert.equal(await result.evaluate((node) => node.style.color), 'red')
      assert.equal(await address.inputValue(), '127.0.0.1', `${button}: the field shows the stored address again`)
      assert.deepEqual(await storageOf(page, ADDRESS_KEYS), saved, `${button}: nothing stored`)
      // A passing test of the stored address turns the result green again for the next round.
      await page.locator('[data-test="test-server"]').click()
      await page.waitForFunction(() => document.querySelector('[data-test="test-result"]')?.textContent?.trim() === '测试成功')
    }
  })

  it('saves the address but asks for the site by hand when no school has that website', async () => {
    const { page } = await open({ examServerName: 'old name' })
    env.room.server.faults.add({
      path: '/admin-api/system/tenant/get-by-website',
      action: { kind: 'envelope', code: 404, msg: '租户不存在' },
    })
    await page.locator('[data-test="open-server-dialog"]').click()
    await page.locator('input[data-test="server-address"]').fill('localhost:48080')
    // The page reloads 10 ms after the toast, so it is noted as it appears, across the reload.
    await page.evaluate(() => {
      new MutationObserver(() => {
        for (const message of document.querySelectorAll('.el-message--error')) {
          sessionStorage.setItem('__errorToast', message.textContent ?? '')
        }
      }).observe(document.body, { childList: true, subtree: true })
    })
    const reloaded = page.waitForEvent('load')
    await page.locator('[data-test="save-server"]').click()
    await reloaded
    await page.locator('[data-test="login-page"]').waitFor()
    assert.match(
      (await page.evaluate(() => sessionStorage.getItem('__errorToast'))) ?? '',
      /获取学校名称失败，请手动设置/,
    )
    assert.deepEqual(await storageOf(page, ADDRESS_KEYS), {
      serverIP: 'localhost:48080',
      fullServerIP: 'http://localhost:48080',
      httpMode: 'http://',
      examServerName: 'old name',
    })
  })

  it('changes the site name and sends it encoded when signing in', async () => {
    const { page } = await open(configuredStorage(env.room))
    await page.locator('[data-test="open-site-dialog"]').click()
    assert.equal((await page.locator('.el-dialog__title').textContent()).trim(), '考点服务器设置')
    await page.locator('input[data-test="site-name"]').fill('A&B 学校#1+')
    const reloaded = page.waitForEvent('load')
    await page.locator('[data-test="change-site"]').click()
    await reloaded
    await page.locator('[data-test="login-page"]').waitFor()
    assert.equal((await storageOf(page, ['examServerName'])).examServerName, 'A&B 学校#1+')

    await signIn(page, { username: '2024002', password: '123456' })
    await page.locator('.el-notification').waitFor({ timeout: PAGE_WAIT_MS })
    const lookups = env.room.server.log.find('/admin-api/system/tenant/get-id-by-name', 'GET')
    assert.equal(lookups.length, 1)
    assert.match(lookups[0].rawQuery, /^name=A%26B%20%E5%AD%A6%E6%A0%A1%231%2B$/)
    assert.equal(new URL(page.url()).pathname, '/login')
  })

  it('asks for the server before anything else', async () => {
    const { page } = await open({ examServerName: SCHOOL })
    await signIn(page, { username: '2024002' })
    await page.locator('.el-message--error', { hasText: '请先设置服务器IP' }).waitFor()
    assert.deepEqual(await hostCalls(page, 'run_sidecar'), [], 'nothing started without a server')
  })
})

describe('signing in', () => {
  const modes = [
    { mode: '1', labels: ['考号:', '姓名:'], values: { username: '2024002', nickname: '李四' } },
    { mode: '2', labels: ['考号:', '密码:'], values: { username: '2024002', password: '123456' } },
    { mode: '4', labels: ['身份证:', '密码:'], values: { username: '110101200502022345', password: '123456' } },
    { mode: '3', labels: ['考号:'], values: { username: '2024002' } },
  ]
  for (const { mode, labels, values } of modes) {
    it(`in login mode ${mode} with ${labels.join(' ')} reaches the home page`, async () => {
      env.room.server.settings.loginMode = mode
      const { page, lines } = await open(configuredStorage(env.room))
      await waitForLabels(page, labels)
      assert.deepEqual(await fieldLabels(page), labels)
      if (mode === '4') {
        assert.equal(await page.locator('input[data-test="field-username"]').getAttribute('maxlength'), '18')
      }
      await signIn(page, values)
      await waitWithConsole(page.waitForURL((url) => url.pathname === '/index', { timeout: PAGE_WAIT_MS }), lines)
      const stored = await storageOf(page, ['ACCESS_TOKEN', 'REFRESH_TOKEN', 'refreshLogoutName', 'tenantId'])
      assert.notEqual(stored.ACCESS_TOKEN, null)
      assert.notEqual(stored.REFRESH_TOKEN, null)
      assert.equal(stored.refreshLogoutName, values.username)
      assert.equal(JSON.parse(JSON.parse(stored.tenantId).v), 1)
      const login = env.room.server.log.find('/admin-api/system/auth/login', 'POST')
      assert.equal(login.length, 1)
      const form = JSON.parse(Buffer.from(login[0].body).toString())
      assert.equal(form.tenantName, SCHOOL)
      assert.equal(form.userType, '2')
      assert.equal(form.captchaVerification, '')
    })
  }

  it('counts the characters typed beside each field', async () => {
    const { page } = await open(configuredStorage(env.room))
    await waitForLabels(page, ['考号:', '密码:'])
    assert.equal(await page.locator('[data-test="count-username"]').count(), 0)
    await page.locator('input[data-test="field-username"]').fill('20240')
    assert.equal(await page.locator('[data-test="count-username"]').textContent(), '5')
  })

  it('requests the companion programs once per window load, even after a failed sign-in, and the judge after the first success', async () => {
    const { page, lines } = await open(configuredStorage(env.room))
    await waitForLabels(page, ['考号:', '密码:'])
    await signIn(page, { username: '2024002', password: 'wrong' })
    await page.locator('.el-notification', { hasText: '登录失败，账号密码不正确' }).waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('[data-test="login"]:not(.is-loading)').waitFor()
    assert.deepEqual(await hostCalls(page, 'run_sidecar'), [{ appName: 'Applications' }, { appName: 'AppCheckClose' }])
    assert.equal(env.room.agent.log.find('/openjudgement').length, 0, 'no judge without a sign-in')

    await signIn(page, { username: '2024002', password: '123456' })
    await waitWithConsole(page.waitForURL((url) => url.pathname === '/index', { timeout: PAGE_WAIT_MS }), lines)
    assert.equal((await hostCalls(page, 'run_sidecar')).length, 2, 'not started again')
    const judgeStarts = env.room.agent.log.find('/openjudgement')
    assert.equal(judgeStarts.length, 1)
    const query = queryOf(judgeStarts[0])
    assert.equal(query.get('exepath'), 'C:\\Program Files\\Kestrova\\judgement\\judgement.exe')
    assert.equal(query.get('workingdirectory'), 'C:\\Program Files\\Kestrova\\judgement')
    assert.equal(query.get('type'), '2')
    assert.equal(query.get('ip'), '127.0.0.1')
    assert.equal(await page.locator('.el-message-box').count(), 0, 'the judge started: no message')
  })

  const judgeFailures = [
    {
      what: 'the agent is not running',
      prepare: () => env.room.agent.double.refuseConnections(),
      undo: () => env.room.agent.double.acceptConnections(),
      text: /^判分程序启动失败：/,
    },
    {
      what: 'the agent answers something other than "success"',
      prepare: () => env.room.agent.faults.add({ path: '/openjudgement', action: { kind: 'envelope', code: 1, msg: '判分程序已损坏' } }),
      undo: () => undefined,
      text: /^判分程序已损坏$/,
    },
  ]
  for (const { what, prepare, undo, text } of judgeFailures) {
    it(`says so when the judge cannot start because ${what}; confirming closes the main window`, async () => {
      const { page, lines } = await open(configuredStorage(env.room))
      await waitForLabels(page, ['考号:', '密码:'])
      prepare()
      try {
        await signIn(page, { username: '2024002', password: '123456' })
        const box = await waitWithConsole(messageBox(page), lines)
        assert.equal(box.title, '系统提示')
        assert.match(box.text, text)
        assert.deepEqual(box.buttons, ['确定'])
        assert.equal(box.hasClose, false)
        await page.keyboard.press('Escape')
        assert.equal(await page.locator('.el-message-box').count(), 1, 'Escape does not dismiss it')
        assert.deepEqual(await hostCalls(page, 'window|close'), [])
        await box.box.locator('button', { hasText: '确定' }).click()
        await page.waitForFunction(() => window.__KESTROVA_SHIM__.callsOf('window|close').length === 1)
        assert.deepEqual(await hostCalls(page, 'window|close'), [{ label: 'login' }])
      } finally {
        undo()
      }
    })
  }
})

describe('debug mode', () => {
  it('switches to the debug server and school and back to the kept settings', async () => {
    const { page } = await open(configuredStorage(env.room))
    await page.locator('[data-test="switch-mode"]').click()
    let box = await messageBox(page)
    assert.equal(box.text, '确定切换到调考模式吗?')
    let reloaded = page.waitForEvent('load')
    await box.box.locator('button', { hasText: '确定' }).click()
    await reloaded
    await page.locator('[data-test="login-page"]').waitFor()
    assert.equal((await page.locator('[data-test="heading"]').textContent()).trim(), 'Kestrova（调考模式）')
    assert.equal(await page.locator('[data-test="open-server-dialog"]').count(), 0)
    assert.equal(
      await page.locator('[data-test="login-page"]').evaluate((node) => getComputedStyle(node).backgroundColor),
      'rgb(255, 107, 53)',
    )
    assert.deepEqual(await storageOf(page, [...ADDRESS_KEYS, 'isDebugMode', 'normalServerIP']), {
      serverIP: '127.0.0.1:48080',
      fullServerIP: 'http://127.0.0.1:48080',
      httpMode: 'http://',
      examServerName: 'Tollemar',
      isDebugMode: 'true',
      normalServerIP: '127.0.0.1',
    })

    await page.locator('[data-test="switch-mode"]').click()
    box = await messageBox(page)
    assert.equal(box.text, '确定切换回正式模式吗?')
    reloaded = page.waitForEvent('load')
    await box.box.locator('button', { hasText: '确定' }).click()
    await reloaded
    await page.locator('[data-test="login-page"]').waitFor()
    assert.deepEqual(await storageOf(page, [...ADDRESS_KEYS, 'isDebugMode']), { ...configuredStorage(env.room), isDebugMode: null })
    assert.equal((await page.locator('[data-test="heading"]').textContent()).trim(), 'Kestrova')
  })
})

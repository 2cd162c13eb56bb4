// The boot of a window in a real browser: the test build of the front end (host shim inside),
// served like the host serves it, against a small stand-in exam server.

import assert from 'node:assert/strict'
import { mkdir } from 'node:fs/promises'
import { after, before, describe, it } from 'node:test'
import { fileURLToPath } from 'node:url'

import { animationsSettled, consoleOf, contextWithStorage, launchBrowser, wrapped } from './support/browser.mjs'
import { buildShimFront } from './support/buildShim.mjs'
import { closedAddress, permissionInfo, startFakeExamServer } from './support/fakeExamServer.mjs'
import { startStaticServer } from './support/staticServer.mjs'

const RESULTS = fileURLToPath(new URL('../test-results/', import.meta.url))
/** Longer than the main window's 5-second wait for the server, with room for a slow machine. */
const SIGN_IN_WAIT_MS = 20_000

let front
let server
let browser

before(async () => {
  const dist = await buildShimFront()
  front = await startStaticServer(dist)
  server = await startFakeExamServer()
  browser = await launchBrowser()
  await mkdir(RESULTS, { recursive: true })
})

after(async () => {
  await browser?.close()
  await server?.close()
  await front?.close()
})

/** A window signed in on `serverAddress`; the user info cached by an earlier window when asked. */
function signedIn(serverAddress, { cachedUser = true } = {}) {
  const items = {
    fullServerIP: serverAddress,
    ACCESS_TOKEN: wrapped('stored-access'),
    REFRESH_TOKEN: wrapped('stored-refresh'),
    temporaryId: '0123456789abcdef',
  }
  if (cachedUser) {
    items.user = wrapped(permissionInfo)
    items.roleRouters = wrapped([])
  }
  return items
}

async function openWindow(items, address) {
  const context = await contextWithStorage(browser, items)
  const page = await context.newPage()
  const lines = consoleOf(page)
  const scripts = []
  page.on('request', (request) => {
    if (request.resourceType() === 'script') scripts.push(new URL(request.url()).pathname)
  })
  await page.goto(`${front.url}${address}`)
  return { context, page, lines, scripts }
}

async function signInTraces(page) {
  return page.evaluate(() =>
    Object.fromEntries(
      ['ACCESS_TOKEN', 'REFRESH_TOKEN', 'user', 'roleRouters', 'temporaryId'].map((key) => [
        key,
        localStorage.getItem(key),
      ]),
    ),
  )
}

const SIGNED_OUT = { ACCESS_TOKEN: null, REFRESH_TOKEN: null, user: null, roleRouters: null, temporaryId: null }

async function expectSignInPage(page, lines) {
  try {
    await page.waitForSelector('[data-test="product-name"]', { timeout: SIGN_IN_WAIT_MS })
  } catch (error) {
    throw new Error(`${error.message}\nconsole:\n${lines.join('\n')}`, { cause: error })
  }
  assert.equal(new URL(page.url()).pathname, '/login')
  assert.equal(await page.locator('h1').textContent(), '考生登录')
  assert.equal(await page.locator('#app .app-placeholder').count(), 0, 'the placeholder is gone')
  const onTop = await page.evaluate(() => window.__KESTROVA_SHIM__.windows.get('login').alwaysOnTop)
  assert.equal(onTop, false, 'the main window is no longer always on top')
}

describe('the main window', () => {
  it('starts without a sign-in on the sign-in page, loading neither the layout nor English', async () => {
    server.clear()
    const { context, page, lines, scripts } = await openWindow({ fullServerIP: server.url }, '/login')
    await expectSignInPage(page, lines)
    // Without a sign-in the boot calls nothing; the sign-in page itself asks for its login form.
    const paths = server.log.map((entry) => entry.path)
    assert.deepEqual(paths, ['/admin-api/system/auth/login_config'], 'no other server call without a sign-in')
    const loaded = scripts.join('\n')
    assert.ok(scripts.some((path) => /\/assets\/zh-CN-[\w-]+\.js$/.test(path)), loaded)
    assert.ok(!scripts.some((path) => /\/assets\/(Layout|en)-[\w-]+\.js$/.test(path)), loaded)
    await context.close()
  })

  it('signs a stored sign-in out on the server and opens the sign-in page', async () => {
    server.clear()
    const { context, page, lines } = await openWindow(signedIn(server.url), '/index')
    await expectSignInPage(page, lines)
    const signOuts = server.calls('POST', '/admin-api/system/auth/logout')
    assert.equal(signOuts.length, 1)
    assert.equal(signOuts[0].authorization, 'Bearer stored-access')
    assert.deepEqual(await signInTraces(page), SIGNED_OUT)
    await context.close()
  })

  it('opens the sign-in page when the server is down, forgetting the sign-in locally', async () => {
    const { context, page, lines } = await openWindow(signedIn(await closedAddress()), '/login')
    await expectSignInPage(page, lines)
    assert.deepEqual(await signInTraces(page), SIGNED_OUT)
    assert.ok(lines.some((line) => line.includes('服务器登出失败，已清除本地登录信息')), lines.join('\n'))
    await context.close()
  })

  it('opens the sign-in page when the server never answers the sign-out', async () => {
    server.clear()
    server.state.hangSignOut = true
    try {
      const { context, page, lines } = await openWindow(signedIn(server.url), '/login')
      await expectSignInPage(page, lines)
      assert.equal(server.calls('POST', '/admin-api/system/auth/logout').length, 1)
      assert.deepEqual(await signInTraces(page), SIGNED_OUT)
      await context.close()
    } finally {
      server.state.hangSignOut = false
    }
  })
})

describe('an auxiliary window', () => {
  it('keeps the stored sign-in and loads the user info', async () => {
    server.clear()
    const { context, page, lines } = await openWindow(
      signedIn(server.url, { cachedUser: false }),
      '/dialog?hostLabel=dialog',
    )
    await page.waitForFunction(() => document.getElementById('app')?.hasAttribute('data-v-app'), null, {
      timeout: SIGN_IN_WAIT_MS,
    })
    assert.equal(server.calls('POST', '/admin-api/system/auth/logout').length, 0, lines.join('\n'))
    const infoCalls = server.calls('GET', '/admin-api/system/auth/get-permission-info')
    assert.equal(infoCalls.length, 1)
    assert.equal(infoCalls[0].authorization, 'Bearer stored-access')
    assert.equal(new URL(page.url()).pathname, '/dialog')
    const stored = await page.evaluate(() => JSON.parse(JSON.parse(localStorage.getItem('user')).v))
    assert.equal(stored.user.nickname, '张三')
    assert.notEqual(await page.evaluate(() => localStorage.getItem('ACCESS_TOKEN')), null)
    await context.close()
  })
})

describe('languages', () => {
  it('shows the main layout in zh-CN and, after switching, in en', async () => {
    const { context, page, lines } = await openWindow(signedIn(server.url), '/index?hostLabel=dialog')
    const nickname = page.locator('[data-test="user-nickname"]')
    await nickname.waitFor({ timeout: SIGN_IN_WAIT_MS }).catch((error) => {
      throw new Error(`${error.message}\nconsole:\n${lines.join('\n')}`, { cause: error })
    })
    assert.equal(await nickname.textContent(), '张三')
    assert.equal(await page.title(), 'Kestrova - 首页')
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'zh-CN')
    await page.locator('[data-test="user-info"]').click()
    const signOut = page.locator('[data-test="sign-out"]')
    await signOut.waitFor()
    assert.match(await signOut.textContent(), /退出系统/)
    await animationsSettled(page)
    await page.screenshot({ path: `${RESULTS}main-layout-zh-CN.png` })

    // What the language switcher does: store the language, then reload the window.
    await page.evaluate((value) => localStorage.setItem('lang', value), wrapped('en'))
    await page.reload()
    await nickname.waitFor({ timeout: SIGN_IN_WAIT_MS })
    assert.equal(await page.title(), 'Kestrova - Home')
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en')
    await page.locator('[data-test="user-info"]').click()
    await signOut.waitFor()
    assert.match(await signOut.textContent(), /Login out/)
    // Let the menu's opening animation and the progress bar finish before the picture.
    await animationsSettled(page)
    await page.screenshot({ path: `${RESULTS}main-layout-en.png` })
    await context.close()
  })
})

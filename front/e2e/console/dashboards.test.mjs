// The console's own pages against the exam room: the two dashboards, the exception pages and the
// report designer frames.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite, waitWithConsole } from './support/consoleSession.mjs'
import { shoot } from './support/pageShots.mjs'

const suite = useConsoleSuite()

/** What the client core asks on the first navigation of a window, whichever page it opens. */
const CORE_BOOT_CALLS = new Set(['/admin-api/system/auth/get-permission-info', '/admin-api/system/dict-data/simple-list'])

/** Every call to the room's server that `page` makes from now on, as "METHOD /path". */
function serverCallsOf(page) {
  const calls = []
  page.on('request', (request) => {
    const address = new URL(request.url())
    if (address.origin === suite.room.server.url) calls.push({ method: request.method(), path: address.pathname })
  })
  return calls
}

async function waitForText(page, lines, selector, text) {
  await waitWithConsole(page.locator(selector, { hasText: text }).first().waitFor({ timeout: PAGE_WAIT_MS }), lines)
}

test('the workplace shows its fixed figures and asks the server nothing of its own', async () => {
  let calls = []
  const { context, page, lines } = await openConsoleRoute(suite, '/dashboard/workplace', {
    beforeGoto: (opened) => {
      calls = serverCallsOf(opened)
    },
  })
  try {
    // The counters end on the page's constants whatever the server holds.
    await waitForText(page, lines, '[data-counter="project"]', '40')
    await waitForText(page, lines, '[data-counter="access"]', '2,340')
    await waitForText(page, lines, '[data-counter="toDo"]', '10')
    await waitForText(page, lines, '.workplace__welcome', '系统管理员')
    assert.equal(await page.locator('.workplace__project').count(), 6)
    assert.equal(await page.locator('.workplace__notice').count(), 4)
    assert.equal(await page.locator('.workplace__shortcut').count(), 6)
    assert.equal(await page.locator('.workplace canvas').count(), 2)
    const own = calls.filter((call) => !CORE_BOOT_CALLS.has(call.path))
    assert.deepEqual(own, [], 'the workplace made server calls of its own')
    await shoot(page, 'dashboard-workplace')
  } finally {
    await context.close()
  }
})

test('the analysis page shows its four figures and three charts', async () => {
  const { context, page, lines } = await openConsoleRoute(suite, '/dashboard/analysis')
  try {
    const figures = {
      'analysis.newUser': '102,400',
      'analysis.unreadInformation': '81,212',
      'analysis.transactionAmount': '9,280',
      'analysis.totalShopping': '13,600',
    }
    for (const [key, value] of Object.entries(figures)) {
      await waitForText(page, lines, `[data-panel="${key}"]`, value)
    }
    for (const symbol of ['icon-peoples', 'icon-message', 'icon-money', 'icon-shopping']) {
      assert.equal(await page.locator(`.analysis use[href="#${symbol}"]`).count(), 1, symbol)
    }
    assert.equal(await page.locator('.analysis canvas').count(), 3)
    await shoot(page, 'dashboard-analysis')
  } finally {
    await context.close()
  }
})

test('the exception pages say why and lead back to the home page', async () => {
  for (const [code, text] of [
    ['403', '抱歉, 你无权访问该页面.'],
    ['404', '抱歉, 你访问的页面不存在.'],
  ]) {
    const { context, page, lines } = await openConsoleRoute(suite, `/exception/${code}`)
    try {
      await waitForText(page, lines, `[data-exception="${code}"] .el-result__subtitle`, text)
      assert.equal((await page.locator(`[data-exception="${code}"] .el-result__title`).textContent()).trim(), code)
      await shoot(page, `exception-${code}`)
      await page.getByRole('button', { name: '返回首页' }).click()
      await waitWithConsole(page.waitForURL((url) => url.pathname === '/index', { timeout: PAGE_WAIT_MS }), lines)
    } finally {
      await context.close()
    }
  }
})

test('the report designer frame carries the access token, never the refresh token', async () => {
  const { context, page, lines, tokens } = await openConsoleRoute(suite, '/report/jmreport')
  try {
    const frame = page.locator('.report-frame iframe')
    await waitWithConsole(frame.waitFor({ state: 'attached', timeout: PAGE_WAIT_MS }), lines)
    const src = new URL(await frame.getAttribute('src'))
    assert.equal(src.origin, suite.room.server.url)
    assert.equal(src.pathname, '/jmreport/list')
    assert.equal(src.searchParams.get('token'), tokens.accessToken)
    assert.ok(!src.href.includes(tokens.refreshToken))
    await shoot(page, 'report-jmreport')
  } finally {
    await context.close()
  }
})

test('the screen designer page says so when no designer address is configured', async () => {
  const { context, page, lines } = await openConsoleRoute(suite, '/report/goview')
  try {
    await waitForText(page, lines, '.report-frame .el-empty__description', '未配置大屏设计器的地址')
    assert.equal(await page.locator('.report-frame iframe').count(), 0)
    await shoot(page, 'report-goview')
  } finally {
    await context.close()
  }
})

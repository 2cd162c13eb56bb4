// The WebSocket console on the exam room's real /infra/ws: the shown address carries no token,
// messages pass between two console users, a notice push arrives, and a connection the server
// stops answering is dropped and opened again with the access token current at that moment.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import {
  adminToken,
  CONSOLE_ADMIN,
  CONSOLE_TEACHER,
  consoleCall,
  consoleContext,
  openConsolePage,
  PAGE_WAIT_MS,
  useConsoleSuite,
  waitWithConsole,
} from '../support/consoleSession.mjs'
import { chooseOption, logMark, nextRequest } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

const ROUTE = '/infra/websocket'

/** The room's record of the console sockets: {silent, tokens (of every accepted connect), open}. */
async function socketControl(method = 'GET', body) {
  const response = await fetch(`${suite.room.server.url}/__control/console/socket`, {
    method,
    headers: { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  })
  assert.equal(response.status, 200)
  return response.json()
}

/** Waits until the room's socket record satisfies `check`. */
async function untilSockets(check, what) {
  const deadline = Date.now() + PAGE_WAIT_MS
  for (;;) {
    const state = await socketControl()
    if (check(state)) return state
    if (Date.now() > deadline) assert.fail(`${what}: ${JSON.stringify(state)}`)
    await new Promise((resolve) => setImmediate(resolve))
  }
}

/** Opens the console as `account` with its socket open; resolves with {context, page, lines, tokens}. */
async function openConsoleSocket(account) {
  const { context, tokens } = await consoleContext(suite, { account })
  const mark = logMark(suite.room)
  const { page, lines } = await openConsolePage(suite, context, ROUTE)
  await nextRequest(suite.room, 'GET', '/system/user/simple-list', mark)
  await waitWithConsole(status(page, 'OPEN').waitFor({ timeout: PAGE_WAIT_MS }), lines)
  return { context, page, lines, tokens }
}

const status = (page, text) => page.locator('[data-ws-status]', { hasText: new RegExp(`^${text}$`) })
const recordLine = (page, text) => page.locator('[data-ws-line-text]', { hasText: text })

async function send(page, text, receiver) {
  await chooseOption(page, page.locator('.el-select[data-ws-to]'), receiver)
  await page.locator('[data-ws-text] textarea, textarea[data-ws-text]').first().fill(text)
  await page.locator('[data-action="ws-send"]').click()
}

test('address without the token; messages between two users; a notice push; closing and opening', async () => {
  const users = await consoleCall(suite.room, 'GET', '/system/user/simple-list', { token: await adminToken(suite.room) })
  const idOf = (account) => users.find((user) => user.nickname === account.nickname).id
  const admin = await openConsoleSocket(CONSOLE_ADMIN)
  const teacher = await openConsoleSocket(CONSOLE_TEACHER)
  try {
    const address = await admin.page.locator('input[data-ws-address], [data-ws-address] input').first().inputValue()
    assert.equal(address, `${suite.room.server.url.replace(/^http/, 'ws')}/infra/ws`)
    const { tokens } = await socketControl()
    assert.ok(tokens.includes(admin.tokens.accessToken), 'the page connected with its access token')

    // One user to another: only the receiver gets it; to everybody: both do.
    await send(admin.page, '请检查 A301 机房的网络', CONSOLE_TEACHER.nickname)
    await recordLine(teacher.page, `【单发】用户编号(${idOf(CONSOLE_ADMIN)})：请检查 A301 机房的网络`).waitFor({ timeout: PAGE_WAIT_MS })
    await send(teacher.page, '已处理完毕', '所有人')
    for (const { page } of [admin, teacher]) {
      await recordLine(page, `【群发】用户编号(${idOf(CONSOLE_TEACHER)})：已处理完毕`).waitFor({ timeout: PAGE_WAIT_MS })
    }
    assert.equal(await recordLine(admin.page, '请检查 A301 机房的网络').count(), 0)
    assert.equal(await admin.page.locator('textarea[data-ws-text], [data-ws-text] textarea').first().inputValue(), '')

    // A notice pushed from the notice list reaches every open console, newest line first.
    await consoleCall(suite.room, 'POST', '/system/notice/push', { token: admin.tokens.accessToken, query: { id: 2 } })
    for (const { page } of [admin, teacher]) {
      await page.locator('[data-ws-line-text]').first().filter({ hasText: '【系统通知】：机房维护通知' }).waitFor({ timeout: PAGE_WAIT_MS })
    }
    await shoot(admin.page, 'infra-websocket')

    // "关闭连接" closes for good until "开启连接".
    await teacher.context.close()
    await admin.page.locator('[data-action="ws-toggle"]', { hasText: '关闭连接' }).click()
    await status(admin.page, 'CLOSED').waitFor({ timeout: PAGE_WAIT_MS })
    await untilSockets((state) => state.open === 0, 'no console socket open after 关闭连接')
    assert.equal(await admin.page.locator('[data-action="ws-send"]').isDisabled(), true)
    await admin.page.locator('[data-action="ws-toggle"]', { hasText: '开启连接' }).click()
    await status(admin.page, 'OPEN').waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await admin.context.close()
    await teacher.context.close()
  }
})

test('a silent server drops the socket; it reconnects with the access token refreshed meanwhile', async () => {
  const admin = await openConsoleSocket(CONSOLE_ADMIN)
  try {
    const first = admin.tokens.accessToken
    // The access token expires; another page of the console refreshes it (shared storage).
    const expired = await fetch(`${suite.room.server.url}/__control/tokens/expire-access`, {
      method: 'POST',
      headers: { 'content-type': 'application/json' },
      body: '{}',
    })
    assert.equal(expired.status, 200)
    const mark = logMark(suite.room)
    const other = await openConsolePage(suite, admin.context, '/infra/config')
    await nextRequest(suite.room, 'POST', '/system/auth/refresh-token', mark)
    await nextRequest(suite.room, 'GET', '/infra/config/page', mark)
    const refreshed = await other.page.evaluate(() => JSON.parse(JSON.parse(localStorage.getItem('ACCESS_TOKEN')).v))
    assert.notEqual(refreshed, first)

    // Silence: no "pong", so the page closes and connects again, now with the refreshed token.
    await socketControl('PUT', { silent: true })
    await status(admin.page, 'CLOSED').waitFor({ timeout: PAGE_WAIT_MS })
    await untilSockets((state) => state.tokens.includes(refreshed), 'a connect with the refreshed token')
    await socketControl('PUT', { silent: false })
    await status(admin.page, 'OPEN').waitFor({ timeout: PAGE_WAIT_MS })
    const { tokens } = await socketControl()
    assert.equal(tokens.at(-1), refreshed)
    assert.equal(await admin.page.locator('input[data-ws-address], [data-ws-address] input').first().inputValue(), `${suite.room.server.url.replace(/^http/, 'ws')}/infra/ws`)
  } finally {
    await socketControl('PUT', { silent: false })
    await admin.context.close()
  }
})

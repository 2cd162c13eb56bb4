// The customer-service chat against the exam room: conversations and messages from the room,
// members' messages and read receipts pushed over /infra/ws, history paging, sending, pinning,
// a silent server, a token refresh, the first conversation of an empty list and leaving the page.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, consoleContext, openConsolePage, PAGE_WAIT_MS, useConsoleSuite, waitWithConsole } from '../support/consoleSession.mjs'
import { logMark, nextRequest, notification, requestsTo, toast } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

/** A 1 × 1 PNG. */
const PIXEL_PNG = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==', 'base64')

const ROUTE = '/mall/kefu'

async function control(method, path, body) {
  const response = await fetch(`${suite.room.server.url}/__control/console/${path}`, {
    method,
    headers: { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  })
  assert.equal(response.status, 200, `${method} ${path}`)
  return response.json()
}

const sockets = (body) => control(body ? 'PUT' : 'GET', 'socket', body)
const memberSays = (body) => control('POST', 'kefu/member-message', { kind: 'text', ...body })

/** Polls the room's record until `check` holds (the page acts on its own: a reconnect, a close). */
async function until(read, check, what) {
  const deadline = Date.now() + PAGE_WAIT_MS
  for (;;) {
    const state = await read()
    if (check(state)) return state
    if (Date.now() > deadline) assert.fail(`${what}: ${JSON.stringify(state)}`)
    await new Promise((resolve) => setImmediate(resolve))
  }
}

/** Opens the chat with its socket open and the conversations loaded. */
async function openChat(context) {
  const mark = logMark(suite.room)
  const before = (await sockets()).tokens.length
  const { page, lines } = await openConsolePage(suite, context, ROUTE)
  await nextRequest(suite.room, 'GET', '/promotion/kefu-conversation/list', mark)
  await until(sockets, (state) => state.tokens.length > before && state.open > 0, 'the chat socket open')
  await waitWithConsole(page.locator('[data-kefu-conversations]').waitFor({ timeout: PAGE_WAIT_MS }), lines)
  return { page, lines }
}

const entry = (page, id) => page.locator(`[data-kefu-conversation="${id}"]`)
const entryIds = async (page) => page.locator('[data-kefu-conversation]').evaluateAll((items) => items.map((item) => Number(item.dataset.kefuConversation)))
const messageTexts = (page) => page.locator('[data-kefu-text]').allTextContents()
const scroller = (page) => page.locator('[data-kefu-scroller]')
const textBox = (page) => page.locator('textarea[data-kefu-input], [data-kefu-input] textarea').first()

/** Scrolls the message list to an edge (again and again: scroll handling is throttled) until `done` holds. */
async function scrollUntil(page, edge, done, what) {
  const deadline = Date.now() + PAGE_WAIT_MS
  while (!(await done())) {
    if (Date.now() > deadline) assert.fail(`scrolling to the ${edge}: ${what}`)
    await scroller(page).evaluate((element, to) => {
      element.scrollTop = to === 'top' ? 1 : element.scrollHeight - element.clientHeight - 2
      element.scrollTop = to === 'top' ? 0 : element.scrollHeight
    }, edge)
    await new Promise((resolve) => setImmediate(resolve))
  }
}

async function typeAndEnter(page, text) {
  const input = textBox(page)
  await input.fill(text)
  await input.press('Enter')
}

test('the chat: pushes, read receipts, history, sending, switching back, pinning', async () => {
  const { context } = await consoleContext(suite)
  try {
    const { page } = await openChat(context)
    await page.locator('[data-kefu-conversation-count]', { hasText: '会话记录(5)' }).waitFor({ timeout: PAGE_WAIT_MS })
    // Pinned first, then the latest.
    assert.deepEqual(await entryIds(page), [2, 1, 3, 4, 5])
    assert.equal((await entry(page, 3).locator('.el-badge__content').textContent()).trim(), '99+')
    assert.equal(await entry(page, 2).locator('.el-badge__content').isHidden(), true)
    await entry(page, 1).locator('[data-kefu-conversation-preview] img[alt="[笑哭]"]').waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('[data-kefu-conversation-time]', { hasText: '计算中' }).waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })

    // Opening conversation 1: the newest page, scrolled down and marked read.
    let mark = logMark(suite.room)
    await entry(page, 1).click()
    const first = await nextRequest(suite.room, 'GET', '/promotion/kefu-message/list', mark)
    assert.equal(first.query.get('conversationId'), '1')
    assert.equal(first.query.get('createTime') ?? '', '')
    await nextRequest(suite.room, 'PUT', '/promotion/kefu-message/update-read-status', mark)
    await page.locator('[data-kefu-messages-title]', { hasText: '小明' }).waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('[data-kefu-text]', { hasText: '好的，谢谢' }).locator('img[alt="[笑哭]"]').waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('[data-kefu-order-status]', { hasText: '待' }).first().waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('[data-kefu-member] [data-card="basic"]').waitFor({ timeout: PAGE_WAIT_MS })

    // Up to an older page: reading history, a member's message shows the tip, which leads down and marks read.
    mark = logMark(suite.room)
    const olderPages = () => requestsTo(suite.room, 'GET', '/promotion/kefu-message/list', mark).filter((request) => request.query.get('createTime'))
    await scrollUntil(page, 'top', async () => olderPages().length === 1, 'an older page')
    await memberSays({ conversationId: 1, text: '还在吗？' })
    await page.locator('[data-kefu-text]', { hasText: '还在吗？' }).waitFor({ state: 'attached', timeout: PAGE_WAIT_MS })
    await page.locator('[data-action="kefu-new-message"]').waitFor({ timeout: PAGE_WAIT_MS })
    const tipMark = logMark(suite.room)
    await page.locator('[data-action="kefu-new-message"]').click()
    await nextRequest(suite.room, 'PUT', '/promotion/kefu-message/update-read-status', tipMark)
    await page.locator('[data-action="kefu-new-message"]').waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })

    // Older pages until one comes back empty; after it scrolling up asks for nothing more, and the
    // bottom still loads the newest page.
    await scrollUntil(page, 'top', async () => (await page.locator('.kefu-message__system', { hasText: '会员已接入人工客服' }).count()) > 0, 'the oldest message')
    await scrollUntil(page, 'top', async () => olderPages().length === 3, 'the empty page')
    assert.ok(olderPages().every((request) => /^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$/.test(request.query.get('createTime'))), 'older pages ask by time')
    assert.equal(await page.locator('[data-kefu-message]').count(), 30)
    await scroller(page).evaluate((element) => (element.scrollTop = 0))
    const newest = logMark(suite.room)
    await scrollUntil(page, 'bottom', async () => requestsTo(suite.room, 'GET', '/promotion/kefu-message/list', newest).length > 0, 'the newest page')
    assert.equal(olderPages().length, 3)
    assert.equal(requestsTo(suite.room, 'GET', '/promotion/kefu-message/list', newest)[0].query.get('createTime') ?? '', '')
    await nextRequest(suite.room, 'PUT', '/promotion/kefu-message/update-read-status', newest)

    // Back at the bottom a pushed message simply appears; the conversation moves up under the pinned one.
    await memberSays({ conversationId: 1, text: '收到了[点赞]' })
    await page.locator('[data-kefu-text]', { hasText: '收到了' }).locator('img[alt="[点赞]"]').waitFor({ timeout: PAGE_WAIT_MS })
    await entry(page, 1).locator('[data-kefu-conversation-preview]', { hasText: '收到了' }).waitFor({ timeout: PAGE_WAIT_MS })

    // A message of another conversation updates that entry (and the order) only.
    await memberSays({ conversationId: 4, text: '键盘到货了吗' })
    await entry(page, 4).locator('[data-kefu-conversation-preview]', { hasText: '键盘到货了吗' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal((await entry(page, 4).locator('.el-badge__content').textContent()).trim(), '1')
    assert.deepEqual(await entryIds(page), [2, 4, 1, 3, 5])
    assert.equal((await messageTexts(page)).some((text) => text.includes('键盘到货了吗')), false)

    // The member read conversation 3: its badge goes.
    await control('POST', 'kefu/member-read', { conversationId: 3 })
    await entry(page, 3).locator('.el-badge__content').waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })

    // A frame without a type is reported; a frame that is no JSON or of another page changes nothing.
    await control('POST', 'kefu/raw-frame', { frame: '{"content":"x"}' })
    assert.equal(await toast(page, '未知的消息类型'), '未知的消息类型：{"content":"x"}')
    await control('POST', 'kefu/raw-frame', { frame: 'not json' })
    await control('POST', 'kefu/raw-frame', { frame: '{"type":"notice-push","content":"{}"}' })
    await memberSays({ conversationId: 1, text: '最后一个问题' })
    await page.locator('[data-kefu-text]', { hasText: '最后一个问题' }).waitFor({ timeout: PAGE_WAIT_MS })

    // A blank text is refused and cleared; Shift+Enter makes a line, Enter sends.
    mark = logMark(suite.room)
    await typeAndEnter(page, '   ')
    await toast(page, '请输入消息后再发送哦！')
    assert.equal(await textBox(page).inputValue(), '')
    const input = textBox(page)
    await input.fill('您好')
    await input.press('Shift+Enter')
    await input.pressSequentially('已发货[爱心]')
    await input.press('Enter')
    const sent = await nextRequest(suite.room, 'POST', '/promotion/kefu-message/send', mark)
    assert.deepEqual(sent.body, { conversationId: 1, contentType: 1, content: JSON.stringify({ text: '您好\n已发货[爱心]' }) })
    assert.equal(requestsTo(suite.room, 'POST', '/promotion/kefu-message/send', mark).length, 1, 'the blank text was not sent')
    await page.locator('.kefu-message.is-right [data-kefu-text]', { hasText: '已发货' }).locator('img[alt="[爱心]"]').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await input.inputValue(), '')
    await shoot(page, 'mall-kefu')

    // Switching away and back shows the cached messages at once, though the newest page is still on its way.
    await entry(page, 4).click()
    await page.locator('[data-kefu-messages-title]', { hasText: '欣怡' }).waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('[data-kefu-text]', { hasText: '键盘到货了吗' }).waitFor({ timeout: PAGE_WAIT_MS })
    suite.room.server.faults.add({ path: '/admin-api/promotion/kefu-message/list', method: 'GET', times: 1, action: { kind: 'hang' } })
    mark = logMark(suite.room)
    await entry(page, 1).click()
    await nextRequest(suite.room, 'GET', '/promotion/kefu-message/list', mark)
    await page.locator('[data-kefu-text]', { hasText: '已发货' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await page.locator('[data-kefu-message]').count(), 29 + 4)

    // Pinning from the right-click menu, and unpinning.
    mark = logMark(suite.room)
    await entry(page, 5).click({ button: 'right' })
    await page.locator('[data-action="kefu-pin"]').click()
    assert.match(await notification(page, '置顶成功'), /置顶成功/)
    const pinned = await nextRequest(suite.room, 'PUT', '/promotion/kefu-conversation/update-conversation-pinned', mark)
    assert.deepEqual(pinned.body, { id: 5, adminPinned: true })
    await page.locator('[data-kefu-menu]').waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    await until(() => entryIds(page), (ids) => ids[0] === 2 && ids[1] === 5, 'the pinned conversation among the pinned ones')
    await entry(page, 5).click({ button: 'right' })
    await page.locator('[data-action="kefu-unpin"]').click()
    assert.match(await notification(page, '取消置顶成功'), /取消置顶成功/)
    await until(() => entryIds(page), (ids) => ids[0] === 2 && ids.at(-1) === 5, 'the unpinned conversation back in place')
  } finally {
    await context.close()
  }
})

test('a silent server: the chat reconnects with the token refreshed meanwhile and still gets pushes', async () => {
  const { context, tokens } = await consoleContext(suite)
  try {
    const { page } = await openChat(context)
    const expired = await fetch(`${suite.room.server.url}/__control/tokens/expire-access`, { method: 'POST', headers: { 'content-type': 'application/json' }, body: '{}' })
    assert.equal(expired.status, 200)
    const mark = logMark(suite.room)
    const other = await openConsolePage(suite, context, '/mall/content/banner')
    await nextRequest(suite.room, 'POST', '/system/auth/refresh-token', mark)
    await nextRequest(suite.room, 'GET', '/promotion/banner/page', mark)
    const refreshed = await other.page.evaluate(() => JSON.parse(JSON.parse(localStorage.getItem('ACCESS_TOKEN')).v))
    assert.notEqual(refreshed, tokens.accessToken)
    await other.page.close()

    await sockets({ silent: true })
    await until(sockets, (state) => state.tokens.includes(refreshed), 'a connect with the refreshed token')
    await sockets({ silent: false })
    await until(sockets, (state) => state.open > 0 && state.tokens.at(-1) === refreshed, 'the chat connected again')
    await until(() => memberSays({ conversationId: 2, text: '重连后的消息' }), (answer) => answer.reached > 0, 'a push reaching the chat')
    await entry(page, 2).locator('[data-kefu-conversation-preview]', { hasText: '重连后的消息' }).first().waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await sockets({ silent: false })
    await context.close()
  }
})

test('the first conversation reaches an empty list; leaving the page leaves no socket', async () => {
  const token = await adminToken(suite.room)
  for (const conversation of await consoleCall(suite.room, 'GET', '/promotion/kefu-conversation/list', { token })) {
    await consoleCall(suite.room, 'DELETE', '/promotion/kefu-conversation/delete', { token, query: { id: conversation.id } })
  }
  const { context } = await consoleContext(suite)
  try {
    const { page } = await openChat(context)
    await page.locator('[data-kefu-conversation-count]', { hasText: '会话记录(0)' }).waitFor({ timeout: PAGE_WAIT_MS })
    const { message } = await memberSays({ userId: 110, text: '你好，我想咨询教材' })
    await entry(page, message.conversationId).locator('[data-kefu-conversation-preview]', { hasText: '我想咨询教材' }).waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('[data-kefu-conversation-count]', { hasText: '会话记录(1)' }).waitFor({ timeout: PAGE_WAIT_MS })
    // Its time shows at once, not at the list's next ten-second tick.
    await entry(page, message.conversationId).locator('[data-kefu-conversation-time]', { hasText: /刚刚|秒前/ }).waitFor({ timeout: PAGE_WAIT_MS })

    // A product in a message leads to its page inside the console: the chat is left.
    await memberSays({ conversationId: message.conversationId, kind: 'product', spuId: 3 })
    await entry(page, message.conversationId).click()
    await page.locator('[data-kefu-product]').first().waitFor({ timeout: PAGE_WAIT_MS })

    // A picture is uploaded, then sent as a picture message.
    const pictureMark = logMark(suite.room)
    await page.locator('[data-kefu-picture-input]').setInputFiles({ name: 'invoice.png', mimeType: 'image/png', buffer: PIXEL_PNG })
    await toast(page, '图片发送中请稍等。。。')
    await nextRequest(suite.room, 'POST', '/infra/file/upload', pictureMark)
    const sentPicture = await nextRequest(suite.room, 'POST', '/promotion/kefu-message/send', pictureMark)
    assert.equal(sentPicture.body.contentType, 2)
    assert.match(JSON.parse(sentPicture.body.content).picUrl, /^https?:\/\/|^\//)
    await page.locator('.kefu-message.is-right [data-kefu-picture]').waitFor({ timeout: PAGE_WAIT_MS })

    await page.locator('[data-kefu-messages] [data-action="kefu-product-detail"]').first().click()
    await page.waitForURL(/\/mall\/product\/spu\/detail\/3/, { timeout: PAGE_WAIT_MS })
    await until(sockets, (state) => state.open === 0, 'no chat socket after leaving the page')
  } finally {
    await context.close()
  }
})

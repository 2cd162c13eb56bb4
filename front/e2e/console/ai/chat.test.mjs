// The chat page against the exam room: the streamed reply and its failures, stopping, and the
// page's refusals while a reply runs.

import assert from 'node:assert/strict'
import { describe, test } from 'node:test'

import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { logMark, nextRequest, requestsTo } from '../support/listPage.mjs'
import { alertText } from './alerts.mjs'
import { aiRoomControl } from './roomControl.mjs'

const suite = useConsoleSuite()
const SEND = '/ai/chat/message/send-stream'

const { control, streams } = aiRoomControl(suite)

let tagCount = 0

/** A new conversation of the administrator (titled with a unique tag) and the chat page opened on it. */
async function openChat() {
  tagCount += 1
  const token = await adminToken(suite.room)
  const id = await consoleCall(suite.room, 'POST', '/ai/chat/conversation/create-my', { token, body: {} })
  const title = `套件对话${process.pid}${tagCount}`
  await consoleCall(suite.room, 'PUT', '/ai/chat/conversation/update-my', { token, body: { id, title } })
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, `/ai/chat?conversationId=${id}`)
  await nextRequest(suite.room, 'GET', '/ai/chat/message/list-by-conversation-id', mark)
  await opened.page.locator('[data-chat-title]', { hasText: title }).waitFor({ timeout: PAGE_WAIT_MS })
  return { ...opened, id, title }
}

async function type(page, text) {
  await page.locator('.ai-chat__prompt textarea').fill(text)
}

const answers = (page) => page.locator('[data-message-type="assistant"]')

describe('opening a conversation by its address', () => {
  for (const [late, path] of [
    ["the list's own first load", '/ai/chat/conversation/my-list'],
    ['the conversation of the address', '/ai/chat/conversation/get-my'],
  ]) {
    test(`${late} answering late does not open it again: what was typed meanwhile is sent`, async () => {
      tagCount += 1
      const token = await adminToken(suite.room)
      const id = await consoleCall(suite.room, 'POST', '/ai/chat/conversation/create-my', { token, body: {} })
      const title = `套件对话${process.pid}${tagCount}`
      await consoleCall(suite.room, 'PUT', '/ai/chat/conversation/update-my', { token, body: { id, title } })
      await streams({})
      // The page opens the conversation of its address and the list opens its first (the same,
      // the newest): one of them answers only after the other has opened it.
      suite.room.server.faults.add({ path: `/admin-api${path}`, method: 'GET', times: 1, action: { kind: 'delay', ms: 4000 } })
      const mark = logMark(suite.room)
      const { context, page } = await openConsoleRoute(suite, `/ai/chat?conversationId=${id}`)
      try {
        await page.locator('[data-chat-title]', { hasText: title }).waitFor({ timeout: PAGE_WAIT_MS })
        const reply = page.waitForResponse((response) => response.url().includes(path), { timeout: PAGE_WAIT_MS })
        await type(page, '还没发送的问题')
        await (await reply).finished()
        await page.locator('[data-action="send"]').click()
        const sent = await nextRequest(suite.room, 'POST', SEND, mark)
        assert.equal(sent.body.content, '还没发送的问题')
        assert.equal(requestsTo(suite.room, 'GET', '/ai/chat/message/list-by-conversation-id', mark).length, 1)
        await page.locator('[data-action="send"]').waitFor({ timeout: PAGE_WAIT_MS })
      } finally {
        await context.close()
      }
    })
  }
})

describe('chat stream', () => {
  test('a reply streams in with one POST (bearer token, no tenant header), code drawn highlighted and HTML shown as text', async () => {
    await streams({ scripts: [{ kind: 'empty-first' }] })
    const { context, page, id } = await openChat()
    try {
      const mark = logMark(suite.room)
      await type(page, '<img src=x onerror=alert(1)> 讲讲指针')
      await page.locator('[data-action="send"]').click()
      const sent = await nextRequest(suite.room, 'POST', SEND, mark)
      assert.deepEqual(sent.body, { conversationId: id, content: '<img src=x onerror=alert(1)> 讲讲指针', useContext: true })
      const entry = suite.room.server.log.all().find((logged) => logged.seq === sent.seq)
      assert.match(entry.headers.authorization, /^Bearer \S+/)
      assert.equal(entry.headers['tenant-id'], undefined)
      assert.match(entry.headers.accept, /text\/event-stream/)
      // The stopped state comes back when the stream ends; the roll then writes the whole answer.
      await page.locator('[data-action="send"]').waitFor({ timeout: PAGE_WAIT_MS })
      await answers(page).last().locator('.markdown-view__copy', { hasText: '复制' }).waitFor({ timeout: PAGE_WAIT_MS })
      await answers(page).last().getByText('提示：网页里的 <b>标签</b> 在回答中按原文显示。').waitFor({ timeout: PAGE_WAIT_MS })
      await page.locator('[data-message-type="user"]').getByText('<img src=x onerror=alert(1)> 讲讲指针').waitFor({ timeout: PAGE_WAIT_MS })
      await answers(page).last().getByText('关于「<img src=x onerror=alert(1)> 讲讲指针」', { exact: false }).waitFor({ timeout: PAGE_WAIT_MS })
      assert.equal(await page.locator('.ai-chat img[src="x"]').count(), 0)
      assert.equal(requestsTo(suite.room, 'POST', SEND, mark).length, 1)
    } finally {
      await context.close()
    }
  })

  test('an error event mid-stream shows "对话异常! 限流" and the stream goes on', async () => {
    await streams({ scripts: [{ kind: 'error-mid', after: 2, code: 429, msg: '限流' }] })
    const { context, page } = await openChat()
    try {
      await type(page, '你好')
      await page.locator('[data-action="send"]').click()
      assert.equal(await alertText(page), '对话异常! 限流')
      await answers(page).last().getByText('提示：网页里的', { exact: false }).waitFor({ timeout: PAGE_WAIT_MS })
    } finally {
      await context.close()
    }
  })

  for (const { name, script, expected } of [
    { name: 'a JSON 401 reply', script: { kind: 'unauthorised' }, expected: '对话异常! 账号未登录' },
    { name: 'a dropped connection', script: { kind: 'drop', after: 2 }, expected: '对话异常! ' },
  ]) {
    test(`${name} is reported once and not retried`, async () => {
      await streams({ scripts: [script] })
      const { context, page } = await openChat()
      try {
        const mark = logMark(suite.room)
        await type(page, '你好')
        await page.locator('[data-action="send"]').click()
        const text = await alertText(page)
        assert.ok(text.startsWith(expected), text)
        await page.locator('[data-action="send"]').waitFor({ timeout: PAGE_WAIT_MS })
        // A fence: a later request reaches the room after any retry would have.
        await consoleCall(suite.room, 'GET', '/ai/chat/conversation/my-list', { token: await adminToken(suite.room) })
        assert.equal(requestsTo(suite.room, 'POST', SEND, mark).length, 1)
      } finally {
        await context.close()
      }
    })
  }

  test('hiding and showing the window during a reply keeps the one stream (one POST)', async () => {
    await streams({ pieceMs: 40 })
    const { context, page } = await openChat()
    try {
      const mark = logMark(suite.room)
      await type(page, '窗口最小化时')
      await page.locator('[data-action="send"]').click()
      await nextRequest(suite.room, 'POST', SEND, mark)
      await page.locator('[data-action="stop"]').waitFor({ timeout: PAGE_WAIT_MS })
      for (const hidden of [true, false]) {
        await page.evaluate((value) => {
          Object.defineProperty(document, 'hidden', { value, configurable: true })
          Object.defineProperty(document, 'visibilityState', { value: value ? 'hidden' : 'visible', configurable: true })
          document.dispatchEvent(new Event('visibilitychange'))
        }, hidden)
      }
      await page.locator('[data-action="send"]').waitFor({ timeout: PAGE_WAIT_MS })
      await answers(page).last().getByText('提示：网页里的', { exact: false }).waitFor({ timeout: PAGE_WAIT_MS })
      const records = await control('GET', '/console/ai/streams')
      assert.equal(records.at(-1).ended, true)
      assert.equal(requestsTo(suite.room, 'POST', SEND, mark).length, 1)
    } finally {
      await context.close()
    }
  })

  test('停止 ends the stream: the room sees the client go away, the text so far stays', async () => {
    await streams({ pieceMs: 200 })
    const { context, page } = await openChat()
    try {
      await type(page, '长一点的回答')
      await page.locator('[data-action="send"]').click()
      await answers(page).last().getByText('关于', { exact: false }).waitFor({ timeout: PAGE_WAIT_MS })
      await page.locator('[data-action="stop"]').click()
      await page.locator('[data-action="send"]').waitFor({ timeout: PAGE_WAIT_MS })
      let records = await control('GET', '/console/ai/streams')
      while (!records.at(-1)?.abortedByClient) records = await control('GET', '/console/ai/streams')
      assert.equal(records.at(-1).ended, false)
      assert.match(await answers(page).last().textContent(), /关于/)
    } finally {
      await context.close()
    }
  })

  test('while a reply runs: refresh sends nothing, the active conversation is not deleted, switching is refused', async () => {
    await streams({ scripts: [{ kind: 'hang' }] })
    const { context, page, id } = await openChat()
    try {
      const mark = logMark(suite.room)
      await type(page, '第一问')
      await page.locator('[data-action="send"]').click()
      await nextRequest(suite.room, 'POST', SEND, mark)
      await page.locator('[data-action="stop"]').waitFor({ timeout: PAGE_WAIT_MS })

      await page.locator('[data-message-type="user"] [data-action="refresh"]').last().click()
      assert.equal(await alertText(page), '回答中，不能发送!')

      const row = page.locator(`[data-conversation="${id}"]`)
      await row.hover()
      await row.locator('[data-action="delete-conversation"]').click()
      assert.equal(await alertText(page), '对话中，不允许切换!')
      await page.locator('[data-action="clear-unpinned"]').click()
      assert.equal(await alertText(page), '对话中，不允许切换!')

      await page.locator('[data-action="stop"]').click()
      await page.locator('[data-action="send"]').waitFor({ timeout: PAGE_WAIT_MS })
      assert.equal(requestsTo(suite.room, 'POST', SEND, mark).length, 1)
      assert.deepEqual(requestsTo(suite.room, 'DELETE', '/ai/chat/conversation/delete-my', mark), [])
      assert.deepEqual(requestsTo(suite.room, 'DELETE', '/ai/chat/conversation/delete-by-unpinned', mark), [])
    } finally {
      await context.close()
    }
  })

  test('a stopped answer is finished at once by the next send and never written into the new one', async () => {
    await streams({ pieceMs: 0, pieceSize: 400 })
    const { context, page } = await openChat()
    try {
      // The whole first answer arrives in one piece; the roll is still typing it when the next send starts.
      await type(page, '第一问')
      await page.locator('[data-action="send"]').click()
      await page.locator('[data-action="send"]').waitFor({ timeout: PAGE_WAIT_MS })
      await streams({ pieceMs: 60_000, scripts: [{ kind: 'hang' }] })
      await type(page, '第二问')
      await page.locator('[data-action="send"]').click()
      await page.locator('[data-action="stop"]').waitFor({ timeout: PAGE_WAIT_MS })
      const first = answers(page).nth(-2)
      await first.getByText('提示：网页里的 <b>标签</b> 在回答中按原文显示。').waitFor({ timeout: PAGE_WAIT_MS })
      assert.equal((await answers(page).last().textContent()).includes('思考中...'), true)
      await page.locator('[data-action="stop"]').click()
    } finally {
      await context.close()
    }
  })
})

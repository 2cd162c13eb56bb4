// The message page and the chat against the exam room: the 内容 column (locations, a link that
// is not http(s)), chat paging, the reply editor's tabs, uploads and picker, and sending.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import {
  action,
  failNext,
  logMark,
  nextRequest,
  notification,
  pickFilterOption,
  rowAction,
  rowWith,
  toast,
  waitForList,
} from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()
const FIRST_FOLLOWER = 'oXhIt007300Qw'
// A real PNG (1 × 1) for the upload.
const PNG = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==', 'base64')

/** Opens the message page listing the messages of `type` ('' for any). */
async function openMessages(typeLabel) {
  const opened = await openConsoleRoute(suite, '/mp/message', {
    beforeGoto: (page) => page.route(/apis\.map\.qq\.com/, (route) => route.abort('blockedbyclient')),
  })
  await waitForList(opened.page, opened.lines)
  if (typeLabel) {
    await pickFilterOption(opened.page, 'type', typeLabel)
    const mark = logMark(suite.room)
    await action(opened.page, 'search').click()
    await nextRequest(suite.room, 'GET', '/mp/message/page', mark)
    await waitForList(opened.page, opened.lines)
  }
  return opened
}

/** Opens the chat with the first follower from one of their rows; resolves once page 1 is shown. */
async function openChat(page) {
  const mark = logMark(suite.room)
  await rowAction(rowWith(page, FIRST_FOLLOWER).first(), 'chat').click()
  const first = await nextRequest(suite.room, 'GET', '/mp/message/page', mark)
  const chat = page.locator('.el-dialog', { hasText: '粉丝消息列表' })
  await chat.locator('.msg-list__entry').first().waitFor({ timeout: PAGE_WAIT_MS })
  return { chat, first }
}

test('a link that is not http(s) is shown as text; locations link to the marker page with the static map', async () => {
  const { context, page } = await openMessages('链接')
  try {
    const bad = rowWith(page, '可疑链接')
    await bad.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await bad.locator('a[href^="javascript"]').count(), 0)
    assert.equal(await bad.locator('.safe-link--text', { hasText: '可疑链接' }).count(), 1)
    assert.equal(await rowWith(page, '机房座位表').locator('a[href="https://www.xinghe.edu.cn/lab/305"]').count(), 1)

    await pickFilterOption(page, 'type', '位置')
    await action(page, 'search').click()
    const place = page.locator('.wx-location').first()
    await place.waitFor({ timeout: PAGE_WAIT_MS })
    const marker = new URL(await place.getAttribute('href'))
    assert.deepEqual(Object.fromEntries(marker.searchParams), {
      type: 'marker', isopeninfowin: '1', markertype: '1', pointx: '113.2644', pointy: '23.1291', name: '星河职业学校实训楼',
    })
    const map = new URL(await place.locator('img').getAttribute('src'))
    assert.equal(map.pathname, '/ws/staticmap/v2/')
    assert.equal(map.searchParams.get('markers'), 'color:blue|label:A|23.1291,113.2644')
    assert.equal(map.searchParams.get('zoom'), '10')
    assert.equal(map.searchParams.get('size'), '250*180')
  } finally {
    await context.close()
  }
})

test('the chat reads 14 entries a page backwards until a shorter page, and a failed send keeps the reply', async () => {
  const { context, page } = await openMessages()
  try {
    const { chat, first } = await openChat(page)
    assert.deepEqual(
      ['pageNo', 'pageSize', 'userId', 'accountId'].map((key) => first.query.get(key)),
      ['1', '14', '1', '1'],
    )
    assert.equal(await chat.locator('.msg-list__entry').count(), 14)
    for (const pageNo of ['2', '3']) {
      const mark = logMark(suite.room)
      await chat.locator('[data-action="load-more"]').click()
      const next = await nextRequest(suite.room, 'GET', '/mp/message/page', mark)
      assert.equal(next.query.get('pageNo'), pageNo)
    }
    await chat.locator('[data-no-more]').waitFor({ timeout: PAGE_WAIT_MS })
    const total = (await consoleCall(suite.room, 'GET', '/mp/message/page', {
      token: await adminToken(suite.room), query: { pageNo: 1, pageSize: 1, userId: 1, accountId: 1 },
    })).total
    assert.equal(await chat.locator('.msg-list__entry').count(), total)
    // The oldest entry, the follower's subscription, comes first.
    assert.match(await chat.locator('.msg-list__entry').first().textContent(), /关注/)
    await shoot(page, 'mp-chat')

    const text = chat.locator('textarea[data-reply-field="content"]')
    await text.fill('请带好学生证')
    failNext(suite.room, 'POST', '/mp/message/send', { code: 1002, msg: '微信接口调用失败' })
    let mark = logMark(suite.room)
    await chat.locator('[data-action="send"]').click()
    await nextRequest(suite.room, 'POST', '/mp/message/send', mark)
    await notification(page, '微信接口调用失败')
    await chat.locator('.wx-msg__send .el-loading-mask').waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    assert.equal(await text.inputValue(), '请带好学生证')
    assert.equal(await chat.locator('.msg-list__entry').count(), total)

    mark = logMark(suite.room)
    await chat.locator('[data-action="send"]').click()
    const sent = await nextRequest(suite.room, 'POST', '/mp/message/send', mark)
    assert.deepEqual([sent.body.userId, sent.body.type, sent.body.content, sent.body.accountId], [1, 'text', '请带好学生证', 1])
    await chat.locator('.msg-list__entry').nth(total).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await text.inputValue(), '')
  } finally {
    await context.close()
  }
})

test('the reply editor keeps each tab, uploads after the checks, pages the picker and sends one article of three', async () => {
  const token = await adminToken(suite.room)
  const articles = ['报到流程', '宿舍分配', '军训安排'].map((title) => ({ title, thumbUrl: '', url: `https://www.xinghe.edu.cn/${title}` }))
  const mediaId = await consoleCall(suite.room, 'POST', '/mp/draft/create', { token, query: { accountId: 1 }, body: { articles } })
  await consoleCall(suite.room, 'POST', '/mp/free-publish/submit', { token, query: { accountId: 1, mediaId } })
  const { context, page } = await openMessages()
  try {
    const { chat } = await openChat(page)
    const tab = (type) => chat.locator(`[data-reply-tab="${type}"]`)
    await chat.locator('textarea[data-reply-field="content"]').fill('先写的文字')
    await tab('image').click()

    // A picture of the wrong type is refused before anything is sent.
    const input = chat.locator('[data-upload="image"] input[type="file"]')
    const uploads = []
    page.on('request', (request) => {
      if (request.method() === 'POST' && request.url().includes('/mp/material/upload-temporary')) uploads.push(request)
    })
    await input.setInputFiles({ name: 'photo.webp', mimeType: 'image/webp', buffer: PNG })
    await toast(page, '上传图片格式不对!')
    const answered = page.waitForResponse((response) => response.url().includes('/mp/material/upload-temporary'), { timeout: PAGE_WAIT_MS })
    await input.setInputFiles({ name: 'campus.png', mimeType: 'image/png', buffer: PNG })
    const headers = (await answered).request().headers()
    assert.equal(headers['tenant-id'], undefined)
    assert.match(headers.authorization, /^Bearer \S+$/)
    await chat.locator('.reply-tab__picture').waitFor({ timeout: PAGE_WAIT_MS })
    // Only the picture that passed the check was sent.
    assert.equal(uploads.length, 1)

    await tab('text').click()
    assert.equal(await chat.locator('textarea[data-reply-field="content"]').inputValue(), '先写的文字')
    await tab('image').click()
    await chat.locator('.reply-tab__picture').waitFor({ timeout: PAGE_WAIT_MS })

    await tab('news').click()
    let mark = logMark(suite.room)
    await chat.locator('[data-action="pick-material"]', { hasText: '选择已发布图文' }).click()
    await nextRequest(suite.room, 'GET', '/mp/free-publish/page', mark)
    const picker = page.locator('.el-dialog', { hasText: '选择图文' })
    await picker.locator('.wx-material-select__card', { hasText: '军训安排' }).locator('[data-action="choose"]').click()
    await chat.locator('.reply-tab__news', { hasText: '宿舍分配' }).waitFor({ timeout: PAGE_WAIT_MS })

    mark = logMark(suite.room)
    await chat.locator('[data-action="send"]').click()
    const sent = await nextRequest(suite.room, 'POST', '/mp/message/send', mark)
    await toast(page, '图文消息条数限制在 1 条以内，已默认发送第一条')
    assert.equal(sent.body.type, 'news')
    assert.deepEqual(sent.body.articles.map((a) => a.title), ['报到流程'])

    // The picker of published articles reads page 2 of the published list.
    mark = logMark(suite.room)
    await chat.locator('[data-action="pick-material"]', { hasText: '选择已发布图文' }).click()
    await nextRequest(suite.room, 'GET', '/mp/free-publish/page', mark)
    const again = page.locator('.el-dialog', { hasText: '选择图文' })
    await again.locator('[data-action="choose"]').first().waitFor({ timeout: PAGE_WAIT_MS })
    mark = logMark(suite.room)
    await again.locator('.el-pager li', { hasText: /^2$/ }).click()
    const second = await nextRequest(suite.room, 'GET', '/mp/free-publish/page', mark)
    assert.equal(second.query.get('pageNo'), '2')
    assert.equal(second.query.get('accountId'), '1')
  } finally {
    await context.close()
  }
})

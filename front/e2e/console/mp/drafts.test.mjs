// Drafts and publishing against the exam room: a draft of two articles created, reordered, kept
// when a save fails, edited and saved again, published and taken down; eight articles at most; a
// refused cover.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { renewTokens, uploadEditorPicture } from '../support/editorUpload.mjs'
import { confirmBox, failNext, logMark, nextRequest, notification, toast } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()
const PNG = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==', 'base64')
const PUBLISH_CONFIRM =
  '你正在通过发布的方式发表内容。 发布不占用群发次数，一天可多次发布。已发布内容不会推送给用户，也不会展示在公众号主页中。 发布后，你可以前往发表记录获取链接，也可以将发布内容添加到自定义菜单、自动回复、话题和页面模板中。'

async function confirm(page, text) {
  const box = await confirmBox(page)
  assert.equal(box.text, text)
  await box.press('确定')
}

/** The draft dialog and its parts. */
function draftDialog(page) {
  const dialog = page.locator('.mp-draft__dialog')
  return {
    dialog,
    article: (index) => dialog.locator(`[data-article="${index}"]`),
    selected: (index) => dialog.locator(`[data-article="${index}"].is-selected`),
    title: dialog.locator('input[data-field="title"]'),
    author: dialog.locator('input[data-field="author"]'),
    add: dialog.locator('[data-action="add-article"]'),
    submit: dialog.locator('[data-action="submit"]'),
    async settled() {
      await dialog.locator('.el-loading-mask').waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    },
  }
}

async function openDrafts(options) {
  const opened = await openConsoleRoute(suite, '/mp/draft', options)
  await opened.page.locator('.draft-table .news-waterfall__card').first().waitFor({ timeout: PAGE_WAIT_MS })
  return opened
}

async function openCreate(page) {
  await page.locator('[data-action="create"]').click()
  const d = draftDialog(page)
  await d.dialog.locator('.w-e-text-container').waitFor({ timeout: PAGE_WAIT_MS })
  return d
}

function draftCard(page, title) {
  return page.locator('.draft-table .news-waterfall__card', { hasText: title })
}

test('a draft of two articles: reordered, kept open when saving fails, saved, edited, saved again', async () => {
  const { context, page } = await openDrafts()
  try {
    const d = await openCreate(page)
    assert.equal(await d.dialog.locator('.el-dialog__title').textContent(), '新建图文')
    await d.title.fill('机房开放时间')
    await d.author.fill('信息中心')
    await d.add.click()
    await d.selected(1).waitFor({ timeout: PAGE_WAIT_MS })
    await d.title.fill('期末上机考试须知')
    await d.article(1).locator('[data-action="move-up"]').click()
    await d.selected(0).filter({ hasText: '期末上机考试须知' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await d.title.inputValue(), '期末上机考试须知')
    await shoot(page, 'mp-draft-form')

    failNext(suite.room, 'POST', '/mp/draft/create', { code: 1002, msg: '草稿保存失败' })
    let mark = logMark(suite.room)
    await d.submit.click()
    await nextRequest(suite.room, 'POST', '/mp/draft/create', mark)
    await notification(page, '草稿保存失败')
    await d.settled()
    assert.equal(await d.dialog.isVisible(), true)
    assert.match(await d.article(1).textContent(), /机房开放时间/)
    assert.equal(await d.title.inputValue(), '期末上机考试须知')

    mark = logMark(suite.room)
    await d.submit.click()
    const created = await nextRequest(suite.room, 'POST', '/mp/draft/create', mark)
    await toast(page, '新增成功')
    await d.dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    assert.equal(created.query.get('accountId'), '1')
    assert.deepEqual(created.body.articles.map((a) => [a.title, a.author]), [['期末上机考试须知', ''], ['机房开放时间', '信息中心']])
    await nextRequest(suite.room, 'GET', '/mp/draft/page', created.seq)
    const card = draftCard(page, '期末上机考试须知')
    await card.waitFor({ timeout: PAGE_WAIT_MS })
    const mediaId = await card.getAttribute('data-news-item')
    assert.match(mediaId, /^DRAFT_/)
    await shoot(page, 'mp-draft')

    // Editing: the articles can only be reordered and changed.
    await card.locator('[data-action="edit"]').click()
    const e = draftDialog(page)
    await e.dialog.locator('.w-e-text-container').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await e.dialog.locator('.el-dialog__title').textContent(), '修改图文')
    assert.equal(await e.title.inputValue(), '期末上机考试须知')
    assert.equal(await e.add.count(), 0)
    assert.equal(await e.dialog.locator('[data-action="remove-article"]').count(), 0)
    await e.article(0).locator('[data-action="move-down"]').click()
    await e.selected(1).filter({ hasText: '期末上机考试须知' }).waitFor({ timeout: PAGE_WAIT_MS })
    await e.title.fill('期末上机考试须知（修订）')

    failNext(suite.room, 'PUT', '/mp/draft/update', { code: 1002, msg: '草稿更新失败' })
    mark = logMark(suite.room)
    await e.submit.click()
    await nextRequest(suite.room, 'PUT', '/mp/draft/update', mark)
    await notification(page, '草稿更新失败')
    await e.settled()
    assert.equal(await e.dialog.isVisible(), true)
    assert.equal(await e.title.inputValue(), '期末上机考试须知（修订）')

    mark = logMark(suite.room)
    await e.submit.click()
    const updated = await nextRequest(suite.room, 'PUT', '/mp/draft/update', mark)
    await toast(page, '更新成功')
    await e.dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    assert.equal(updated.query.get('accountId'), '1')
    assert.equal(updated.query.get('mediaId'), mediaId)
    assert.ok(Array.isArray(updated.body))
    assert.deepEqual(updated.body.map((a) => a.title), ['机房开放时间', '期末上机考试须知（修订）'])
    await draftCard(page, '期末上机考试须知（修订）').waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('a draft is published after the long confirmation and taken down from the published list', async () => {
  const { context, page } = await openDrafts()
  try {
    const d = await openCreate(page)
    await d.title.fill('实训周安排')
    let mark = logMark(suite.room)
    await d.submit.click()
    await nextRequest(suite.room, 'POST', '/mp/draft/create', mark)
    await d.dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    const card = draftCard(page, '实训周安排')
    await card.waitFor({ timeout: PAGE_WAIT_MS })
    const mediaId = await card.getAttribute('data-news-item')

    await card.locator('[data-action="publish"]').click()
    mark = logMark(suite.room)
    await confirm(page, PUBLISH_CONFIRM)
    const submitted = await nextRequest(suite.room, 'POST', '/mp/free-publish/submit', mark)
    assert.equal(submitted.query.get('accountId'), '1')
    assert.equal(submitted.query.get('mediaId'), mediaId)
    await notification(page, '发布成功')
    await card.waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })

    await page.goto(page.url().replace('/mp/draft', '/mp/free-publish'))
    const published = page.locator('.mp-free-publish .news-waterfall__card', { hasText: '实训周安排' })
    await published.waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'mp-free-publish')
    await published.locator('[data-action="delete"]').click()
    mark = logMark(suite.room)
    await confirm(page, '删除后用户将无法访问此页面，确定删除？')
    const removed = await nextRequest(suite.room, 'DELETE', '/mp/free-publish/delete', mark)
    assert.match(removed.query.get('articleId'), /^ARTICLE_/)
    await toast(page, '删除成功')
    await published.waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('eight articles leave no plus button, and a cover the server refuses leaves the article as it was', async () => {
  const { context, page } = await openDrafts({
    beforeGoto: (p) =>
      p.route(/\/mp\/material\/upload-permanent/, (route) =>
        route.fulfill({ contentType: 'application/json', body: JSON.stringify({ code: 1, msg: '封面格式不被微信接受', data: null }) }),
      ),
  })
  try {
    const d = await openCreate(page)
    for (let count = 1; count < 8; count++) {
      await d.add.click()
      await d.article(count).waitFor({ timeout: PAGE_WAIT_MS })
    }
    await d.add.waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    assert.equal(await d.dialog.locator('[data-article]').count(), 8)

    await d.dialog.locator('[data-field="cover"] [data-upload="image"] input[type="file"]').setInputFiles({ name: 'cover.png', mimeType: 'image/png', buffer: PNG })
    await toast(page, '上传出错：封面格式不被微信接受')
    assert.equal(await d.dialog.locator('.cover-select__picture').count(), 0)

    // 取 消 closes without asking.
    await d.dialog.locator('[data-action="cancel"]').click()
    await d.dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    assert.equal(await page.locator('.el-message-box').count(), 0)
  } finally {
    await context.close()
  }
})

test('a picture put into an article goes to the permanent materials, signed with the token of the moment it is sent', async () => {
  const { context, page } = await openDrafts()
  try {
    const d = await openCreate(page)
    // The tokens change after the dialog opened, as a refresh would change them.
    const fresh = await renewTokens(page, suite.room)
    const sent = await uploadEditorPicture(page, d.dialog, '/admin-api/mp/material/upload-permanent')
    const address = new URL(sent.url())
    assert.equal(address.searchParams.get('accountId'), '1')
    assert.equal(address.searchParams.get('type'), 'image')
    const headers = await sent.allHeaders()
    assert.equal(headers.authorization, `Bearer ${fresh.accessToken}`)
    assert.equal(headers['tenant-id'], '1')
    const picture = d.dialog.locator('.w-e-text-container img[alt="image"]')
    await picture.waitFor({ timeout: PAGE_WAIT_MS })
    assert.match(await picture.getAttribute('src'), /\/console-files\/[^/]+\/lab\.png$/)
  } finally {
    await context.close()
  }
})

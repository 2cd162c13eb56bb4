// The material page against the exam room: an image, a voice clip and a video uploaded into their
// lists, a delete, and the upload failures each said in its own words.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { confirmBox, failNext, logMark, nextRequest, notification, requestsTo, toast } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()
const UPLOAD_PATH = '/mp/material/upload-permanent'
const AMR = Buffer.concat([Buffer.from('#!AMR\n', 'ascii'), Buffer.alloc(320)])
const MP4 = Buffer.from('0000001866747970697336d0000000200069736f6d69736f32', 'hex')
const PNG = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==', 'base64')
const VIDEO_TITLE = '标题将展示在相关播放页面，建议填写清晰、准确、生动的标题'
const VIDEO_INTRODUCTION = '介绍语将展示在相关播放页面，建议填写简洁明确、有信息量的内容'

async function materials(type) {
  const token = await adminToken(suite.room)
  const page = await consoleCall(suite.room, 'GET', '/mp/material/page', { token, query: { pageNo: 1, pageSize: 50, accountId: 1, permanent: true, type } })
  return page.list
}

/** Opens the material page on the image tab and waits for its pictures. */
async function openMaterials(options) {
  const opened = await openConsoleRoute(suite, '/mp/material', options)
  await opened.page.locator('.image-table__card').first().waitFor({ timeout: PAGE_WAIT_MS })
  return opened
}

/** Opens tab `type` of the material page and waits for its list. */
async function openTab(page, type) {
  const mark = logMark(suite.room)
  await page.locator(`[data-material-tab="${type}"]`).click()
  const read = await nextRequest(suite.room, 'GET', '/mp/material/page', mark)
  assert.equal(read.query.get('type'), type)
  assert.equal(read.query.get('permanent'), 'true')
}

function fileInput(scope, type) {
  return scope.locator(`[data-upload="${type}"] input[type="file"]`)
}

function videoDialog(page) {
  return page.locator('.el-dialog', { hasText: '新建视频' })
}

test('an image and a voice clip are uploaded into their lists, and a material is deleted', async () => {
  const { context, page } = await openMaterials()
  try {
    await shoot(page, 'mp-material')
    let mark = logMark(suite.room)
    await fileInput(page, 'image').setInputFiles({ name: 'lab-door.png', mimeType: 'image/png', buffer: PNG })
    await notification(page, '上传成功')
    await nextRequest(suite.room, 'GET', '/mp/material/page', mark)
    await page.locator('.image-table__card', { hasText: 'lab-door.png' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.ok((await materials('image')).some((m) => m.name === 'lab-door.png'))

    await openTab(page, 'voice')
    await page.locator('.el-table__row', { hasText: 'greeting.amr' }).waitFor({ timeout: PAGE_WAIT_MS })
    mark = logMark(suite.room)
    await fileInput(page, 'voice').setInputFiles({ name: 'welcome.amr', mimeType: 'audio/amr', buffer: AMR })
    await notification(page, '上传成功')
    await nextRequest(suite.room, 'GET', '/mp/material/page', mark)
    const voiceRow = page.locator('.el-table__row', { hasText: 'welcome.amr' })
    await voiceRow.waitFor({ timeout: PAGE_WAIT_MS })
    assert.ok((await materials('voice')).some((m) => m.name === 'welcome.amr'))
    await shoot(page, 'mp-material-voice')

    await voiceRow.locator('[data-action="delete"]').click()
    mark = logMark(suite.room)
    const box = await confirmBox(page)
    assert.equal(box.text, '此操作将永久删除该文件, 是否继续?')
    await box.press('确定')
    await nextRequest(suite.room, 'DELETE', '/mp/material/delete-permanent', mark)
    await toast(page, '删除成功')
    await voiceRow.waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    assert.equal((await materials('voice')).some((m) => m.name === 'welcome.amr'), false)
  } finally {
    await context.close()
  }
})

test('a video needs its title and description, is uploaded with them and shows in the video list', async () => {
  const { context, page } = await openMaterials()
  try {
    await openTab(page, 'video')
    await page.locator('[data-action="new-video"]').click()
    const dialog = videoDialog(page)
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    await fileInput(dialog, 'video').setInputFiles({ name: 'python-intro.mp4', mimeType: 'video/mp4', buffer: MP4 })
    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    await dialog.locator('.el-form-item__error', { hasText: '请输入标题' }).waitFor({ timeout: PAGE_WAIT_MS })
    await dialog.locator('.el-form-item__error', { hasText: '请输入描述' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.deepEqual(requestsTo(suite.room, 'POST', UPLOAD_PATH, mark), [])

    await dialog.getByPlaceholder(VIDEO_TITLE).fill('Python 入门第一课')
    await dialog.getByPlaceholder(VIDEO_INTRODUCTION).fill('变量、类型与输入输出')
    await dialog.locator('[data-action="submit"]').click()
    await notification(page, '上传成功')
    await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    await nextRequest(suite.room, 'GET', '/mp/material/page', mark)
    await page.locator('.el-table__row', { hasText: 'Python 入门第一课' }).waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'mp-material-video')
    const video = (await materials('video')).find((m) => m.title === 'Python 入门第一课')
    assert.equal(video?.introduction, '变量、类型与输入输出')
    assert.equal(video?.name, 'python-intro.mp4')
  } finally {
    await context.close()
  }
})

test('upload failures: a wrong type is refused unsent, a refusing server and a lost connection are said, the video dialog keeps its text', async () => {
  const { context, page } = await openMaterials({
    beforeGoto: (p) => p.route(/\/mp\/material\/upload-permanent/, (route) => (route.request().postData()?.includes('name="type"\r\n\r\nvideo') ? route.abort('failed') : route.fallback())),
  })
  try {
    const mark = logMark(suite.room)
    await fileInput(page, 'image').setInputFiles({ name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('课程笔记') })
    await toast(page, '上传图片格式不对!')
    assert.deepEqual(requestsTo(suite.room, 'POST', UPLOAD_PATH, mark), [])

    await openTab(page, 'voice')
    failNext(suite.room, 'POST', UPLOAD_PATH, { code: 1002, msg: '素材数量已达上限' })
    const refused = logMark(suite.room)
    await fileInput(page, 'voice').setInputFiles({ name: 'refused.amr', mimeType: 'audio/amr', buffer: AMR })
    await nextRequest(suite.room, 'POST', UPLOAD_PATH, refused)
    await toast(page, '上传出错：素材数量已达上限')
    assert.equal((await materials('voice')).some((m) => m.name === 'refused.amr'), false)

    await openTab(page, 'video')
    await page.locator('[data-action="new-video"]').click()
    const dialog = videoDialog(page)
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    await fileInput(dialog, 'video').setInputFiles({ name: 'lost.mp4', mimeType: 'video/mp4', buffer: MP4 })
    await dialog.getByPlaceholder(VIDEO_TITLE).fill('网络中断的视频')
    await dialog.getByPlaceholder(VIDEO_INTRODUCTION).fill('上传途中断开')
    await dialog.locator('[data-action="submit"]').click()
    assert.match(await toast(page, '上传失败: '), /^上传失败: \S/)
    assert.equal(await dialog.isVisible(), true)
    assert.equal(await dialog.getByPlaceholder(VIDEO_TITLE).inputValue(), '网络中断的视频')
    assert.equal((await materials('video')).some((m) => m.title === '网络中断的视频'), false)
  } finally {
    await context.close()
  }
})

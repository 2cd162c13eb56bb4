// The console's shared widgets in a browser against the exam room's file service: uploads with
// a refused and a failing file, icons drawn with no icon service, and pictures of the widgets.

import assert from 'node:assert/strict'
import { test } from 'node:test'
import { crc32, deflateSync } from 'node:zlib'

import { animationsSettled } from '../support/browser.mjs'
import { failNext, logMark, notification } from './support/listPage.mjs'
import { PAGE_WAIT_MS, waitWithConsole } from './support/consoleSession.mjs'
import { shoot } from './support/pageShots.mjs'
import { openBench, useWidgetBench } from './support/widgetBench.mjs'

const suite = useWidgetBench()

const UPLOAD = '/infra/file/upload'
const MB = 1024 * 1024
// A 1 × 1 PNG: the smallest real picture.
const PIXEL = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==',
  'base64',
)

function picture(name, size) {
  const buffer = size === undefined ? PIXEL : Buffer.concat([PIXEL, Buffer.alloc(size - PIXEL.length)])
  return { name, mimeType: 'image/png', buffer }
}

/** A `size` × `size` PNG in two colours, big enough to crop. */
function squarePicture(name, size = 96) {
  const chunk = (type, data) => {
    const length = Buffer.alloc(4)
    length.writeUInt32BE(data.length)
    const body = Buffer.concat([Buffer.from(type, 'ascii'), data])
    const check = Buffer.alloc(4)
    check.writeUInt32BE(crc32(body))
    return Buffer.concat([length, body, check])
  }
  const header = Buffer.alloc(13)
  header.writeUInt32BE(size, 0)
  header.writeUInt32BE(size, 4)
  header.set([8, 2, 0, 0, 0], 8)
  const rows = []
  for (let y = 0; y < size; y += 1) {
    const row = [0]
    for (let x = 0; x < size; x += 1) row.push(...(x < size / 2 ? [0x23, 0x70, 0xc3] : [0xf2, 0xc9, 0x4c]))
    rows.push(Buffer.from(row))
  }
  const buffer = Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(Buffer.concat(rows))),
    chunk('IEND', Buffer.alloc(0)),
  ])
  return { name, mimeType: 'image/png', buffer }
}

function pdf(name, size = 64) {
  return { name, mimeType: 'application/pdf', buffer: Buffer.alloc(size, 0x25) }
}

async function valueOf(page, testId) {
  return JSON.parse(await page.locator(`[data-testid="${testId}"]`).textContent())
}

/** Waits until the shown value has `length` entries (a list) or is no longer empty (a text). */
async function valueWhen(page, lines, testId, length) {
  await waitWithConsole(
    page.waitForFunction(
      ([id, wanted]) => {
        const text = document.querySelector(`[data-testid="${id}"]`)?.textContent
        if (text === undefined) return false
        const value = JSON.parse(text)
        return Array.isArray(value) ? value.length === wanted : value !== ''
      },
      [testId, length],
      { timeout: PAGE_WAIT_MS },
    ),
    lines,
  )
  return valueOf(page, testId)
}

/** Uploads the server received after `mark` (multipart bodies, read from the raw log). */
function uploadsAfter(mark) {
  return suite.room.server.log.all().filter((entry) => entry.seq > mark && entry.method === 'POST' && entry.path.endsWith(UPLOAD))
}

/** Waits until `count` uploads after `mark` have reached the server; resolves with them. */
async function uploadsReachedServer(mark, count, lines) {
  const arrived = (async () => {
    while (uploadsAfter(mark).length < count) {
      const seen = uploadsAfter(mark).at(-1)?.seq ?? mark
      // Only the POST itself: the browser's preflight request goes to the same path first.
      await suite.room.server.log.waitFor((entry) => entry.seq > seen && entry.method === 'POST' && entry.path.endsWith(UPLOAD))
    }
  })()
  let timer
  // A deadline against a hang, not a timing check.
  const deadline = new Promise((_resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`gave up waiting for ${count} uploads\n${lines.join('\n')}`)), PAGE_WAIT_MS)
  })
  await Promise.race([arrived, deadline]).finally(() => clearTimeout(timer))
  return uploadsAfter(mark)
}

test('several pictures with one too large and one failing: the stored one is appended once, both others reported', async () => {
  const { context, page, lines, tokens } = await openBench(suite, 'uploads', { query: { initialImage: 'http://files.test/old.png' } })
  try {
    await waitWithConsole(page.locator('[data-testid="imgs-value"]').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    const mark = logMark(suite.room)
    failNext(suite.room, 'POST', UPLOAD, { code: 1_001_000, msg: '存储服务暂不可用' })

    await page.locator('[data-testid="upload-imgs"] input[type="file"]').setInputFiles([
      picture('first.png'),
      picture('huge.png', 6 * MB),
      picture('second.png'),
    ])

    await notification(page, '上传图片大小不能超过 5M！')
    await notification(page, '图片上传失败，请您重新上传！')
    const value = await valueWhen(page, lines, 'imgs-value', 2)
    const uploads = await uploadsReachedServer(mark, 2, lines)
    assert.equal(uploads.length, 2, 'the refused picture is never sent')
    assert.equal(value[0], 'http://files.test/old.png')
    assert.match(value[1], /^http:\/\/127\.0\.0\.1:\d+\//)
    // The value changed once, to the old picture plus the stored one; the stored file is served.
    const stored = await fetch(value[1])
    assert.equal(stored.status, 200)
    assert.equal(stored.headers.get('content-type'), 'image/png')
    for (const entry of uploads) assert.equal(entry.headers.authorization, `Bearer ${tokens.accessToken}`)
    await animationsSettled(page)
    await shoot(page, 'widgets-uploads')

    // Nothing is left pending: the next selection finishes on its own.
    await page.locator('[data-testid="upload-imgs"] input[type="file"]').setInputFiles([picture('third.png')])
    const next = await valueWhen(page, lines, 'imgs-value', 3)
    assert.deepEqual(next.slice(0, 2), value)
  } finally {
    await context.close()
  }
})

test('files with one too large and one failing: the text value gains the stored address once', async () => {
  const { context, page, lines, tokens } = await openBench(suite, 'uploads')
  try {
    await waitWithConsole(page.locator('[data-testid="file-value"]').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    const mark = logMark(suite.room)
    failNext(suite.room, 'POST', UPLOAD, { code: 1_001_000, msg: '存储服务暂不可用' })
    await page.locator('[data-testid="upload-file"] input[type="file"]').setInputFiles([
      pdf('a.pdf'),
      pdf('big.pdf', 6 * MB),
      pdf('b.pdf'),
    ])
    await page.locator('.el-message', { hasText: '上传文件大小不能超过5MB!' }).first().waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('.el-message', { hasText: '导入数据失败，请您重新上传！' }).first().waitFor({ timeout: PAGE_WAIT_MS })
    const value = await valueWhen(page, lines, 'file-value')
    assert.equal(typeof value, 'string')
    assert.equal(value.split(',').length, 1)
    const uploads = await uploadsReachedServer(mark, 2, lines)
    assert.equal(uploads.length, 2, 'the refused file is never sent')
    for (const entry of uploads) assert.equal(entry.headers.authorization, `Bearer ${tokens.accessToken}`)
  } finally {
    await context.close()
  }
})

test('the avatar: a chosen picture is cropped, turned and stored, and becomes the value', async () => {
  const { context, page, lines, tokens } = await openBench(suite, 'uploads')
  try {
    await page.getByRole('button', { name: '更换头像' }).click()
    const dialog = page.locator('.el-dialog', { hasText: '头像上传' })
    await waitWithConsole(dialog.waitFor({ timeout: PAGE_WAIT_MS }), lines)
    await dialog.locator('input[type="file"]').setInputFiles([squarePicture('me.png')])
    await waitWithConsole(dialog.locator('.cropper-container').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    await waitWithConsole(dialog.locator('.kestrova-cropper__preview img').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    await dialog.locator('[data-action="rotateRight"]').click()
    await shoot(page, 'widgets-cropper')

    const mark = logMark(suite.room)
    await dialog.getByRole('button', { name: '确认并上传' }).click()
    const [upload] = await uploadsReachedServer(mark, 1, lines)
    assert.equal(upload.headers.authorization, `Bearer ${tokens.accessToken}`)
    await page.locator('.el-message', { hasText: '上传成功' }).first().waitFor({ timeout: PAGE_WAIT_MS })
    const value = await valueWhen(page, lines, 'avatar-value')
    assert.match(value, /^http:\/\/127\.0\.0\.1:\d+\/.+\.png$/)
    const stored = await fetch(value)
    assert.equal(stored.headers.get('content-type'), 'image/png')
    await waitWithConsole(dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS }), lines)
    assert.equal(await page.locator('.kestrova-cropper-avatar img').getAttribute('src'), value)
  } finally {
    await context.close()
  }
})

test('icons of every bundled set and of the sprite are drawn with no request to the icon service', async () => {
  const iconService = 'https://api.iconify.design'
  const { context, page, lines, requested, front } = { ...(await openBench(suite, 'icons', { settings: { iconServiceAddress: iconService } })), front: suite.front }
  try {
    const icons = page.locator('.bench__icon')
    await waitWithConsole(icons.first().waitFor({ timeout: PAGE_WAIT_MS }), lines)
    const count = await icons.count()
    assert.equal(count, 18)
    // Every icon has drawn shapes: a set icon its own svg, a sprite icon the symbol it uses.
    await waitWithConsole(
      page.waitForFunction(
        () =>
          [...document.querySelectorAll('.bench__icon')].every((tile) => {
            const use = tile.querySelector('use')
            if (use) return document.querySelector(use.getAttribute('href'))?.children.length > 0
            return tile.querySelector('svg path, svg g, svg circle, svg rect, svg polygon') !== null
          }),
        undefined,
        { timeout: PAGE_WAIT_MS },
      ),
      lines,
    )
    const sprite = await page.locator('.bench__icon[data-name="svg-icon:money"] use').getAttribute('href')
    assert.equal(sprite, '#icon-money')
    const origins = new Set(requested.map((address) => new URL(address).origin))
    assert.ok(!requested.some((address) => address.startsWith(iconService)), 'no request to the icon service')
    assert.deepEqual([...origins].filter((origin) => origin !== new URL(front.url).origin && origin !== new URL(suite.room.server.url).origin), [])
    await animationsSettled(page)
    await shoot(page, 'widgets-icons')
  } finally {
    await context.close()
  }
})

test('the other widgets, the editor and the form designer show as a person would see them', async () => {
  for (const [show, ready] of [
    ['widgets', '.kestrova-input-password__fill[data-score="4"]'],
    ['editor', '.w-e-text-container [contenteditable="true"]'],
    ['designer', 'text=系统字段'],
  ]) {
    const { context, page, lines } = await openBench(suite, show)
    try {
      await waitWithConsole(page.locator(ready).first().waitFor({ timeout: PAGE_WAIT_MS }), lines)
      if (show === 'widgets') {
        await page.locator('.kestrova-highlight__key', { hasText: '组件' }).click()
        await waitWithConsole(page.locator('[data-testid="highlight-clicked"]', { hasText: '组件' }).waitFor({ timeout: PAGE_WAIT_MS }), lines)
        await waitWithConsole(page.locator('.bench__count', { hasText: '¥1,234,567.89' }).waitFor({ timeout: PAGE_WAIT_MS }), lines)
      }
      if (show === 'designer') {
        for (const label of ['用户选择器', '部门选择器', '字典选择器', '接口选择器', '文件上传', '单图上传', '多图上传', '富文本']) {
          await waitWithConsole(page.getByText(label, { exact: true }).first().waitFor({ timeout: PAGE_WAIT_MS }), lines)
        }
        // The designer's own upload and rich text gave way to the console's.
        assert.equal(await page.getByText('富文本框', { exact: true }).count(), 0)
        assert.equal(await page.getByText('上传', { exact: true }).count(), 0)
        // The console's selects have their own menu; scroll it into the picture.
        await page.getByText('系统字段', { exact: true }).first().scrollIntoViewIfNeeded()
      }
      await animationsSettled(page)
      await shoot(page, `widgets-${show}`)
    } finally {
      await context.close()
    }
  }
})

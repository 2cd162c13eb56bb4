// The writing, mind-map and music pages against the exam room: streamed texts and their failures,
// the mind map drawn from a cleaned outline, and the music page working without a server.

import assert from 'node:assert/strict'
import { describe, test } from 'node:test'

import { openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { logMark, nextRequest, requestsTo, toast } from '../support/listPage.mjs'
import { alertText } from './alerts.mjs'
import { aiRoomControl } from './roomControl.mjs'

const suite = useConsoleSuite()
const { streams, streamRecords } = aiRoomControl(suite)
const WRITE = '/ai/write/generate-stream'
const MIND_MAP = '/ai/mind-map/generate-stream'

const result = (page) => page.locator('textarea[data-field="result"]')
const idle = (page, action) => page.locator(`[data-action="${action}"]:not(.is-loading)`).waitFor({ timeout: PAGE_WAIT_MS })

describe('writing', () => {
  test('the example sends the brief "vue" as a writing with the four codes 1; the answer streams in and can be copied', async () => {
    await streams({})
    const { context, page } = await openConsoleRoute(suite, '/ai/write')
    try {
      await page.locator('.el-segmented__item', { hasText: '回复' }).click()
      await page.locator('textarea[data-field="originalContent"]').fill('老师，明天的实训课能调到下午吗？')
      await page.locator('[data-action="generate"]').click()
      await toast(page, '请输入回复内容')

      await page.locator('.el-segmented__item', { hasText: '撰写' }).click()
      await page.locator('[data-action="example"]').click()
      await page.waitForFunction(() => document.querySelector('textarea[data-field="result"]')?.value.includes('Vue.js'), null, { timeout: PAGE_WAIT_MS })
      const mark = logMark(suite.room)
      await page.locator('[data-action="generate"]').click()
      const sent = await nextRequest(suite.room, 'POST', WRITE, mark)
      assert.deepEqual(sent.body, { type: 1, prompt: 'vue', length: 1, format: 1, tone: 1, language: 1 })
      await page.locator('[data-action="copy"]').waitFor({ timeout: PAGE_WAIT_MS })
      assert.match(await result(page).inputValue(), /^# vue\n/)
      assert.match(await result(page).inputValue(), /console\.log\('vue'\)\n```$/)
      assert.equal(requestsTo(suite.room, 'POST', WRITE, mark).length, 1)
    } finally {
      await context.close()
    }
  })

  test('an event with code 1 shows "写作异常! 内容违规" and stops the stream', async () => {
    await streams({ pieceMs: 50, scripts: [{ kind: 'error-mid', after: 2, code: 1, msg: '内容违规' }] })
    const { context, page } = await openConsoleRoute(suite, '/ai/write')
    try {
      await page.locator('textarea[data-field="prompt"]').fill('机房管理制度')
      await page.locator('[data-action="generate"]').click()
      assert.equal(await alertText(page), '写作异常! 内容违规')
      const records = await streamRecords((last) => last?.abortedByClient)
      assert.equal(records.at(-1).ended, false)
      await idle(page, 'generate')
      assert.equal(await page.locator('[data-action="stop"]').count(), 0)
    } finally {
      await context.close()
    }
  })

  test('a dropped stream keeps the text so far and is not retried', async () => {
    await streams({ scripts: [{ kind: 'drop', after: 3 }] })
    const { context, page } = await openConsoleRoute(suite, '/ai/write')
    try {
      const mark = logMark(suite.room)
      await page.locator('textarea[data-field="prompt"]').fill('网络布线')
      await page.locator('[data-action="generate"]').click()
      await nextRequest(suite.room, 'POST', WRITE, mark)
      await page.locator('[data-action="copy"]').waitFor({ timeout: PAGE_WAIT_MS })
      // What arrived before the cut stays (the browser may drop the cut-off reply's last, unread
      // bytes, so the last pieces sent may be missing), and nothing after it.
      const kept = await result(page).inputValue()
      assert.ok(kept.startsWith('# 网络布线') && !kept.includes('要点'), kept)
      // A fence: a later request reaches the room after any retry would have.
      await page.reload()
      await page.locator('[data-action="generate"]').waitFor({ timeout: PAGE_WAIT_MS })
      assert.equal(requestsTo(suite.room, 'POST', WRITE, mark).length, 1)
    } finally {
      await context.close()
    }
  })
})

describe('mind map', () => {
  // The labels of the drawn nodes (the drawing's own style sheet left out).
  const svgText = async (page) => (await page.locator('.mind-map-preview__svg .markmap-node').allTextContents()).join('\n')

  test('a run streams the outline, draws it cleaned and fills the second box; 直接生成 redraws without a request', async () => {
    await streams({})
    const { context, page } = await openConsoleRoute(suite, '/ai/mindmap')
    try {
      await page.locator('.mind-map-preview__svg', { hasText: '计算机网络基础' }).waitFor({ timeout: PAGE_WAIT_MS })
      const mark = logMark(suite.room)
      await page.locator('textarea[data-field="prompt"]').fill('数据库 <b>基础</b>')
      await page.locator('[data-action="generate"]').click()
      assert.deepEqual((await nextRequest(suite.room, 'POST', MIND_MAP, mark)).body, { prompt: '数据库 <b>基础</b>' })
      await page.locator('[data-action="download-image"]').waitFor({ timeout: PAGE_WAIT_MS })
      await page.locator('.mind-map-preview__svg', { hasText: '实践练习' }).waitFor({ timeout: PAGE_WAIT_MS })
      const drawn = await svgText(page)
      assert.ok(drawn.includes('基础概念') && drawn.includes('定义'), drawn)
      assert.ok(!/\*\*|1\. |```|<b>/.test(drawn), drawn)
      assert.equal(await page.locator('.mind-map-preview__svg b').count(), 0)
      assert.match(await page.locator('textarea[data-field="existing"]').inputValue(), /^```markdown\n# 数据库 <b>基础<\/b>\n/)

      await page.locator('textarea[data-field="existing"]').fill('# 新主题\n## 1. 分支甲\n## **分支乙**')
      const direct = logMark(suite.room)
      await page.locator('[data-action="direct"]').click()
      await page.locator('.mind-map-preview__svg', { hasText: '分支乙' }).waitFor({ timeout: PAGE_WAIT_MS })
      assert.ok(!(await svgText(page)).includes('**'))
      assert.deepEqual(requestsTo(suite.room, 'POST', MIND_MAP, direct), [])
    } finally {
      await context.close()
    }
  })

  test('a stream that stays silent for 60 s on the browser clock ends as a failure and frees 直接生成', async () => {
    await streams({ scripts: [{ kind: 'hang' }] })
    const { context, page } = await openConsoleRoute(suite, '/ai/mindmap', { beforeGoto: (opened) => opened.clock.install() })
    try {
      const mark = logMark(suite.room)
      await page.locator('textarea[data-field="prompt"]').fill('操作系统')
      await page.locator('[data-action="generate"]').click()
      await nextRequest(suite.room, 'POST', MIND_MAP, mark)
      await page.locator('[data-action="direct"]:disabled').waitFor({ timeout: PAGE_WAIT_MS })
      await page.clock.fastForward(59_000)
      assert.equal(await page.locator('[data-action="direct"]').isDisabled(), true)
      await page.clock.fastForward(2_000)
      await toast(page, '生成思维导图失败：')
      await page.locator('[data-action="direct"]:enabled').waitFor({ timeout: PAGE_WAIT_MS })
      await streamRecords((last) => last?.abortedByClient)
    } finally {
      await context.close()
    }
  })
})

describe('music', () => {
  test('创作音乐 twice ends with one list of the 20 sample songs; a song becomes the current one', async () => {
    const { context, page } = await openConsoleRoute(suite, '/ai/music', { beforeGoto: (opened) => opened.clock.install() })
    try {
      const mine = page.locator('[data-tab="mine"]')
      await mine.getByText('暂无音乐').waitFor({ timeout: PAGE_WAIT_MS })
      await page.locator('[data-action="generate"]').click()
      await page.clock.fastForward(2_000)
      await page.locator('[data-action="generate"]').click()
      await page.clock.fastForward(2_000)
      assert.equal(await mine.locator('[data-song]').count(), 0)
      await page.clock.fastForward(1_500)
      await mine.locator('[data-song]').nth(19).waitFor({ timeout: PAGE_WAIT_MS })
      assert.equal(await mine.locator('[data-song]').count(), 20)
      await mine.locator('[data-song]').first().locator('.music-list__cover').click()
      await page.locator('[data-song-info]', { hasText: '我走后0' }).waitFor({ timeout: PAGE_WAIT_MS })
      await page.locator('[data-audio-bar]', { hasText: '我走后0' }).waitFor({ timeout: PAGE_WAIT_MS })
    } finally {
      await context.close()
    }
  })
})

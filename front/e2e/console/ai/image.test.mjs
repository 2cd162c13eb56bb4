// The drawing page against the exam room: a picture polled from "being drawn" to its end, the
// Stable Diffusion refusal of Chinese, and redrawing a picture of a domestic platform.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { confirmBox, logMark, nextRequest, requestsTo } from '../support/listPage.mjs'
import { alertText } from './alerts.mjs'
import { aiRoomControl } from './roomControl.mjs'

const suite = useConsoleSuite()
const { drawings } = aiRoomControl(suite)

async function openImagePage() {
  const opened = await openConsoleRoute(suite, '/ai/image')
  await opened.page.locator('[data-image-form="common"]').waitFor({ timeout: PAGE_WAIT_MS })
  return opened
}

const chooseForm = (page, label) => page.locator('.el-segmented__item', { hasText: label }).click()

test('a drawn picture is polled from 10 until it fails, shows its error and is redrawn in 通用 with its prompt', async () => {
  await drawings([{ outcome: 'failed', polls: 2, errorMessage: '内容审核未通过' }])
  const { context, page } = await openImagePage()
  try {
    await page.locator('[data-image-form="common"] textarea[data-field="prompt"]').fill('雨后的教学楼')
    const mark = logMark(suite.room)
    await page.locator('[data-action="draw"]').click()
    const box = await confirmBox(page)
    assert.equal(box.text, '确认生成内容?')
    await box.press('确定')
    const sent = await nextRequest(suite.room, 'POST', '/ai/image/draw', mark)
    assert.equal(sent.body.platform, 'TongYi')
    assert.equal(sent.body.prompt, '雨后的教学楼')
    assert.deepEqual([sent.body.width, sent.body.height, sent.body.options], [512, 512, {}])

    const card = page.locator('.image-card', { hasText: '生成中' }).first()
    await card.waitFor({ timeout: PAGE_WAIT_MS })
    const id = await card.getAttribute('data-image-id')
    const failed = page.locator(`[data-image-id="${id}"][data-status="30"]`)
    await failed.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal((await failed.locator('[data-error]').textContent()).trim(), '内容审核未通过')
    assert.equal((await failed.locator('[data-status-tag]').textContent()).trim(), '异常')
    await chooseForm(page, 'SD 绘图')
    await page.locator('[data-image-form="StableDiffusion"]').waitFor({ timeout: PAGE_WAIT_MS })
    await failed.locator('[data-action="regeneration"]').click()
    await page.locator('[data-image-form="common"]').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await page.locator('[data-image-form="common"] textarea[data-field="prompt"]').inputValue(), '雨后的教学楼')
  } finally {
    await context.close()
  }
})

test('Stable Diffusion refuses Chinese with "暂不支持中文！" before asking to confirm, and sends nothing', async () => {
  const { context, page } = await openImagePage()
  try {
    await chooseForm(page, 'SD 绘图')
    await page.locator('[data-image-form="StableDiffusion"] textarea[data-field="prompt"]').fill('fairy tale 小屋')
    const mark = logMark(suite.room)
    await page.locator('[data-action="draw"]').click()
    assert.equal(await alertText(page), '暂不支持中文！')
    assert.deepEqual(requestsTo(suite.room, 'POST', '/ai/image/draw', mark), [])
  } finally {
    await context.close()
  }
})

test('生成内容 stays busy until its answer arrives: a second click asks nothing and sends nothing', async () => {
  const { context, page } = await openImagePage()
  try {
    suite.room.server.faults.add({ path: '/admin-api/ai/image/draw', method: 'POST', times: 1, action: { kind: 'hang' } })
    await page.locator('[data-image-form="common"] textarea[data-field="prompt"]').fill('计算机实训室')
    const mark = logMark(suite.room)
    await page.locator('[data-action="draw"]').click()
    await (await confirmBox(page)).press('确定')
    await nextRequest(suite.room, 'POST', '/ai/image/draw', mark)
    const busy = page.locator('[data-action="draw"].is-loading', { hasText: '生成中' })
    await busy.waitFor({ timeout: PAGE_WAIT_MS })
    await busy.click({ force: true })
    assert.equal(await page.locator('.el-message-box:visible').count(), 0)
    assert.equal(requestsTo(suite.room, 'POST', '/ai/image/draw', mark).length, 1)
  } finally {
    await context.close()
  }
})

test('a picture being drawn is polled every 3 s, the next poll only after the previous answer, until it is drawn', async () => {
  await drawings([{ outcome: 'done', polls: 2 }])
  const { context, page } = await openConsoleRoute(suite, '/ai/image', { beforeGoto: (opened) => opened.clock.install() })
  try {
    await page.locator('[data-image-form="common"]').waitFor({ timeout: PAGE_WAIT_MS })
    // Polls are held in the browser until the test lets each one through.
    const held = []
    let heldChanged = () => undefined
    await page.route('**/admin-api/ai/image/my-list-by-ids**', (route) => {
      held.push(route)
      heldChanged()
    })
    const heldCount = (count) => new Promise((resolve) => {
      heldChanged = () => held.length >= count && resolve()
      heldChanged()
    })
    // A request of the page's own, sent after any poll the clock has fired (requests are seen in order).
    await page.route('**/poll-fence', (route) => route.fulfill({ body: '' }))
    const fence = () => page.evaluate(() => fetch('/poll-fence').then((reply) => reply.text()))

    await page.locator('[data-image-form="common"] textarea[data-field="prompt"]').fill('网络机房的机柜')
    await page.locator('[data-action="draw"]').click()
    await (await confirmBox(page)).press('确定')
    const card = page.locator('.image-card[data-status="10"]', { hasText: '生成中' }).first()
    await card.waitFor({ timeout: PAGE_WAIT_MS })
    const id = await card.getAttribute('data-image-id')

    await page.clock.fastForward(3_000)
    await heldCount(1)
    assert.ok(new URL(held[0].request().url()).searchParams.get('ids').split(',').includes(id))
    await page.clock.fastForward(3_000)
    await page.clock.fastForward(3_000)
    await fence()
    assert.equal(held.length, 1, 'no second poll while the first is unanswered')

    await held[0].continue()
    // The next poll is timed from the answer, which the page may not have read yet.
    while (held.length < 2) {
      await page.clock.fastForward(3_000)
      await fence()
    }
    await held[1].continue()
    const drawn = page.locator(`[data-image-id="${id}"][data-status="20"]`)
    await drawn.waitFor({ timeout: PAGE_WAIT_MS })
    await drawn.locator('img').waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('a Midjourney follow-up stays busy until its answer arrives: the other buttons ask nothing and send nothing', async () => {
  await drawings([{ outcome: 'done', polls: 1 }])
  const { context, page } = await openImagePage()
  try {
    await chooseForm(page, 'MJ 绘画')
    await page.locator('[data-image-form="Midjourney"] textarea[data-field="prompt"]').fill('server room at night')
    await page.locator('[data-action="draw"]').click()
    await (await confirmBox(page)).press('确定')
    const card = page.locator('.image-card[data-status="10"]').first()
    await card.waitFor({ timeout: PAGE_WAIT_MS })
    const id = await card.getAttribute('data-image-id')
    const drawn = page.locator(`[data-image-id="${id}"][data-status="20"]`)
    await drawn.locator('[data-mj]').first().waitFor({ timeout: PAGE_WAIT_MS })

    suite.room.server.faults.add({ path: '/admin-api/ai/image/midjourney/action', method: 'POST', times: 1, action: { kind: 'hang' } })
    const mark = logMark(suite.room)
    const [first, second] = [drawn.locator('[data-mj]').nth(0), drawn.locator('[data-mj]').nth(1)]
    await first.click()
    await (await confirmBox(page)).press('确定')
    const sent = await nextRequest(suite.room, 'POST', '/ai/image/midjourney/action', mark)
    assert.equal(sent.body.id, Number(id))
    await drawn.locator('[data-mj].is-loading').waitFor({ timeout: PAGE_WAIT_MS })
    await second.click({ force: true })
    await first.click({ force: true })
    assert.equal(await page.locator('.el-message-box:visible').count(), 0)
    assert.equal(requestsTo(suite.room, 'POST', '/ai/image/midjourney/action', mark).length, 1)
  } finally {
    await context.close()
  }
})

// The storefront designer's property panels on a test page of their own (bench/), each found as
// the designer finds it and bound to a record: the link picker opened on a link with a query and
// choosing a product category, the tab bar's theme, the hot-zone editor's smallest zone, and
// screenshots of the panels.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { animationsSettled } from '../../support/browser.mjs'
import { consoleCall, PAGE_WAIT_MS, waitWithConsole } from '../support/consoleSession.mjs'
import { chooseOption, logMark, nextRequest, openOptions } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'
import { openBench, useWidgetBench } from '../support/widgetBench.mjs'

const suite = useWidgetBench({
  path: '/e2e/console/mallDiyPanels/bench/index.html',
})

async function openPanel(id, record = {}) {
  const bench = await openBench(suite, 'panel', { query: { id, record: JSON.stringify(record) } })
  await waitWithConsole(bench.page.locator(`[data-panel="${id}"] .el-form`).first().waitFor({ timeout: PAGE_WAIT_MS }), bench.lines, `panel ${id}`)
  return bench
}

/** Waits until the shown record satisfies `check` (a function source over `record`), and returns it. */
async function recordWhen(page, lines, check, what) {
  const handle = await waitWithConsole(
    page.waitForFunction(
      (source) => {
        const record = JSON.parse(document.querySelector('[data-result="record"]').textContent)
        return new Function('record', `return ${source}`)(record) ? record : undefined
      },
      check,
      { timeout: PAGE_WAIT_MS },
    ),
    lines,
    what,
  )
  return handle.jsonValue()
}

const linkDialog = (page) => page.locator('.app-link-select').last()
const primaryOf = (scope, attribute) => scope.locator(`[${attribute}].el-button--primary`).evaluateAll((buttons, name) => buttons.map((button) => button.getAttribute(name)), attribute)

async function openLinkPicker(page) {
  await page.locator('[data-action="choose-link"]').first().click()
  const dialog = linkDialog(page)
  await dialog.locator('[data-link]').first().waitFor({ timeout: PAGE_WAIT_MS })
  await animationsSettled(page)
  return dialog
}

test('the link picker opened on "/pages/goods/list?x=1" highlights 商品列表 and its group, scrolled into view, and keeps the link', async () => {
  const { context, page, lines } = await openPanel('ImageBar', { url: '/pages/goods/list?x=1' })
  try {
    const dialog = await openLinkPicker(page)
    assert.deepEqual(await primaryOf(dialog, 'data-link'), ['/pages/goods/list'])
    assert.deepEqual(await primaryOf(dialog, 'data-group'), ['商品'])
    assert.equal((await dialog.locator('[data-link="/pages/goods/list"]').textContent()).trim(), '商品列表')
    // The 商品 links are scrolled into view (the 商城 group comes first).
    await page.waitForFunction(
      (element) => {
        const view = element.closest('.el-scrollbar__wrap').getBoundingClientRect()
        const box = element.getBoundingClientRect()
        return box.top >= view.top && box.bottom <= view.bottom
      },
      await dialog.locator('[data-link="/pages/goods/list"]').elementHandle(),
      { timeout: PAGE_WAIT_MS },
    )
    await shoot(page, 'mall-diy-link-picker')

    await dialog.locator('[data-action="confirm-link"]').click()
    await recordWhen(page, lines, 'record.url === "/pages/goods/list?x=1"', 'the link kept')

    // Choosing another link replaces it, query and all.
    const again = await openLinkPicker(page)
    await again.locator('[data-link="/pages/index/cart"]').click()
    assert.deepEqual(await primaryOf(again, 'data-link'), ['/pages/index/cart'])
    await again.locator('[data-action="confirm-link"]').click()
    await recordWhen(page, lines, 'record.url === "/pages/index/cart"', 'the cart link')
  } finally {
    await context.close()
  }
})

test('choosing 商品分类 asks for a top-level category, which the link carries as its query id', async () => {
  const { context, page, lines, tokens } = await openPanel('ImageBar')
  try {
    const categories = await consoleCall(suite.room, 'GET', '/product/category/list', { token: tokens.accessToken, query: { parentId: 0 } })
    assert.ok(categories.length > 0, 'the room has top-level categories')
    const dialog = await openLinkPicker(page)
    const mark = logMark(suite.room)
    await dialog.locator('[data-link="/pages/index/category"]').click()
    const asked = await nextRequest(suite.room, 'GET', '/product/category/list', mark)
    assert.equal(asked.query.get('parentId'), '0')

    const chooser = page.locator('.app-link-select__category').last()
    await chooser.locator('.el-tree-select, .el-select').first().waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await chooser.locator('[data-action="confirm-category"]').isDisabled(), true)
    const list = await openOptions(page, chooser.locator('.el-select').first())
    const chosen = categories.at(-1)
    await list.locator('.el-tree-node__content', { hasText: chosen.name }).first().click()
    await chooser.locator('[data-action="confirm-category"]').click()
    await chooser.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })

    assert.deepEqual(await primaryOf(dialog, 'data-link'), ['/pages/index/category'])
    await dialog.locator('[data-action="confirm-link"]').click()
    await recordWhen(page, lines, `record.url === "/pages/index/category?id=${chosen.id}"`, 'the category link')
  } finally {
    await context.close()
  }
})

test('the tab bar theme 海蓝 makes the active colour #0081ff', async () => {
  const { context, page, lines } = await openPanel('TabBar')
  try {
    await chooseOption(page, page.locator('.tab-bar-property__theme'), '海蓝')
    const record = await recordWhen(page, lines, 'record.style.activeColor === "#0081ff"', 'the active colour')
    assert.equal(record.theme, 'blue')
    assert.equal(await page.locator('[data-field="activeColor"] input').inputValue(), '#0081ff')
    await shoot(page, 'mall-diy-panel-TabBar')
  } finally {
    await context.close()
  }
})

test('a hot zone shrunk past its least size stays 100 × 100 in the editor, takes its link by a double click and is stored as 50 × 50', async () => {
  const picture = `data:image/svg+xml;charset=utf-8,${encodeURIComponent('<svg xmlns="http://www.w3.org/2000/svg" width="750" height="500"><rect width="750" height="500" fill="#9cf"/></svg>')}`
  const { context, page, lines } = await openPanel('HotZone', { imgUrl: picture })
  try {
    await page.locator('[data-action="edit-zones"]').click()
    const dialog = page.locator('.hot-zone-edit').last()
    await dialog.locator('[data-action="add-zone"]').click()
    const zone = dialog.locator('[data-zone="0"]')
    await zone.waitFor({ timeout: PAGE_WAIT_MS })
    await animationsSettled(page)
    assert.equal((await zone.textContent()).trim(), '双击选择链接')

    // Grow it by the right-bottom handle, then pull the same handle far up and left.
    const handle = zone.locator('[data-handle="rb"]')
    const start = await handle.boundingBox()
    await page.mouse.move(start.x + 4, start.y + 4)
    await page.mouse.down()
    await page.mouse.move(start.x + 104, start.y + 64, { steps: 4 })
    await page.mouse.up()
    assert.deepEqual(await zone.evaluate((element) => [element.offsetWidth, element.offsetHeight]), [200, 160])
    const grown = await handle.boundingBox()
    await page.mouse.move(grown.x + 4, grown.y + 4)
    await page.mouse.down()
    await page.mouse.move(grown.x - 400, grown.y - 400, { steps: 4 })
    await page.mouse.up()
    assert.deepEqual(await zone.evaluate((element) => [element.offsetWidth, element.offsetHeight]), [100, 100])

    // A double click picks the zone's link, whose name it then shows.
    await zone.dblclick()
    const picker = linkDialog(page)
    await picker.locator('[data-link="/pages/index/cart"]').click()
    await picker.locator('[data-action="confirm-link"]').click()
    await page.waitForFunction((element) => element.textContent.trim() === '购物车', await zone.elementHandle(), { timeout: PAGE_WAIT_MS })
    await picker.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    await animationsSettled(page)
    await shoot(page, 'mall-diy-hot-zone-editor')

    await dialog.locator('[data-action="confirm-zones"]').click()
    const record = await recordWhen(page, lines, 'record.list.length === 1', 'the stored zone')
    assert.deepEqual(record.list[0], { left: 0, top: 0, width: 50, height: 50, name: '购物车', url: '/pages/index/cart' })
  } finally {
    await context.close()
  }
})

test('a list card dragged by its handle takes its item along, and the inputs follow', async () => {
  const { context, page, lines } = await openPanel('SearchBar', { hotKeywords: ['电脑', '键盘', '鼠标'] })
  try {
    const card = (index) => page.locator(`.diy-draggable__card[data-item="${index}"]`)
    await card(2).waitFor({ timeout: PAGE_WAIT_MS })
    await card(2).locator('[data-action="drag"]').dragTo(card(0), { targetPosition: { x: 40, y: 4 } })
    await recordWhen(page, lines, 'record.hotKeywords.join() === "鼠标,电脑,键盘"', 'the words reordered')
    await animationsSettled(page)
    const shown = await page.locator('.diy-draggable__card input').evaluateAll((inputs) => inputs.map((input) => input.value))
    assert.deepEqual(shown, ['鼠标', '电脑', '键盘'])

    // Typing into the first card changes the word now first.
    await page.locator('.diy-draggable__card input').first().fill('显示器')
    await recordWhen(page, lines, 'record.hotKeywords.join() === "显示器,电脑,键盘"', 'the first word edited')
  } finally {
    await context.close()
  }
})

const SHOTS = [
  ['SearchBar', { hotKeywords: ['电脑', '键盘'] }],
  ['NoticeBar', {}],
  ['MenuGrid', {}],
  ['TitleBar', { more: { show: true, type: 'all', text: '查看更多', url: '' } }],
  ['Carousel', { autoplay: true }],
  ['Divider', {}],
  ['MagicCube', { list: [{ left: 0, top: 0, right: 1, bottom: 1, width: 2, height: 2, imgUrl: '', url: '' }] }],
  ['NavigationBar', { mpCells: [{ type: 'text', text: '商城', textColor: '#111111', left: 0, width: 2 }] }],
  ['ProductCard', { spuIds: [1, 2] }],
  ['PromotionSeckill', {}],
  ['CouponCard', {}],
  ['PromotionArticle', {}],
  ['UserCard', {}],
  ['PageConfig', {}],
]

test('screenshots of the panels', async () => {
  for (const [id, record] of SHOTS) {
    const { context, page, lines } = await openPanel(id, record)
    try {
      await animationsSettled(page)
      assert.deepEqual(lines.filter((line) => /error/i.test(line)), [], `${id}: no errors on the console`)
      await shoot(page, `mall-diy-panel-${id}`)
    } finally {
      await context.close()
    }
  }
})

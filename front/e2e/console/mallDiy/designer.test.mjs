// The storefront page designer on a test-only page against the exam room: a widget dragged in
// between two others, a placed one dragged to the end, a search box dragged in and saved (stored
// as its default, without uid), the only widget deleted, a pop-up advert's tag, product cards
// without and with products, and every widget placed at once (screenshot).

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { animationsSettled } from '../../support/browser.mjs'
import { PAGE_WAIT_MS, adminToken, consoleCall, waitWithConsole } from '../support/consoleSession.mjs'
import { shoot } from '../support/pageShots.mjs'
import { openBench, useWidgetBench } from '../support/widgetBench.mjs'

const suite = useWidgetBench({
  path: '/e2e/console/mallDiy/bench/index.html',
})

/** The search box as a new one is stored. */
const SEARCH_BAR_DEFAULT = {
  height: 28,
  showScan: false,
  borderRadius: 0,
  placeholder: '搜索商品',
  placeholderPosition: 'left',
  backgroundColor: 'rgb(238, 238, 238)',
  textColor: 'rgb(150, 151, 153)',
  hotKeywords: [],
  style: { bgType: 'color', bgColor: '#fff', marginBottom: 8, paddingTop: 8, paddingRight: 8, paddingBottom: 8, paddingLeft: 8 },
}

const doc = (...components) => JSON.stringify({ components })

async function openDesigner(query) {
  const bench = await openBench(suite, 'designer', { query })
  await waitWithConsole(bench.page.locator('.diy-phone').waitFor({ timeout: PAGE_WAIT_MS }), bench.lines, 'the phone')
  return bench
}

const placedIds = (page) => page.locator('.diy-placed-list > .diy-placed > .diy-container').evaluateAll((nodes) => nodes.map((node) => node.dataset.component))
const panelHead = (page) => page.locator('.diy-designer__panel-head').innerText()

async function lastEmitted(page, lines, what) {
  await waitWithConsole(page.waitForFunction(() => window.__diyEmitted.length > 0, null, { timeout: PAGE_WAIT_MS }), lines, what)
  const value = await page.evaluate(() => window.__diyEmitted.at(-1))
  return typeof value === 'string' ? JSON.parse(value) : value
}

async function dragTile(page, id, target, position) {
  await page.locator(`.diy-library__tile[data-component="${id}"]`).dragTo(target, { targetPosition: position })
}

test('a title bar dragged between two widgets lands there, selected, with its panel, and is reported at that index', async () => {
  const { context, page, lines } = await openDesigner({ doc: doc({ id: 'SearchBar', property: SEARCH_BAR_DEFAULT }, { id: 'Divider', property: { height: 30, lineWidth: 1, paddingType: 'none', lineColor: '#dcdfe6', borderType: 'solid' } }) })
  try {
    assert.deepEqual(await placedIds(page), ['SearchBar', 'Divider'])
    // dragged by hand, to see the drop slot on the phone while dragging
    const tile = await page.locator('.diy-library__tile[data-component="TitleBar"]').boundingBox()
    const divider = await page.locator('.diy-container[data-component="Divider"]').boundingBox()
    await page.mouse.move(tile.x + tile.width / 2, tile.y + tile.height / 2)
    await page.mouse.down()
    await page.mouse.move(divider.x + 100, divider.y + 20, { steps: 8 })
    await page.mouse.move(divider.x + 100, divider.y + 3, { steps: 4 })
    const slot = page.locator('.diy-placed-list .diy-drop-slot')
    await waitWithConsole(slot.waitFor({ timeout: PAGE_WAIT_MS }), lines, 'the drop slot')
    assert.equal((await slot.innerText()).trim(), '组件放置区域')
    await animationsSettled(page)
    await shoot(page, 'diy-designer-dragging')
    await page.mouse.up()
    await waitWithConsole(page.locator('.diy-container.is-active[data-component="TitleBar"]').waitFor({ timeout: PAGE_WAIT_MS }), lines, 'the dropped title bar')
    assert.deepEqual(await placedIds(page), ['SearchBar', 'TitleBar', 'Divider'])
    assert.match(await panelHead(page), /标题栏/)
    const written = await lastEmitted(page, lines, 'the report')
    assert.deepEqual(written.components.map((entry) => entry.id), ['SearchBar', 'TitleBar', 'Divider'])
    assert.equal(written.components[1].property.title, '主标题')
    // the library is cloned from, never changed
    assert.equal(await page.locator('.diy-library__tile[data-component="TitleBar"]').count(), 1)
  } finally {
    await context.close()
  }
})

test('a placed widget dragged below the last one moves there and stays selected', async () => {
  const divider = { id: 'Divider', property: { height: 30, lineWidth: 1, paddingType: 'none', lineColor: '#dcdfe6', borderType: 'solid' } }
  const { context, page, lines } = await openDesigner({ doc: doc({ id: 'TitleBar', property: { title: '移动' } }, divider, { id: 'SearchBar', property: SEARCH_BAR_DEFAULT }) })
  try {
    const target = page.locator('.diy-container[data-component="SearchBar"]')
    const box = await target.boundingBox()
    await page.locator('.diy-container[data-component="TitleBar"]').dragTo(target, { targetPosition: { x: 100, y: box.height - 3 } })
    const written = await lastEmitted(page, lines, 'the report')
    assert.deepEqual(written.components.map((entry) => entry.id), ['Divider', 'SearchBar', 'TitleBar'])
    assert.deepEqual(await placedIds(page), ['Divider', 'SearchBar', 'TitleBar'])
    assert.equal(await page.locator('.diy-container.is-active').getAttribute('data-component'), 'TitleBar')
  } finally {
    await context.close()
  }
})

test('a search box dragged onto a stored page and saved is stored as its default, without uid', async () => {
  const storedPage = async () => consoleCall(suite.room, 'GET', '/promotion/diy-page/get-property', { token: await adminToken(suite.room), query: { id: 6 } })
  const before = await storedPage()
  const { context, page, lines } = await openDesigner({ page: '6' })
  try {
    assert.deepEqual(await placedIds(page), ['ImageBar'])
    await dragTile(page, 'SearchBar', page.locator('.diy-container[data-component="ImageBar"]'), { x: 100, y: 3 })
    await waitWithConsole(page.locator('.diy-container.is-active[data-component="SearchBar"]').waitFor({ timeout: PAGE_WAIT_MS }), lines, 'the dropped search box')
    await page.getByRole('button', { name: '保存' }).click()
    await waitWithConsole(page.waitForFunction(() => window.__diySaved > 0, null, { timeout: PAGE_WAIT_MS }), lines, 'the save')
    const stored = await storedPage()
    const written = JSON.parse(stored.property)
    assert.deepEqual(written.components[0], { id: 'SearchBar', property: SEARCH_BAR_DEFAULT })
    assert.deepEqual(written.components[1], JSON.parse(before.property).components[0])
    assert.ok(!stored.property.includes('"uid"'))
    assert.ok(!('tabBar' in written))
  } finally {
    await context.close()
  }
})

test('deleting the only widget selects the page settings', async () => {
  const { context, page, lines } = await openDesigner({ doc: doc({ id: 'TitleBar', property: { title: '唯一' } }) })
  try {
    await page.locator('.diy-container[data-component="TitleBar"]').click()
    await page.locator('.diy-container.is-active [aria-label="删除"]').click()
    const written = await lastEmitted(page, lines, 'the report')
    assert.deepEqual(written.components, [])
    assert.deepEqual(await placedIds(page), [])
    assert.match(await panelHead(page), /页面设置/)
    assert.equal((await page.locator('.diy-designer__tag.el-tag--dark').innerText()).trim(), '页面设置')
  } finally {
    await context.close()
  }
})

test('a pop-up advert is a tag beside the phone, drawn only while selected, and closing the tag deletes it', async () => {
  const popover = { id: 'Popover', property: { list: [{ imgUrl: '', url: '', showType: 'once' }] } }
  const { context, page, lines } = await openDesigner({ doc: doc({ id: 'TitleBar', property: { title: '标题' } }, popover) })
  try {
    const tag = page.locator('.diy-designer__tag[data-component="Popover"]')
    assert.match(await tag.innerText(), /弹窗广告/)
    assert.equal(await page.locator('.diy-phone__fixed').count(), 0)
    await tag.click()
    await waitWithConsole(page.locator('.diy-phone__fixed[data-component="Popover"]').waitFor({ timeout: PAGE_WAIT_MS }), lines, 'the advert drawn')
    assert.match(await tag.getAttribute('class'), /el-tag--dark/)
    assert.match(await panelHead(page), /弹窗广告/)
    await shoot(page, 'diy-designer-popover')
    await page.locator('.diy-container[data-component="TitleBar"]').click()
    await page.locator('.diy-phone__fixed').waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    await tag.locator('.el-tag__close').click()
    const written = await lastEmitted(page, lines, 'the report')
    assert.deepEqual(written.components.map((entry) => entry.id), ['TitleBar'])
    await tag.waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

for (const [spuIds, shown] of [
  [[], []],
  [[3, 5], ['3', '5']],
]) {
  test(`product cards with ${JSON.stringify(spuIds)} show ${JSON.stringify(shown)}`, async () => {
    const card = { id: 'ProductCard', property: { layoutType: 'twoCol', spuIds, fields: { name: { show: true, color: '#000' } }, style: { bgType: 'color', bgColor: '' } } }
    const { context, page, lines, requested } = await openDesigner({ doc: doc(card, { id: 'TitleBar', property: { title: '之后' } }) })
    try {
      await page.locator('.title-bar').waitFor({ timeout: PAGE_WAIT_MS })
      if (shown.length > 0) {
        await waitWithConsole(page.locator('.product-card[data-spu-id]').nth(shown.length - 1).waitFor({ timeout: PAGE_WAIT_MS }), lines, 'the products')
      }
      const asked = requested.filter((url) => url.includes('/product/spu/list?'))
      if (spuIds.length === 0) {
        assert.deepEqual(asked, [])
      } else {
        assert.equal(asked.length > 0, true)
        assert.equal(new URL(asked[0]).searchParams.get('spuIds'), spuIds.join(','))
      }
      const ids = await page.locator('.product-card').evaluateAll((nodes) => nodes.map((node) => node.dataset.spuId))
      assert.deepEqual(ids, shown)
      if (shown.length > 0) assert.ok((await page.locator('.product-card__name').first().innerText()).length > 0)
    } finally {
      await context.close()
    }
  })
}

test('every widget of the library placed at once (screenshot)', async () => {
  const { context, page, lines } = await openDesigner({ show: 'all' })
  try {
    await waitWithConsole(page.locator('.product-card[data-spu-id]').first().waitFor({ timeout: PAGE_WAIT_MS }), lines, 'the products')
    await page.locator('.coupon-card__item').first().waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await page.locator('.diy-phone__unknown').count(), 0)
    await shoot(page, 'diy-designer-every-widget-top')
    const height = await page.locator('.diy-phone').evaluate((phone) => phone.scrollHeight + 120)
    await page.setViewportSize({ width: 1440, height })
    await shoot(page, 'diy-designer-every-widget')
    await page.locator('.diy-container[data-component="ProductCard"]').click()
    await shoot(page, 'diy-designer-product-card-selected')
  } finally {
    await context.close()
  }
})

// The decoration pages against the exam room: a template's three items (edits kept across
// switching, one save writing the template and then its pages in order, "重置" reopening the item
// shown), a free page's save, a page saved twice storing the same document, an address without an
// id, the template preview on the room's stand-in storefront, and "使用" on the template list.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { ROOM_STOREFRONT_URL } from '../../support/buildShim.mjs'
import { adminToken, consoleCall, openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { confirmBox, logMark, nextRequest, requestsTo, rowAction, rowWith, toast, waitForList } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

const TEMPLATE_ROUTE = '/mall/promotion/diy/template'
const PAGE_ROUTE = '/mall/promotion/diy/page'
/** The sample template not in use, with its pages 首页 (3) and 我的 (4). */
const TEMPLATE = { id: 2, name: '开学季模板', home: 3, mine: 4 }

const designer = (page) => page.locator('.diy-designer')
const title = (page) => page.locator('.diy-designer__title')
const placed = (page, id) => page.locator(`.diy-placed-list [data-component="${id}"]`)
const item = (page, name) => page.locator(`[data-template-item="${name}"]`)
const headerButton = (page, label) => page.locator('.diy-designer__header-right button', { hasText: label })

async function showItem(page, name) {
  await item(page, name).click()
  await title(page).filter({ hasText: name }).waitFor({ timeout: PAGE_WAIT_MS })
}

/** Selects the placed widget and deletes it with its toolbar. */
async function deleteWidget(page, id) {
  const widget = placed(page, id).first()
  await widget.click()
  await widget.locator('button[aria-label="删除"]').click()
  await placed(page, id).first().waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
}

async function openDesigner(path) {
  const opened = await openConsoleRoute(suite, path)
  await designer(opened.page).waitFor({ timeout: PAGE_WAIT_MS })
  return opened
}

const documentOf = (text) => JSON.parse(text)
const widgetIds = (text) => documentOf(text).components.map((component) => component.id)

async function stored(path, id) {
  const token = await adminToken(suite.room)
  return consoleCall(suite.room, 'GET', path, { token, query: { id } })
}

test('template decoration: an edit of 首页 survives switching to 我的 and back; save writes the template, 首页 and 我的 in order', async () => {
  const before = await stored('/promotion/diy-template/get-property', TEMPLATE.id)
  const homeBefore = before.pages.find((p) => p.id === TEMPLATE.home)
  assert.ok(widgetIds(homeBefore.property).includes('SearchBar'))

  const { context, page } = await openDesigner(`${TEMPLATE_ROUTE}/decorate/${TEMPLATE.id}`)
  try {
    // Item 0: the template's basic settings, with its tab bar and no library.
    await title(page).filter({ hasText: '基础设置' }).waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('[data-frame-part="TabBar"]').waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'mall-diy-template-decorate-basic')

    await showItem(page, '首页')
    await placed(page, 'SearchBar').first().waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await page.locator('[data-frame-part="TabBar"]').count(), 0, 'pages show no tab bar')
    await deleteWidget(page, 'SearchBar')
    await shoot(page, 'mall-diy-template-decorate-home')

    await showItem(page, '我的')
    await placed(page, 'UserCard').first().waitFor({ timeout: PAGE_WAIT_MS })
    await showItem(page, '首页')
    await placed(page, 'Carousel').first().waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await placed(page, 'SearchBar').count(), 0, 'the unsaved deletion is kept')

    const mark = logMark(suite.room)
    await headerButton(page, '保存').click()
    await toast(page, '保存成功')
    const writes = [
      ...requestsTo(suite.room, 'PUT', '/promotion/diy-template/update-property', mark),
      ...requestsTo(suite.room, 'PUT', '/promotion/diy-page/update-property', mark),
    ].sort((a, b) => a.seq - b.seq)
    assert.deepEqual(writes.map((w) => [w.path, w.body.id]), [
      ['/promotion/diy-template/update-property', TEMPLATE.id],
      ['/promotion/diy-page/update-property', TEMPLATE.home],
      ['/promotion/diy-page/update-property', TEMPLATE.mine],
    ])
    const [templateWrite, homeWrite, mineWrite] = writes
    assert.ok(documentOf(templateWrite.body.property).tabBar, 'the template keeps its tab bar')
    assert.equal(documentOf(homeWrite.body.property).tabBar, undefined)
    assert.equal(documentOf(mineWrite.body.property).tabBar, undefined)
    assert.deepEqual(widgetIds(homeWrite.body.property), widgetIds(homeBefore.property).filter((id) => id !== 'SearchBar'))

    const after = await stored('/promotion/diy-template/get-property', TEMPLATE.id)
    assert.equal(after.pages.find((p) => p.id === TEMPLATE.home).property, homeWrite.body.property)
  } finally {
    await context.close()
  }
})

test('a template without pages: a basic-settings edit saved without switching items; its 首页 shown with defaults, with a warning, and never saved', async () => {
  const token = await adminToken(suite.room)
  const id = await consoleCall(suite.room, 'POST', '/promotion/diy-template/create', { token, body: { name: '空白模板', remark: '', previewPicUrls: [] } })
  const { context, page } = await openDesigner(`${TEMPLATE_ROUTE}/decorate/${id}`)
  try {
    const tabs = page.locator('.diy-draggable__card')
    await tabs.nth(3).waitFor({ timeout: PAGE_WAIT_MS })
    await tabs.nth(3).locator('[data-action="delete-item"]').click()
    await tabs.nth(3).waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })

    let mark = logMark(suite.room)
    await headerButton(page, '保存').click()
    await toast(page, '保存成功')
    const write = await nextRequest(suite.room, 'PUT', '/promotion/diy-template/update-property', mark)
    assert.deepEqual(documentOf(write.body.property).tabBar.items.map((tab) => tab.text), ['首页', '分类', '购物车'])
    assert.deepEqual(requestsTo(suite.room, 'PUT', '/promotion/diy-page/update-property', mark), [])

    await item(page, '首页').click()
    await toast(page, '该模板没有“首页”页面')
    await title(page).filter({ hasText: '首页' }).waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await page.locator('.diy-placed-list [data-component]').count(), 0)
    mark = logMark(suite.room)
    await headerButton(page, '保存').click()
    await toast(page, '保存成功')
    await nextRequest(suite.room, 'PUT', '/promotion/diy-template/update-property', mark)
    assert.deepEqual(requestsTo(suite.room, 'PUT', '/promotion/diy-page/update-property', mark), [])
  } finally {
    await context.close()
  }
})

test('"重置" while 我的 is shown reopens 我的 with its stored document', async () => {
  const { context, page } = await openDesigner(`${TEMPLATE_ROUTE}/decorate/${TEMPLATE.id}`)
  try {
    await showItem(page, '我的')
    await deleteWidget(page, 'UserCard')
    const mark = logMark(suite.room)
    await headerButton(page, '重置').click()
    await nextRequest(suite.room, 'GET', '/promotion/diy-template/get-property', mark)
    await title(page).filter({ hasText: '我的' }).waitFor({ timeout: PAGE_WAIT_MS })
    await placed(page, 'UserCard').first().waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await page.evaluate(() => sessionStorage.getItem('diy_page_index')), null, 'read once, then removed')
  } finally {
    await context.close()
  }
})

test('the template preview frames the storefront at the template\'s address, and the storefront draws it', async () => {
  const { context, page } = await openConsoleRoute(suite, `${TEMPLATE_ROUTE}/decorate/${TEMPLATE.id}`, {
    beforeGoto: (opened) =>
      // The test room takes a free port: the build's storefront address is routed to it.
      opened.context().route(
        (url) => url.href.startsWith(ROOM_STOREFRONT_URL),
        async (route) => {
          const asked = new URL(route.request().url())
          await route.fulfill({ response: await route.fetch({ url: `${suite.room.server.url}${asked.pathname}${asked.search}` }) })
        },
      ),
  })
  try {
    await designer(page).waitFor({ timeout: PAGE_WAIT_MS })
    await headerButton(page, '预览').click()
    const frame = page.locator('.el-dialog iframe')
    await frame.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await frame.getAttribute('src'), `${ROOM_STOREFRONT_URL}/#/pages/index/index?templateId=${TEMPLATE.id}`)
    const storefront = page.frameLocator('.el-dialog iframe')
    await storefront.locator('[data-widget="Carousel"]').waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('.el-dialog', { hasText: '手机扫码预览' }).locator('canvas, img').first().waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'mall-diy-template-preview')
    // The storefront's tab 我的 shows the same template's 我的.
    await storefront.locator('.tabbar .tab', { hasText: '我的' }).click()
    await storefront.locator('[data-widget="UserCard"]').waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})

test('page decoration: save sends the page with its document, without a tab bar', async () => {
  const { context, page } = await openDesigner(`${PAGE_ROUTE}/decorate/5`)
  try {
    await title(page).filter({ hasText: '新生专区' }).waitFor({ timeout: PAGE_WAIT_MS })
    await placed(page, 'ImageBar').first().waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'mall-diy-page-decorate')
    await deleteWidget(page, 'ImageBar')
    const mark = logMark(suite.room)
    await headerButton(page, '保存').click()
    await toast(page, '保存成功')
    const write = await nextRequest(suite.room, 'PUT', '/promotion/diy-page/update-property', mark)
    assert.equal(write.body.id, 5)
    assert.equal(write.body.name, '新生专区')
    const document = documentOf(write.body.property)
    assert.deepEqual(document.components, [])
    assert.equal(document.tabBar, undefined)
    assert.equal(document.page.description, '新生专区')
    assert.equal((await stored('/promotion/diy-page/get-property', 5)).property, write.body.property)
  } finally {
    await context.close()
  }
})

test('a page saved, reopened and saved again stores the same document', async () => {
  const saveOnce = async () => {
    const { context, page } = await openDesigner(`${PAGE_ROUTE}/decorate/6`)
    try {
      await placed(page, 'ImageBar').first().waitFor({ timeout: PAGE_WAIT_MS })
      const mark = logMark(suite.room)
      await headerButton(page, '保存').click()
      await toast(page, '保存成功')
      return (await nextRequest(suite.room, 'PUT', '/promotion/diy-page/update-property', mark)).body.property
    } finally {
      await context.close()
    }
  }
  const first = await saveOnce()
  const second = await saveOnce()
  assert.equal(second, first)
  assert.equal((await stored('/promotion/diy-page/get-property', 6)).property, second)
})

for (const [list, row, heading] of [[TEMPLATE_ROUTE, TEMPLATE.name, '基础设置'], [PAGE_ROUTE, '竞赛装备', '竞赛装备']]) {
  test(`"装修" on ${list} opens the decoration page of that row`, async () => {
    const { context, page, lines } = await openConsoleRoute(suite, list)
    try {
      await waitForList(page, lines)
      await rowWith(page, row).waitFor({ timeout: PAGE_WAIT_MS })
      await rowAction(rowWith(page, row), 'decorate').click()
      await title(page).filter({ hasText: heading }).waitFor({ timeout: PAGE_WAIT_MS })
      assert.match(new URL(page.url()).pathname, new RegExp(`^${list}/decorate/\\d+$`))
    } finally {
      await context.close()
    }
  })
}

for (const path of [`${TEMPLATE_ROUTE}/decorate`, `${PAGE_ROUTE}/decorate`]) {
  test(`${path} without an id warns and closes its tab`, async () => {
    const { context, page } = await openConsoleRoute(suite, path)
    try {
      await toast(page, '参数错误，页面编号不能为空！')
      await page.waitForURL((url) => !url.pathname.includes('/decorate'), { timeout: PAGE_WAIT_MS })
      assert.equal(await designer(page).count(), 0)
    } finally {
      await context.close()
    }
  })
}

test('"使用" puts the template in use after a confirm; then only the other offers 使用 and 删除', async () => {
  const inUse = async () => {
    const token = await adminToken(suite.room)
    const result = await consoleCall(suite.room, 'GET', '/promotion/diy-template/page', { token, query: { pageNo: 1, pageSize: 100 } })
    return result.list.filter((t) => t.used).map((t) => t.id)
  }
  assert.deepEqual(await inUse(), [1])
  const { context, page, lines } = await openConsoleRoute(suite, TEMPLATE_ROUTE)
  try {
    await waitForList(page, lines)
    const row = rowWith(page, TEMPLATE.name)
    await row.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await rowAction(rowWith(page, '星河商城默认模板'), 'use').count(), 0, 'the template in use offers no 使用')
    assert.equal(await rowAction(rowWith(page, '星河商城默认模板'), 'delete').count(), 0, 'nor 删除')
    await shoot(page, 'mall-diy-template-list')
    await rowAction(row, 'use').click()
    const box = await confirmBox(page)
    assert.equal(box.text, `是否使用模板“${TEMPLATE.name}”?`)
    await box.press('确')
    await toast(page, '使用成功')
    await rowAction(rowWith(page, '星河商城默认模板'), 'use').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await rowAction(rowWith(page, TEMPLATE.name), 'use').count(), 0)
    assert.equal(await rowAction(rowWith(page, TEMPLATE.name), 'delete').count(), 0)
    assert.deepEqual(await inUse(), [TEMPLATE.id])
  } finally {
    await context.close()
  }
  const { context: pages, page: pageList, lines: pageLines } = await openConsoleRoute(suite, PAGE_ROUTE)
  try {
    await waitForList(pageList, pageLines)
    await rowWith(pageList, '竞赛装备').waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(pageList, 'mall-diy-page-list')
  } finally {
    await pages.close()
  }
})

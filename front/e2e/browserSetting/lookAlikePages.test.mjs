// The other tabs and the sub-pages: every switch can be used and nothing reaches the judge;
// each sub-page shows its breadcrumb; the search box and "重置设置" change nothing.

import assert from 'node:assert/strict'
import { after, before, describe, it } from 'node:test'

import { SCREENSHOT_DIR, edgePosts, startBrowserSettingRig } from './browserWindow.mjs'

const TAB_LABELS = [
  '个人资料', '隐私、搜索和服务', '外观', '侧栏', '启动、主页和新建选项卡页', '共享、复制和粘贴',
  'Cookie 和网站权限', '默认浏览器', '语言', '下载', '辅助功能', '系统和性能', '家庭安全', '打印机',
  '手机和其他设备', '重置设置', '关于 Microsoft Edge',
]

// tab, row that opens the sub-page, parent title, child title
const SUB_PAGES = [
  ['personal', '同步', '个人资料', '同步'],
  ['personal', 'Microsoft Rewards', '个人资料', 'Microsoft Rewards'],
  ['personal', '导入浏览器数据', '个人资料', '导入浏览器数据'],
  ['personal', '用户配置偏好设置', '个人资料', '用户配置偏好设置'],
  ['personal', '与其他 Windows 功能共享浏览数据', '个人资料', '与其他 Windows 功能共享浏览数据'],
  ['security', '例外', '隐私、搜索和服务', '跟踪防护例外'],
  ['security', '选择每次关闭浏览器时要清除的内容', '隐私、搜索和服务', '关闭时清除浏览器数据'],
  ['security', '地址栏和搜索', '隐私、搜索和服务', '地址栏和搜索'],
  ['outlook', '指定站点', '外观', '阻止列表'],
  ['outlook', '配置鼠标手势', '鼠标手势', '配置鼠标手势'],
  ['outlook', '配置拆分屏幕', '分屏', '配置拆分屏幕'],
  ['cookie', '管理和删除cookie和站点数据', 'Cookie 和已存储数据', 'Cookie 和网站数据'],
  ['language', '自定义字典', '语言', '自定义字典'],
]

let rig
before(async () => {
  rig = await startBrowserSettingRig()
})
after(async () => {
  await rig?.stop()
})

/** Switches every switch of the page outside the judged frame on; returns how many. */
async function flipAllSwitches(page) {
  const switches = page.locator('.edge-settings__page .el-switch:not(.tracking-frame .el-switch)')
  const count = await switches.count()
  for (let index = 0; index < count; index++) await switches.nth(index).click()
  const on = await page
    .locator('.edge-settings__page input[role="switch"][aria-checked="true"]')
    .count()
  assert.equal(on, count, 'every switch turned on')
  return count
}

describe('the look-alike pages', () => {
  it('lists the 17 tabs in three groups, starts on 个人资料 and ignores the search box', async () => {
    const { context, page } = await rig.openWindow()
    try {
      const groups = await page.$$eval('.edge-tabs__group', (nodes) =>
        nodes.map((group) => [...group.querySelectorAll('.edge-tab')].map((tab) => tab.textContent.trim())),
      )
      assert.deepEqual(groups.map((group) => group.length), [8, 8, 1])
      assert.deepEqual(groups.flat(), TAB_LABELS)
      assert.equal(await page.locator('.edge-tab--active').textContent(), '个人资料')
      await page.fill('.edge-settings__search input', '外观')
      assert.equal(await page.locator('.edge-tab').count(), 17)
      assert.equal(await page.locator('.edge-tab--active').textContent(), '个人资料')
    } finally {
      await context.close()
    }
  })

  it('lets every switch of the other tabs and of the sub-pages change and posts nothing', async () => {
    rig.room.judge.log.clear()
    const { context, page } = await rig.openWindow()
    try {
      let flipped = 0
      for (const tab of await page.$$eval('.edge-tab', (nodes) => nodes.map((node) => node.dataset.tab))) {
        await page.click(`[data-tab="${tab}"]`)
        flipped += await flipAllSwitches(page)
      }
      for (const [tab, row, parentTitle, childTitle] of SUB_PAGES) {
        await page.click(`[data-tab="${tab}"]`)
        await page.locator(`.common-line[data-title="${row}"] button`).first().click()
        assert.equal(await page.locator('.sub-page__parent').textContent(), parentTitle)
        assert.equal(await page.locator('.sub-page__child').textContent(), childTitle)
        flipped += await flipAllSwitches(page)
        await page.click('.sub-page__back')
        assert.equal(await page.locator('.sub-page').count(), 0)
      }
      assert.ok(flipped > 100, `switched ${flipped} rows`)
      assert.deepEqual(edgePosts(rig.room), [])
    } finally {
      await context.close()
    }
  })

  it('opens and closes the dialogs of the pages, and "重置设置" changes nothing', async () => {
    const { context, page } = await rig.openWindow()
    try {
      await page.click('[data-tab="tabs"]')
      await page.locator('.common-line[data-title="页面"] button').click()
      const dialog = page.locator('.el-dialog:visible')
      await dialog.waitFor()
      assert.equal(await dialog.locator('.el-dialog__title').textContent(), '添加新页面')
      assert.equal(await dialog.locator('input').getAttribute('placeholder'), '请输入URL')
      await page.screenshot({ path: `${SCREENSHOT_DIR}dialog-add-page.png` })
      await dialog.getByRole('button', { name: '取消' }).click()
      await dialog.waitFor({ state: 'hidden' })

      // The home URL input and its "保存" follow the radio and the text.
      const homeUrl = page.locator('input[placeholder="输入 URL"]')
      assert.equal(await homeUrl.isDisabled(), true)
      await page.locator('.home-url .el-radio').click()
      assert.equal(await homeUrl.isDisabled(), false)
      const save = page.locator('.home-url .line-button')
      assert.equal(await save.isDisabled(), true)
      await homeUrl.fill('https://example.org/')
      assert.equal(await save.isDisabled(), false)

      await page.click('[data-tab="personal"]')
      await page.locator('.common-line[data-title="导入浏览器数据"] button').click()
      await page.locator('.common-line[data-title="立即导入浏览器数据"] button').click()
      const importDialog = page.locator('.el-dialog:visible')
      await importDialog.waitFor()
      assert.deepEqual(await importDialog.locator('.el-checkbox').allTextContents(), ['Option1', 'Option2'])
      await importDialog.locator('.el-dialog__headerbtn').click()
      await importDialog.waitFor({ state: 'hidden' })

      await page.click('[data-tab="reset"]')
      const before = await page.locator('.edge-settings__page').innerHTML()
      await page.locator('.common-line[data-title="将设置还原为其默认值"] button').click()
      assert.equal(await page.locator('.edge-settings__page').innerHTML(), before)
      assert.equal(await page.locator('.el-dialog:visible').count(), 0)
    } finally {
      await context.close()
    }
  })
})

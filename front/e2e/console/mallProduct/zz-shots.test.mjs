import { test } from 'node:test'
import { openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { waitForList } from '../support/listPage.mjs'
const suite = useConsoleSuite()
test('shots', async () => {
  for (const [route, name] of [['/mall/product/spu', 'spu'], ['/mall/product/category', 'category'], ['/mall/product/comment', 'comment']]) {
    const { context, page, lines } = await openConsoleRoute(suite, route)
    await page.setViewportSize({ width: 1500, height: 900 })
    await waitForList(page, lines)
    await page.screenshot({ path: `/tmp/g23a-${name}.png` })
    if (name === 'comment') {
      await page.locator('.crud-list [data-action="create"]').click()
      await page.locator('[data-field="spuId"] [data-action="choose-spu"]').click()
      await page.locator('.console-dialog .el-table__row').first().waitFor({ timeout: PAGE_WAIT_MS })
      await page.screenshot({ path: '/tmp/g23a-picker.png' })
    }
    await context.close()
  }
})

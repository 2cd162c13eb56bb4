// CRM product categories against the exam room: a category is never offered as its own parent,
// and the room refuses such a parent (and a third level) when asked directly.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, openConsoleRoute, useConsoleSuite } from '../support/consoleSession.mjs'
import { shoot } from '../support/pageShots.mjs'
import { formField, logMark, nextRequest, openOptions, rowAction, rowWith, waitForList } from '../support/listPage.mjs'

const suite = useConsoleSuite()

test('editing a top-level category offers the top level and the other top-level categories, itself disabled', async () => {
  const mark = logMark(suite.room)
  const { context, page, lines } = await openConsoleRoute(suite, '/crm/product/category')
  try {
    await nextRequest(suite.room, 'GET', '/crm/product-category/list', mark)
    await waitForList(page, lines)
    const opened = logMark(suite.room)
    await rowAction(rowWith(page, '培训课程').first(), 'edit').click()
    await nextRequest(suite.room, 'GET', '/crm/product-category/get', opened)
    const options = await openOptions(page, formField(page, 'parentId').locator('.el-select'))
    await options.locator('.el-select-dropdown__item', { hasText: '认证考试' }).waitFor()
    const texts = async (selector) => (await options.locator(selector).allTextContents()).map((text) => text.trim())
    assert.deepEqual(await texts('.el-select-dropdown__item'), ['顶级分类', '培训课程', '认证考试', '实训设备', '技术服务'])
    assert.deepEqual(await texts('.el-select-dropdown__item.is-disabled'), ['培训课程'])
    await shoot(page, 'crm-product-category')
  } finally {
    await context.close()
  }
})

test('the room refuses a category as its own parent and a parent below the top level', async () => {
  const token = await adminToken(suite.room)
  await assert.rejects(
    consoleCall(suite.room, 'PUT', '/crm/product-category/update', { token, body: { id: 1, parentId: 1, name: '培训课程' } }),
    /不能设置自己为父分类/,
  )
  await assert.rejects(
    consoleCall(suite.room, 'POST', '/crm/product-category/create', { token, body: { parentId: 2, name: '第三级分类' } }),
    /父级分类不能是二级分类/,
  )
  const categories = await consoleCall(suite.room, 'GET', '/crm/product-category/list', { token })
  assert.equal(categories.find((category) => category.id === 1).parentId, 0)
  assert.equal(categories.some((category) => category.name === '第三级分类'), false)
})

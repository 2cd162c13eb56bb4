// The article form's product link: a new article links none (only the button), a chosen product
// shows as a tag and is saved by id; an article whose category is gone shows an empty category.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { adminToken, consoleCall, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { action, filterInput, logMark, nextRequest, openListPage, rowAction, rowWith, waitForList } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

const articleForm = (page) => page.locator('.console-dialog').filter({ has: page.locator('[data-field="spuId"]') })
const pickerDialog = (page) => page.locator('.console-dialog').filter({ has: page.locator('.console-dialog__header', { hasText: '商品选择' }) })

test('the article product tag: none for a new article, the chosen product by name, saved by id', async () => {
  const token = await adminToken(suite.room)
  const categoryId = await consoleCall(suite.room, 'POST', '/promotion/article-category/create', { token, body: { name: '临时分类', picUrl: 'c.png', status: 0, sort: 1 } })
  await consoleCall(suite.room, 'POST', '/promotion/article/create', {
    token,
    body: { categoryId, title: '分类已删除的文章', author: '测试', picUrl: 'a.png', introduction: '', sort: 0, status: 0, spuId: 0, recommendHot: false, recommendBanner: false, content: '<p>正文</p>' },
  })
  await consoleCall(suite.room, 'DELETE', '/promotion/article-category/delete', { token, query: { id: categoryId } })

  const mark = logMark(suite.room)
  const { context, page, lines } = await openListPage(suite, '/mall/content/article', '/promotion/article/page')
  try {
    await nextRequest(suite.room, 'GET', '/promotion/article-category/list-all-simple', mark)
    await nextRequest(suite.room, 'GET', '/product/spu/list-all-simple', mark)
    // The category column names the category from the simple list; a deleted one leaves it empty.
    const categoryCell = async (title) => {
      await filterInput(page, 'title').fill(title)
      await action(page, 'search').click()
      await waitForList(page, lines)
      const row = rowWith(page, title)
      await row.waitFor({ timeout: PAGE_WAIT_MS })
      return (await row.locator('td').nth(3).textContent()).trim()
    }
    assert.equal(await categoryCell('如何挑选一台写代码的笔记本'), '学长经验')
    assert.equal(await categoryCell('分类已删除的文章'), '')

    // New: no product linked, only the button.
    await action(page, 'create').click()
    const form = articleForm(page)
    await form.locator('[data-action="article-choose-spu"]').waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await form.locator('[data-article-spu]').count(), 0)
    await form.locator('[data-action="cancel"]').click()
    await form.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })

    // Editing an article linked to product 1: its name as a tag; another product chosen in the picker.
    await categoryCell('如何挑选一台写代码的笔记本')
    const editMark = logMark(suite.room)
    await rowAction(rowWith(page, '如何挑选一台写代码的笔记本'), 'edit').click()
    await nextRequest(suite.room, 'GET', '/promotion/article/get', editMark)
    await form.locator('[data-article-spu]', { hasText: '联想 ThinkPad E14 编程笔记本' }).waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'mall-article-form')
    await form.locator('[data-action="article-choose-spu"]').click()
    const picker = pickerDialog(page)
    await picker.locator('[data-check="3"]').waitFor({ timeout: PAGE_WAIT_MS })
    await picker.locator('[data-check="3"]').click()
    await picker.locator('[data-action="confirm"]').click()
    await picker.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    await form.locator('[data-article-spu]', { hasText: '罗技 K845 机械键盘' }).waitFor({ timeout: PAGE_WAIT_MS })

    const saveMark = logMark(suite.room)
    await form.locator('[data-action="submit"]').click()
    const saved = await nextRequest(suite.room, 'PUT', '/promotion/article/update', saveMark)
    assert.equal(saved.body.spuId, 3)
    assert.equal(saved.body.title, '如何挑选一台写代码的笔记本')
  } finally {
    await context.close()
  }
})

// The knowledge document wizard against the exam room: upload, split preview, create and the
// embedding progress polled until every document is done.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { logMark, nextRequest, requestsTo } from '../support/listPage.mjs'

const suite = useConsoleSuite()

test('the wizard uploads, previews the split, creates the documents and shows 3 of 7 embedded as 42', async () => {
  const { context, page } = await openConsoleRoute(suite, '/ai/knowledge/document/create?knowledgeId=2')
  try {
    await page.locator('[data-step="upload"]').waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('[data-step="upload"] input[type="file"]').setInputFiles([
      { name: 'photo.JPG', mimeType: 'image/jpeg', buffer: Buffer.from('jpeg') },
    ])
    await page.locator('.el-message', { hasText: '不支持的文件类型！' }).first().waitFor({ timeout: PAGE_WAIT_MS })

    await page.locator('[data-step="upload"] input[type="file"]').setInputFiles([
      { name: '子网划分.MD', mimeType: 'text/markdown', buffer: Buffer.from('# 子网划分\n\n子网掩码……') },
    ])
    // Listed once the upload has answered with the file's address.
    await page.locator('[data-file="子网划分.MD"]').waitFor({ timeout: PAGE_WAIT_MS })

    let mark = logMark(suite.room)
    await page.locator('[data-action="next"]').click()
    const split = await nextRequest(suite.room, 'GET', '/ai/knowledge/segment/split', mark)
    assert.equal(split.query.get('segmentMaxTokens'), '500')
    await page.locator('.document-wizard__segment-head', { hasText: '分片-1' }).waitFor({ timeout: PAGE_WAIT_MS })

    mark = logMark(suite.room)
    await page.locator('[data-action="save-process"]').click()
    const created = await nextRequest(suite.room, 'POST', '/ai/knowledge/document/create-list', mark)
    assert.equal(created.body.knowledgeId, 2)
    assert.deepEqual(created.body.list.map((file) => file.name), ['子网划分.MD'])
    const polled = await nextRequest(suite.room, 'GET', '/ai/knowledge/segment/get-process-list', created.seq)
    assert.match(polled.query.get('documentIds'), /^\d+$/)
    const bar = page.locator('[data-progress-file="子网划分.MD"] .el-progress__text')
    await bar.getByText('42%').waitFor({ timeout: PAGE_WAIT_MS })
    // The next polls (3 s apart) bring it to 100 (a success mark instead of the number) and enable 完成; polling then stops.
    await page.locator('[data-action="finish"]:not(.is-disabled)').waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('[data-progress-file="子网划分.MD"] .el-progress.is-success').waitFor({ timeout: PAGE_WAIT_MS })
    const polls = requestsTo(suite.room, 'GET', '/ai/knowledge/segment/get-process-list', created.seq).length
    await page.locator('[data-action="finish"]').click()
    await page.waitForURL(/\/ai\/knowledge\/document\?knowledgeId=2/, { timeout: PAGE_WAIT_MS })
    assert.equal(requestsTo(suite.room, 'GET', '/ai/knowledge/segment/get-process-list', created.seq).length, polls)
  } finally {
    await context.close()
  }
})

test('保存并处理 stays busy until its answer arrives: a second click sends nothing', async () => {
  const { context, page } = await openConsoleRoute(suite, '/ai/knowledge/document/create?knowledgeId=2')
  try {
    await page.locator('[data-step="upload"] input[type="file"]').setInputFiles([
      { name: '路由配置.txt', mimeType: 'text/plain', buffer: Buffer.from('静态路由与默认路由') },
    ])
    await page.locator('[data-file="路由配置.txt"]').waitFor({ timeout: PAGE_WAIT_MS })
    await page.locator('[data-action="next"]').click()
    await page.locator('.document-wizard__segment-head', { hasText: '分片-1' }).waitFor({ timeout: PAGE_WAIT_MS })

    suite.room.server.faults.add({ path: '/admin-api/ai/knowledge/document/create-list', method: 'POST', times: 1, action: { kind: 'hang' } })
    const mark = logMark(suite.room)
    await page.locator('[data-action="save-process"]').click()
    await nextRequest(suite.room, 'POST', '/ai/knowledge/document/create-list', mark)
    const busy = page.locator('[data-action="save-process"].is-loading')
    await busy.waitFor({ timeout: PAGE_WAIT_MS })
    await busy.click({ force: true })
    assert.equal(requestsTo(suite.room, 'POST', '/ai/knowledge/document/create-list', mark).length, 1)
  } finally {
    await context.close()
  }
})

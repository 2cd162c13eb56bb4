// The wrong-answer book in a real browser, against the exam-room doubles: the specialty tree with
// its counts, filtering, details, the sanitised analysis, saving an answer file through the host's
// save dialog, refreshing, and the cache that spares the server a second call.

import assert from 'node:assert/strict'
import { describe, it } from 'node:test'

import { useExamRoomSuite } from '../support/examRoomSuite.mjs'
import { PAGE_WAIT_MS, ROOM_PORTS, hostCalls, lastToast, openSignedIn, waitFor } from './signedInHome.mjs'

const SAVED_AS = 'C:\\Users\\student\\Desktop\\错题答案_2.docx'
const RECORDS_PATH = '/admin-api/exam/error_question/list/101'

const suite = useExamRoomSuite({ ports: ROOM_PORTS })

/** Record 1 gets an analysis with a script hook, and a video address that would run script. */
function poisonAnalysis(page) {
  return page.route(`**${RECORDS_PATH}`, async (route) => {
    const response = await route.fetch()
    const envelope = await response.json()
    const first = envelope.data.find((record) => record.id === 1)
    first.analysis = '<p>十进制转二进制</p><img src="x" onerror="window.__analysisHit = 1"><script>window.__analysisHit = 2</script>'
    first.videoUrl = 'javascript:window.__analysisHit=3'
    await route.fulfill({ response, json: envelope })
  })
}

async function openBook() {
  suite.room.server.log.clear()
  const opened = await openSignedIn(suite, '/index', {
    beforeGoto: poisonAnalysis,
    // Runs in the page, where SAVED_AS is out of reach: the path is written out again.
    shimScript: () => {
      window.__KESTROVA_SHIM_OPTIONS__ = {
        ...window.__KESTROVA_SHIM_OPTIONS__,
        saveDialog: (options) => {
          window.__saveDialogOptions = options
          return 'C:\\Users\\student\\Desktop\\错题答案_2.docx'
        },
      }
    },
  })
  await waitFor(opened.page, opened.lines, '.home-card')
  await opened.page.locator('.home-card', { hasText: '错题集' }).dblclick()
  await opened.page.waitForURL((url) => url.pathname === '/wrongBook', { timeout: PAGE_WAIT_MS })
  await waitFor(opened.page, opened.lines, '[data-test="wrong-table"] .el-table__row')
  return opened
}

const treeLabels = (page) => page.locator('[data-test="specialty-tree"] .el-tree-node__label').allTextContents()
const tableRows = (page) => page.locator('[data-test="wrong-table"] .el-table__body-wrapper .el-table__row')
const recordsCalls = () => suite.room.server.log.find(RECORDS_PATH).length

describe('the wrong-answer book', () => {
  it('shows the specialty tree with counts and filters the table by a node', async () => {
    const { context, page } = await openBook()
    assert.deepEqual(await treeLabels(page), [
      '全部 (4)',
      '计算机应用 (3)',
      '办公软件 (1)',
      '程序设计 (1)',
      '网络技术 (1)',
    ])
    assert.equal(await tableRows(page).count(), 4)
    const firstRow = tableRows(page).first()
    // The short form: line breaks as blanks, cut at 50 characters.
    assert.ok(
      (await firstRow.textContent()).includes('十进制数 10 转换为二进制数是（　）。  选项： A. 1001 B. 1010 C. 1100 ...'),
    )

    await page.locator('[data-test="specialty-tree"] .el-tree-node__label', { hasText: '办公软件' }).click()
    await page.waitForFunction(() => document.querySelectorAll('[data-test="wrong-table"] .el-table__body-wrapper .el-table__row').length === 1)
    const row = tableRows(page).first()
    assert.match(await row.textContent(), /将标题设置为黑体、二号、居中。/)
    assert.match(await row.textContent(), /点击下载答案文件/)
    assert.equal(
      await page.locator('[data-test="specialty-tree"] .el-tree-node.is-current > .el-tree-node__content').textContent(),
      '办公软件 (1)',
    )
    await context.close()
  })

  it('shows a question in detail and its analysis through the sanitiser', async () => {
    const { context, page } = await openBook()
    await tableRows(page).first().dblclick()
    const details = page.locator('[data-test="question-details"]')
    await details.waitFor({ timeout: PAGE_WAIT_MS })
    const text = await details.textContent()
    for (const line of ['错题次数: 2', '题型: 单选题', '专业: 计算机应用', '章节名称: 数制转换', '方案名称: 办公软件综合练习', '知识点: 二进制', '课程名称: 计算机应用基础']) {
      assert.ok(text.includes(line), `${line} in ${text}`)
    }
    assert.match(text, /创建时间: \d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}/)
    assert.equal(
      await details.locator('textarea').inputValue(),
      '十进制数 10 转换为二进制数是（　）。\n\n选项：\nA. 1001\nB. 1010\nC. 1100\nD. 1110',
    )

    await details.locator('[data-test="view-analysis"]').click()
    const overlay = page.locator('[data-test="analysis-overlay"]')
    await overlay.waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal((await overlay.locator('[data-test="analysis-content"]').textContent()).trim(), '十进制转二进制')
    const html = await overlay.locator('[data-test="analysis-content"]').innerHTML()
    assert.doesNotMatch(html, /onerror|<script/)
    assert.equal(await overlay.locator('video, a').count(), 0, 'a script address is no video')
    assert.equal(await page.evaluate(() => window.__analysisHit), undefined)
    await page.keyboard.press('Escape')
    await overlay.waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    await context.close()
  })

  it('saves an answer file where the save dialog says', async () => {
    const { context, page, lines } = await openBook()
    const row = tableRows(page).filter({ hasText: '将标题设置为黑体' })
    await row.locator('[data-test="answer-download"]').click()
    const toast = await lastToast(page, '答案文件下载成功！').catch((error) => {
      throw new Error(`${error.message}\nconsole:\n${lines.join('\n')}`, { cause: error })
    })
    assert.equal(toast, '答案文件下载成功！')

    assert.deepEqual(await page.evaluate(() => window.__saveDialogOptions), {
      defaultPath: '错题答案_2.docx',
      filters: [{ name: '答案文件', extensions: ['docx'] }],
    })
    assert.deepEqual(await hostCalls(page, 'dialog|save'), [
      { options: { defaultPath: '错题答案_2.docx', filters: [{ name: '答案文件', extensions: ['docx'] }] } },
    ])
    const written = await page.evaluate(() =>
      window.__KESTROVA_SHIM__.callsOf('fs|write_file').map((call) => ({ path: call.args.path, size: call.payload.length })),
    )
    const expected = await (await fetch(`${suite.room.server.url}/materials/report_answer.docx`)).arrayBuffer()
    assert.deepEqual(written, [{ path: SAVED_AS, size: expected.byteLength }])
    assert.ok(expected.byteLength > 0)
    await context.close()
  })

  it('reads the records from the cache when opened again, and refreshes them from the server', async () => {
    const { context, page } = await openBook()
    assert.equal(recordsCalls(), 1)
    await page.locator('[data-test="book-back"]').click()
    await page.locator('.home-card', { hasText: '错题集(4)' }).dblclick()
    await page.waitForURL((url) => url.pathname === '/wrongBook', { timeout: PAGE_WAIT_MS })
    await tableRows(page).first().waitFor({ timeout: PAGE_WAIT_MS })
    assert.equal(await tableRows(page).count(), 4)
    assert.equal(recordsCalls(), 1, 'the second opening is served from the cache')

    await page.locator('[data-test="refresh"]').click()
    assert.equal(await lastToast(page, '数据刷新成功'), '数据刷新成功，共 4 道错题')
    assert.equal(recordsCalls(), 2)
    await context.close()
  })
})

// The result page on its own, against the exam-room doubles: a signed-in student whose paper
// P201 was handed in; the page judges each question type with the judge double and shows the
// score it reports, then the score details. The page runs in a window other than `login`, whose
// boot always starts over at the sign-in page.

import assert from 'node:assert/strict'
import { mkdir, writeFile } from 'node:fs/promises'
import { describe, it } from 'node:test'

import { consoleOf, contextWithStorage, wrapped } from '../support/browser.mjs'
import { attachDiskFs } from '../support/diskFs.mjs'
import { examRoomLibrary } from '../support/examRoom.mjs'
import { PAGE_WAIT_MS, serverCall, useExamRoomSuite } from '../support/examRoomSuite.mjs'

const PAPER = 'P201'
const TASK = 'T101'
const ROOT = 'D:\\KSWJ\\2024001\\123456'

const env = useExamRoomSuite()

/** The room's exam server as the client calls it; resolves with the envelope's data. */
const api = (path, options) => serverCall(env.room, path, options)

/** A student who took P201 and handed it in: signed in, attempt registered, workspace on disk. */
async function handedInStudent() {
  const login = await api('/system/auth/login', { body: { username: '2024001', password: '123456' } })
  const token = login.accessToken
  const paper = await api(`/exam/qu/getPaper?paperId=${PAPER}`, { token })
  await api('/exam/monitor/stuMonitor', {
    token,
    body: { stuId: login.userId, paperId: PAPER, taskId: TASK, ip: '10.0.0.8', temporaryId: 'abcdefabcdef0123' },
  })
  const { mapDrivePath } = await examRoomLibrary()
  const folder = mapDrivePath(env.room.driveRoot, `${ROOT}\\文字\\3`)
  await mkdir(folder, { recursive: true })
  await writeFile(`${folder}/answer.docx`, 'x')
  const user = { id: login.userId, avatar: '', nickname: '张三', deptId: 0, sex: '1' }
  return {
    paper,
    storage: {
      fullServerIP: env.room.server.url,
      examServerName: '星河职业学校',
      ACCESS_TOKEN: wrapped(token),
      REFRESH_TOKEN: wrapped(login.refreshToken),
      tenantId: wrapped(1),
      user: wrapped({ permissions: [], roles: [], user, menus: [] }),
      roleRouters: wrapped([]),
      temporaryId: 'abcdefabcdef0123',
      refreshLogoutName: '2024001',
      selectedPaper: PAPER,
      setExamId: TASK,
      examMode: '0',
      fileRandomNum: '123456',
      handedInWorkspace: ROOT,
      educationPaperSchemeList: JSON.stringify(paper.educationPaperSchemeList),
      examQuestionList: JSON.stringify(paper.examQuestionList),
    },
    params: { ...paper.educationPaperParam, driver: 'D', directory: 'KSWJ', isScore: '0', isSession: '0', isScoreDetail: '0', isDelete: '0' },
  }
}

async function openResultPage(storage) {
  const context = await contextWithStorage(env.browser, storage)
  await context.addInitScript((options) => {
    window.__KESTROVA_SHIM_OPTIONS__ = { ...window.__KESTROVA_SHIM_OPTIONS__, ...options }
  }, { label: 'resultCheck', settings: env.room.hostSettings })
  await attachDiskFs(context, env.room.driveRoot)
  const page = await context.newPage()
  const lines = consoleOf(page)
  await page.goto(`${env.front.url}/examPaper/confirmPaper`)
  return { context, page, lines }
}

/**
 * The paper parameters live in the exam store's memory (the exam page put them there before it
 * handed over), not in storage: set them in this window's store as the paper load would.
 */
async function setPaperParams(page, params) {
  await page.waitForFunction(() => document.querySelector('#app')?.__vue_app__ !== undefined)
  await page.evaluate((value) => {
    const pinia = document.querySelector('#app').__vue_app__.config.globalProperties.$pinia
    pinia._s.get('exam').setButtonEnable(value)
  }, params)
}

describe('the result page', () => {
  it('judges each question type once, in paper order, and shows the judge double\'s score', async () => {
    const { paper, storage, params } = await handedInStudent()
    env.room.judge.log.clear()
    const { context, page, lines } = await openResultPage(storage)
    try {
      await setPaperParams(page, params)
      const card = page.locator('[data-testid="result-card"]')
      await card.waitFor({ timeout: PAGE_WAIT_MS })
      await page.locator('[data-testid="show-subject"]', { hasText: '交卷完成' }).waitFor({ timeout: PAGE_WAIT_MS })
      const judged = env.room.judge.log
        .all()
        .filter((entry) => entry.method === 'POST' && /^\/exam\/auto\/judgementFor/.test(entry.path))
        .map((entry) => entry.path)
      const names = [...new Set(paper.educationPaperSchemeList.map((scheme) => scheme.spName))]
      const table = {
        选择题: 'Choice', 编程题: 'C', 程序设计: 'Mysql', 网络题: 'Brower', 文件处理: 'File', 文字: 'Word',
        演示: 'Pptx', 图像处理: 'PS', 表格: 'Excel', windows网络设置: 'EdgeDummy', 邮箱: 'EmailDummy',
      }
      const expected = names.filter((name) => table[name]).map((name) => `/exam/auto/judgementFor${table[name]}`)
      assert.deepEqual(judged, expected)
      const score = env.room.judge.log.find('/exam/auto/getStuSource', 'GET')
      assert.equal(score.length, 1)
      const reported = await fetch(`${env.room.judge.url}/exam/auto/getStuSource?${score[0].rawQuery}`, {
        headers: { Authorization: `Basic ${Buffer.from(`exam:${env.room.judgePassword}`).toString('base64')}` },
      }).then((reply) => reply.json())
      assert.equal(
        (await page.locator('[data-testid="row-学生成绩"] dd').textContent()).trim(),
        `${reported.data}分`,
      )
      assert.equal(env.room.server.log.find('/admin-api/exam/monitor/endMonitor', 'POST').length, 1)
      assert.match(await card.textContent(), /交卷成功/)
      for (const label of ['成绩明细', '返回重新答卷', '返回继续答卷', '重新登录', '退出']) {
        assert.equal(await page.getByRole('button', { name: label }).count(), 1, label)
      }

      await page.getByRole('button', { name: '成绩明细' }).click()
      const details = page.locator('[data-testid="score-details"]')
      await details.waitFor({ timeout: PAGE_WAIT_MS })
      assert.match(await details.textContent(), /学号：\s*2024001/)
      await page.getByRole('tab', { name: '成绩明细' }).click()
      const rows = await details.locator('.el-table__body tr').count()
      assert.ok(rows > 0, 'score rows are listed')
      await page.getByRole('tab', { name: '试卷内容' }).click()
      assert.match(await details.locator('.score-details__paper').textContent(), /题目1：/)
      await page.getByRole('button', { name: '关闭' }).click()
      await page.locator('.el-message-box').getByRole('button', { name: '确定' }).click()
      await card.waitFor({ timeout: PAGE_WAIT_MS })
    } catch (error) {
      const served = [...env.room.server.log.all(), ...env.room.judge.log.all()].map((entry) => `${entry.method} ${entry.path}`)
      throw new Error(`${error.message}\nconsole:\n${lines.join('\n')}\nserver:\n${served.join('\n')}`, { cause: error })
    } finally {
      await context.close()
    }
  })
})

// Opening the operation questions of T101 as a student would: each subject opens the right way
// (the agent's /start, a simulated window, the default program or the file manager), and "重答"
// empties and refills only its own question's folder on disk.

import assert from 'node:assert/strict'
import { access, readdir, writeFile } from 'node:fs/promises'
import { join } from 'node:path'
import { describe, it } from 'node:test'

import { useExamRoomSuite } from '../support/examRoomSuite.mjs'

import { examStorage, hostCalls, openExamPage, signInWithPaper, waitOrExplain } from './support/seedExam.mjs'

const env = useExamRoomSuite()

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms))

async function until(check, what) {
  for (let attempt = 0; attempt < 100; attempt++) {
    const value = await check()
    if (value) return value
    await pause(100)
  }
  throw new Error(`timed out waiting for ${what}`)
}

/** The exam page with its materials downloaded; resolves with the page and the attempt's root. */
async function readyExamPage() {
  const seeded = await signInWithPaper(env.room)
  const opened = await openExamPage(env.browser, env.front, env.room, examStorage(env.room, seeded))
  await waitOrExplain(opened.page.locator('[data-testid="submit"]:not([disabled])'), opened.lines, 60_000)
  const root = await opened.page.evaluate(() => localStorage.getItem('currentFilePath'))
  const questions = seeded.bundle.examQuestionList
  const question = (subject) => questions.find((entry) => entry.subjectName === subject)
  const folder = (subject) => `${root}\\${subject}\\${question(subject).quNum}`
  const onDisk = (windowsPath) => join(env.room.driveRoot, ...windowsPath.replace(':', '').split('\\'))
  return { ...opened, root, question, folder, onDisk }
}

/** Opens `subject`'s question with "答题" and comes back to the main view. */
async function answer(exam, subject) {
  const { page, lines } = exam
  await page.locator(`[data-question-id="${exam.question(subject).quId}"]`).click()
  await page.getByRole('button', { name: '答题', exact: true }).click()
  await waitOrExplain(page.getByRole('button', { name: '返回主窗口' }), lines)
  // Let the openings settle and the click guards of both buttons run out.
  await pause(1100)
  await page.getByRole('button', { name: '返回主窗口' }).click()
  await waitOrExplain(page.locator('[data-testid="submit"]'), lines)
}

describe('opening the questions of T101', () => {
  it('opens every subject the way it asks for', async () => {
    const exam = await readyExamPage()
    try {
      env.room.agent.started.length = 0
      for (const subject of ['编程题', '程序设计', '网络题', '文字', '图像处理']) await answer(exam, subject)
      const started = env.room.agent.started.map(({ path, file, dbName, filepath }) => ({ path, file, dbName, filepath }))
      const f = exam.folder
      assert.deepEqual(started, [
        { path: 'Dev-C++', file: `${f('编程题')}\\sum.c`, dbName: undefined, filepath: undefined },
        { path: 'navicat', file: undefined, dbName: 'stu_score', filepath: `${f('程序设计')}\\db/stu_score.myd` },
        { path: 'edge', file: `${f('网络题')}\\index.htm`, dbName: undefined, filepath: undefined },
        { path: 'Edge', file: `${f('网络题')}\\`, dbName: undefined, filepath: undefined },
        { path: 'WPS', file: `${f('文字')}\\素材.docx`, dbName: undefined, filepath: undefined },
        { path: 'photoshop', file: `${f('图像处理')}\\photo.png`, dbName: undefined, filepath: undefined },
      ])

      for (const subject of ['表格', '演示', '文件处理']) await answer(exam, subject)
      assert.deepEqual(await hostCalls(exam.page, 'opener|open_path'), [
        { path: `${f('表格')}\\成绩表.xlsx` },
        { path: `${f('演示')}\\演示文稿.pptx` },
      ])
      const revealed = await hostCalls(exam.page, 'opener|reveal_item_in_dir')
      assert.deepEqual(revealed.at(-1), { path: `${f('文件处理')}\\${(await readdir(exam.onDisk(f('文件处理'))))[0]}` })

      for (const subject of ['windows网络设置', 'windows系统设置', '邮箱']) await answer(exam, subject)
      const labels = await exam.page.evaluate(() =>
        window.__KESTROVA_SHIM__.callsOf('webview|create_webview_window').map((call) => call.args.options.label),
      )
      assert.deepEqual(
        labels.filter((label) => ['browserSetting', 'systemSetting', 'mailSetting'].includes(label)),
        ['browserSetting', 'systemSetting', 'mailSetting'],
      )
      // Opening records each question once with the judge.
      const marked = env.room.judge.log.find('/exam/auto/judgementForButtonToJson', 'POST').length
      assert.equal(marked, 11)
      assert.equal(await exam.page.locator('[data-testid="answered-count"]').textContent(), '11')
    } finally {
      await exam.context.close()
    }
  })

  it('resets only the question\'s own folder', async () => {
    const exam = await readyExamPage()
    const { page, lines } = exam
    try {
      const own = exam.onDisk(exam.folder('文字'))
      const other = exam.onDisk(exam.folder('表格'))
      await writeFile(join(own, '学生作答.txt'), 'work')
      await writeFile(join(other, '学生作答.txt'), 'work')
      env.room.agent.started.length = 0

      await page.locator(`[data-question-id="${exam.question('文字').quId}"]`).click()
      await page.getByRole('button', { name: '重答' }).click()
      const code = page.locator('[data-testid="reset-code"]')
      await waitOrExplain(code, lines)
      assert.equal(await page.locator('[data-testid="reset-countdown"]').textContent(), '20秒后自动关闭')
      await page.locator('input[data-testid="reset-code-input"]').fill(await code.textContent())
      await page.getByRole('button', { name: '确定' }).click()
      await waitOrExplain(page.getByRole('button', { name: '返回主窗口' }), lines)

      await assert.rejects(access(join(own, '学生作答.txt')), 'the question\'s own work is gone')
      await access(join(own, '素材.docx'))
      await access(join(other, '学生作答.txt'))
      await until(() => env.room.agent.started.length > 0, 'WPS to start')
      assert.deepEqual(
        env.room.agent.started.map(({ path, file }) => ({ path, file })),
        [{ path: 'WPS', file: `${exam.folder('文字')}\\素材.docx` }],
      )
    } finally {
      await exam.context.close()
    }
  })
})

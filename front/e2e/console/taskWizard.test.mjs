// The task wizard against the exam room: the parameters step of T101 loads before it shows, sends
// nothing on opening, stores what the teacher typed last, shows a failed save; and what a teacher
// saves there is what a student entering T101 meets (proctor password, footer buttons, the drive
// and folder of the answer files).

import assert from 'node:assert/strict'
import { describe, test } from 'node:test'

import { useExamRoomSuite } from '../support/examRoomSuite.mjs'
import { examStorage, openExamPage, signInWithPaper, waitOrExplain } from '../examPage/support/seedExam.mjs'

import { adminToken, CONSOLE_TEACHER, consoleCall, openConsoleRoute, PAGE_WAIT_MS, waitWithConsole } from './support/consoleSession.mjs'
import { failNext, logMark, nextRequest, requestsTo, rowWith, toast, waitForList } from './support/listPage.mjs'
import { shoot } from './support/pageShots.mjs'

// The student's exam page needs the local agent and judge on their usual ports.
const suite = useExamRoomSuite()

const TASK = { taskId: 'T101', taskName: '计算机应用基础期末考试' }
const OLD_PASSWORD = '8888'
const NEW_PASSWORD = 'Qm-2468'
const ALL_INSTALLED = ['Dev-C++:True', 'WPS:True', 'Navicat:True', 'Edge:True', 'Photoshop:True']

async function storedParams() {
  return consoleCall(suite.room, 'GET', '/exam/param/getInfo', { token: await adminToken(suite.room), query: { taskId: TASK.taskId } })
}

/** Waits until the room holds parameters that pass `check`. */
async function until(check, what) {
  const deadline = Date.now() + PAGE_WAIT_MS
  for (;;) {
    const params = await storedParams()
    if (check(params)) return params
    if (Date.now() > deadline) throw new Error(`the room never stored ${what}: ${JSON.stringify({ ...params, examPassword: '…' })}`)
    await new Promise((resolve) => setImmediate(resolve))
  }
}

/** The teacher's task list with T101's wizard open at "参数设置", once its parameters are shown. */
async function openParamStep() {
  const opened = await openConsoleRoute(suite, '/task/exam', { account: CONSOLE_TEACHER })
  const { page, lines } = opened
  await waitForList(page, lines)
  await rowWith(page, TASK.taskName).locator('[data-action="edit"]').click()
  const wizard = page.locator('.task-wizard')
  await waitWithConsole(wizard.waitFor({ timeout: PAGE_WAIT_MS }), lines)
  const mark = logMark(suite.room)
  await wizard.locator('[data-step="参数设置"]').click()
  await nextRequest(suite.room, 'GET', '/exam/param/getInfo', mark)
  await waitWithConsole(wizard.locator('[data-param="usb"]').waitFor({ timeout: PAGE_WAIT_MS }), lines)
  return { ...opened, wizard, mark }
}

function field(wizard, name) {
  return wizard.locator(`[data-param="${name}"]`)
}

describe('steps of the task wizard', () => {
  test('schemes, papers and sessions of T101; 考场设置 opens only on the check\'s "200"', async () => {
    const before = await storedParams()
    const opened = await openConsoleRoute(suite, '/task/exam', { account: CONSOLE_TEACHER })
    const { context, page, lines } = opened
    try {
      await waitForList(page, lines)
      await rowWith(page, TASK.taskName).locator('[data-action="edit"]').click()
      const wizard = page.locator('.task-wizard')
      await waitWithConsole(wizard.locator('.scheme-step .el-table__body tr').first().waitFor({ timeout: PAGE_WAIT_MS }), lines)
      await shoot(page, 'task-wizard-schemes')

      await wizard.locator('[data-step="试卷管理"]').click()
      await waitWithConsole(wizard.locator('.paper-step .el-table__body tr', { hasText: 'P201' }).waitFor({ timeout: PAGE_WAIT_MS }), lines)
      await shoot(page, 'task-wizard-papers')

      // Sessions switched off in the parameters: the check answers with its reason and the wizard stays.
      await consoleCall(suite.room, 'PUT', '/exam/param', { token: await adminToken(suite.room), body: { ...before, isSession: '1' } })
      await wizard.locator('[data-step="考场设置"]').click()
      assert.match(await toast(page, '考场设置'), /请先在参数设置中启用考场设置/)
      assert.equal(await wizard.locator('.paper-step').count(), 1)

      await consoleCall(suite.room, 'PUT', '/exam/param', { token: await adminToken(suite.room), body: before })
      await wizard.locator('[data-step="考场设置"]').click()
      await waitWithConsole(wizard.locator('.session-step .el-table__body tr').first().waitFor({ timeout: PAGE_WAIT_MS }), lines)
      await shoot(page, 'task-wizard-sessions')
    } finally {
      await context.close()
      await consoleCall(suite.room, 'PUT', '/exam/param', { token: await adminToken(suite.room), body: before })
    }
  })
})

describe('parameters step of the task wizard', () => {
  test('opening sends nothing; typed text is stored as typed last; a failed save is shown and reloaded', async () => {
    const before = await storedParams()
    const { context, page, lines, wizard, mark } = await openParamStep()
    try {
      assert.deepEqual(requestsTo(suite.room, 'PUT', '/exam/param', mark), [])
      assert.equal(await field(wizard, 'examPassword').locator('input').getAttribute('type'), 'password')
      await shoot(page, 'task-wizard-params')

      await wizard.getByRole('tab', { name: '试卷答题文件' }).click()
      // Saves never overlap: the first one is slow, the keystrokes behind it are sent as one form.
      suite.room.server.faults.add({ path: '/admin-api/exam/param', method: 'PUT', times: 1, action: { kind: 'delay', ms: 500 } })
      const directory = field(wizard, 'directory').locator('input')
      await directory.fill('')
      await directory.pressSequentially('abcd')
      await until((params) => params.directory === 'abcd', 'the directory "abcd"')
      await shoot(page, 'task-wizard-files')

      failNext(suite.room, 'PUT', '/exam/param', { code: 400, msg: '考试目录名称只能是一个文件夹名' })
      await directory.pressSequentially('e')
      assert.match(await toast(page, '参数保存失败'), /考试目录名称只能是一个文件夹名/)
      await waitWithConsole(
        page.waitForFunction(() => document.querySelector('[data-param="directory"] input')?.value === 'abcd', null, { timeout: PAGE_WAIT_MS }),
        lines,
      )
    } finally {
      await context.close()
      await consoleCall(suite.room, 'PUT', '/exam/param', { token: await adminToken(suite.room), body: before })
    }
  })

  test('否 hides the proctor password and stores none', async () => {
    const before = await storedParams()
    const { context, wizard } = await openParamStep()
    try {
      await field(wizard, 'isExamPassword').locator('.el-switch').click()
      await until((params) => params.isExamPassword === '1' && params.examPassword === '', 'the password check off')
      assert.equal(await field(wizard, 'examPassword').count(), 0)
    } finally {
      await context.close()
      await consoleCall(suite.room, 'PUT', '/exam/param', { token: await adminToken(suite.room), body: before })
    }
  })
})

describe('a teacher sets up T101 and a student takes it', () => {
  test("the student meets the teacher's password, buttons and answer folder", async () => {
    const teacher = await openParamStep()
    try {
      const { wizard } = teacher
      await field(wizard, 'examPassword').locator('input').fill(NEW_PASSWORD)
      await field(wizard, 'isAnswer').locator('.el-switch').click()
      await field(wizard, 'isRepeat').locator('.el-switch').click()
      await wizard.getByRole('tab', { name: '试卷答题文件' }).click()
      await field(wizard, 'driver').getByText('E', { exact: true }).click()
      await field(wizard, 'directory').locator('input').fill('QIMO')
      await until(
        (params) =>
          params.examPassword === NEW_PASSWORD && params.isAnswer === '0' && params.isRepeat === '1' && params.driver === 'E' && params.directory === 'QIMO',
        "the teacher's parameters",
      )
      assert.equal(teacher.lines.some((line) => line.includes(NEW_PASSWORD)), false)
    } finally {
      await teacher.context.close()
    }

    const seeded = await signInWithPaper(suite.room)
    assert.equal(seeded.bundle.educationPaperParam.driver, 'E')
    suite.room.agent.setRunningApps(['explorer.exe'])
    suite.room.agent.checkEntries = ALL_INSTALLED
    const student = await openExamPage(suite.browser, suite.front, suite.room, examStorage(suite.room, seeded, { serverIP: '127.0.0.1' }), {
      address: '/examPaper/infoEnter?hostLabel=exam',
    })
    const { page, lines } = student
    try {
      await waitOrExplain(page.getByText('考生考试信息确认'), lines)
      await page.waitForFunction(() => document.querySelector('#app')?.__vue_app__ !== undefined)
      // The task list leaves the parameters in the window's exam store; a page opened directly does not.
      await page.evaluate((param) => {
        document.querySelector('#app').__vue_app__.config.globalProperties.$pinia._s.get('exam').setButtonEnable(param)
      }, seeded.bundle.educationPaperParam)
      await page.getByRole('button', { name: '信息确认' }).click()
      await waitOrExplain(page.getByText('考试注意事项'), lines)

      const box = page.locator('.el-message-box')
      await page.getByRole('button', { name: '开始考试' }).click()
      await waitOrExplain(page.getByText('请输入密码，开始考试'), lines)
      await box.locator('input').fill(OLD_PASSWORD)
      await box.getByRole('button', { name: '确定' }).click()
      await waitOrExplain(page.getByText('密码错误，请重新输入！'), lines)
      await box.locator('input').fill(NEW_PASSWORD)
      await box.getByRole('button', { name: '确定' }).click()
      await page.waitForURL(/\/examPaper(\?|$)/, { timeout: PAGE_WAIT_MS })

      await waitOrExplain(page.locator('[data-testid="submit"]:not([disabled])'), lines, 60_000)
      const root = await page.evaluate(() => localStorage.getItem('currentFilePath'))
      assert.match(root, /^E:\\QIMO\\2024001\\\d{6}$/)
      const word = seeded.bundle.examQuestionList.find((question) => question.subjectName === '文字')
      await page.locator(`[data-question-id="${word.quId}"]`).click()
      await waitOrExplain(page.getByRole('button', { name: '标准答案' }), lines)
      assert.equal(await page.getByRole('button', { name: '重答' }).count(), 0)
      await page.screenshot({ path: new URL('../../test-results/console/task-wizard-student.png', import.meta.url).pathname })
    } finally {
      await student.context.close()
    }
  })
})

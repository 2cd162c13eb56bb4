// Entering the exam of T101 as a student would: the whitelist blocks and then lets through, a
// wrong proctor password and then the right one, the environment check fails and then passes.

import assert from 'node:assert/strict'
import { describe, it } from 'node:test'

import { useExamRoomSuite } from '../support/examRoomSuite.mjs'

import { examStorage, openExamPage, signInWithPaper, waitOrExplain } from './support/seedExam.mjs'

const PROCTOR_PASSWORD = '8888'
const WRONG_PASSWORD = 'wrong-pw-x9'
const ALL_INSTALLED = ['Dev-C++:True', 'WPS:True', 'Navicat:True', 'Edge:True', 'Photoshop:True']

const env = useExamRoomSuite()

const dialogWindowOpened = (page) =>
  page.evaluate(() => window.__KESTROVA_SHIM__.windows.get('dialog') !== undefined)

/**
 * The task list leaves the paper parameters in the window's exam store, which a freshly loaded
 * page does not read back from storage: put them there as the task list would.
 */
async function paramsIntoStore(page, bundle) {
  await page.waitForFunction(() => document.querySelector('#app')?.__vue_app__ !== undefined)
  await page.evaluate((param) => {
    const pinia = document.querySelector('#app').__vue_app__.config.globalProperties.$pinia
    pinia._s.get('exam').setButtonEnable(param)
  }, bundle.educationPaperParam)
}

async function typePassword(page, text) {
  const box = page.locator('.el-message-box')
  await box.locator('input').fill(text)
  await box.getByRole('button', { name: '确定' }).click()
}

describe('the information-entry page of T101', () => {
  it('lets the student in once the whitelist, the password and the environment check pass', async () => {
    const seeded = await signInWithPaper(env.room)
    env.room.agent.setRunningApps(['explorer.exe', 'WPS Office', 'QQ.exe'])
    env.room.agent.checkEntries = ['WPS:True', 'Photoshop:False', '<img src=x onerror=alert(1)>:False']
    const { context, page, lines } = await openExamPage(
      env.browser,
      env.front,
      env.room,
      examStorage(env.room, seeded, { serverIP: '127.0.0.1' }),
      { address: '/examPaper/infoEnter?hostLabel=exam' },
    )
    try {
      await waitOrExplain(page.getByText('考生考试信息确认'), lines)
      await paramsIntoStore(page, seeded.bundle)
      // The stored parameters hold no proctor password; the prompt below checks it from memory.
      const storedParams = JSON.parse(await page.evaluate(() => localStorage.getItem('buttonEnable')))
      assert.equal(seeded.bundle.educationPaperParam.examPassword, PROCTOR_PASSWORD)
      assert.equal('examPassword' in storedParams, false)
      assert.equal(storedParams.isExamPassword, seeded.bundle.educationPaperParam.isExamPassword)
      const rows = await page.locator('[data-test="candidate-row"] dt').allTextContents()
      assert.deepEqual(rows.slice(0, 3), ['姓名', '学校', '考试场次'])
      await page.getByRole('button', { name: '信息确认' }).click()
      await waitOrExplain(page.getByText('信息确认成功'), lines)
      await waitOrExplain(page.getByText('考试注意事项'), lines)
      assert.equal(await page.locator('.info-enter__notice').count(), 8)

      // QQ runs: the dialog window lists it and nothing else happens.
      await page.getByRole('button', { name: '开始考试' }).click()
      await page.waitForFunction(() => window.__KESTROVA_SHIM__.windows.get('dialog') !== undefined)
      assert.equal(await dialogWindowOpened(page), true)
      assert.equal(await page.evaluate(() => localStorage.getItem('process')), '<span>1、QQ.exe</span>')
      assert.equal(await page.locator('.el-message-box').count(), 0)
      assert.equal(env.room.agent.log.find('/check', 'GET').length, 0)

      // QQ closed: the password is asked.
      env.room.agent.setRunningApps(['explorer.exe', 'WPS Office'])
      await page.getByRole('button', { name: '开始考试' }).click()
      await waitOrExplain(page.getByText('请输入密码，开始考试'), lines)
      await typePassword(page, WRONG_PASSWORD)
      await waitOrExplain(page.getByText('密码错误，请重新输入！'), lines)
      assert.equal(await page.locator('.el-message-box').isVisible(), true)
      assert.equal(env.room.agent.log.find('/check', 'GET').length, 0)
      await typePassword(page, PROCTOR_PASSWORD)

      // Two programs are missing: the environment box names them, escaped, and the exam waits.
      await waitOrExplain(page.locator('.el-message-box__title', { hasText: '环境检测' }), lines)
      const check = env.room.agent.log.find('/check', 'GET')
      assert.equal(check.length, 1)
      assert.equal(check[0].rawQuery, 'ip=127.0.0.1&taskId=T101')
      const environmentBox = page.locator('.el-message-box', {
        has: page.locator('.el-message-box__title', { hasText: '环境检测' }),
      })
      const message = environmentBox.locator('.el-message-box__message')
      assert.equal((await message.textContent()).trim(), '未安装：Photoshop、<img src=x onerror=alert(1)>')
      assert.equal(await message.locator('img').count(), 0)
      await environmentBox.getByRole('button', { name: '取消' }).click()
      assert.match(page.url(), /\/examPaper\/infoEnter/)

      // Everything installed: the same steps lead into the exam.
      env.room.agent.checkEntries = ALL_INSTALLED
      await page.waitForFunction(() => document.querySelectorAll('.el-message-box').length === 0)
      await page.getByRole('button', { name: '开始考试' }).click()
      await waitOrExplain(page.getByText('请输入密码，开始考试'), lines)
      assert.equal(await page.locator('.el-message-box input').inputValue(), PROCTOR_PASSWORD)
      await page.locator('.el-message-box').getByRole('button', { name: '确定' }).click()
      await page.waitForURL(/\/examPaper(\?|$)/)

      // The typed password was neither logged nor stored.
      assert.equal(lines.some((line) => line.includes(WRONG_PASSWORD)), false)
      const stored = await page.evaluate(() => Object.values(localStorage))
      assert.equal(stored.some((value) => value.includes(WRONG_PASSWORD) || value === PROCTOR_PASSWORD), false)
    } finally {
      await context.close()
      env.room.agent.checkEntries = ALL_INSTALLED
    }
  })
})

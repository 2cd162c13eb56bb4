// The settings page and the English-account sub-page of the mail window against the exam room's
// judge: each change recorded with its value type, "保存更改" records nothing, "取消" records
// what it restores, and a stale availability check never shows for a newer name.

import assert from 'node:assert/strict'
import { after, before, describe, it } from 'node:test'

import {
  SCREENSHOT_DIR,
  emailPosts,
  judgeRecord,
  logMark,
  postedPairs,
  startMailRig,
  waitForPosts,
  waitForToast,
} from './mailWindow.mjs'

let rig

before(async () => {
  rig = await startMailRig()
})
after(async () => {
  await rig?.stop()
})

async function openSettings(options, storage = {}) {
  const opened = await rig.openMail(storage, options)
  await opened.page.locator('[data-test="open-settings"]').click()
  await opened.page.locator('[data-test="common-settings"]').waitFor()
  return opened
}

async function choose(page, selectTest, optionText) {
  await page.locator(`[data-test="${selectTest}"]`).click()
  await page.locator('.el-select-dropdown__item:visible', { hasText: optionText }).first().click()
}

/** Makes one change and waits until the judge has it; returns the pair posted. */
async function changed(page, change) {
  const mark = logMark(rig.room)
  await change()
  await waitForPosts(rig.room, 1, mark)
  return postedPairs(rig.room, mark)
}

describe('the mail settings', () => {
  it('records each change, saves nothing more, and "取消" records the start values it restores', async () => {
    const { page, context } = await openSettings()
    const common = page.locator('[data-test="common-settings"]')

    assert.deepEqual(await changed(page, () => choose(page, 'language', 'English')), [['email_common_language', 'en']])
    assert.deepEqual(await changed(page, () => common.getByText('中号').click()), [['email_common_fontSize', 1]])
    assert.deepEqual(await changed(page, () => choose(page, 'email-count', '50')), [['email_common_emailCount', '50']])
    assert.deepEqual(await changed(page, () => common.getByText('显示邮件摘要').click()), [['email_common_checkList', 'main']])
    assert.deepEqual(await changed(page, () => common.getByText('显示邮件大小').click()), [
      ['email_common_checkList', 'main,size'],
    ])
    assert.deepEqual(await changed(page, () => common.getByText('显示天气').click()), [['email_common_weather', 'true']])
    await page.screenshot({ path: `${SCREENSHOT_DIR}settings-common-changed.png` })

    await page.locator('[data-tab="account"]').click()
    const nickname = page.locator('[data-test="nickname"]')
    assert.deepEqual(
      await changed(page, async () => {
        await nickname.fill('李华')
        await nickname.press('Enter')
      }),
      [['email_account_nickname', '李华']],
      'Enter leaves the field and records the nickname once',
    )
    assert.deepEqual(await changed(page, () => choose(page, 'birth-month', '10')), [['email_account_birthMonth', '10']])
    assert.deepEqual(await changed(page, () => page.getByText('好友可见我的生日').click()), [
      ['email_account_birthdayVisible', 'true'],
    ])
    await page.screenshot({ path: `${SCREENSHOT_DIR}settings-account-changed.png` })

    const beforeSave = logMark(rig.room)
    await page.locator('[data-test="save-settings"]').click()
    await waitForToast(page, '设置已保存')
    assert.deepEqual(emailPosts(rig.room, beforeSave), [], '"保存更改" records nothing')

    const beforeCancel = logMark(rig.room)
    await page.locator('[data-test="cancel-settings"]').click()
    await waitForToast(page, '已取消更改')
    const restored = [
      ['email_common_language', ''],
      ['email_common_fontSize', 0],
      ['email_common_emailCount', '25'],
      ['email_common_checkList', ''],
      ['email_common_weather', 'false'],
      ['email_account_nickname', 'demo'],
      ['email_account_birthMonth', ''],
      ['email_account_birthdayVisible', 'false'],
    ]
    await waitForPosts(rig.room, restored.length, beforeCancel)
    assert.deepEqual(postedPairs(rig.room, beforeCancel), restored)

    // The screen and the judge agree on the start values.
    assert.equal(await nickname.inputValue(), 'demo')
    assert.equal(await page.locator('[data-test="birthday-visible"] input').isChecked(), false)
    await page.locator('[data-tab="common"]').click()
    assert.equal(await common.locator('.el-radio.is-checked').innerText(), '标准')
    assert.equal(await common.locator('.el-checkbox.is-checked').count(), 0)
    const { answers } = await judgeRecord(rig)
    for (const [key, value] of restored) assert.strictEqual(answers[key], value, key)

    const second = logMark(rig.room)
    await page.locator('[data-test="cancel-settings"]').click()
    await waitForToast(page, '已取消更改')
    assert.deepEqual(emailPosts(rig.room, second), [], 'nothing left to restore')
    await context.close()
  })
})

describe('a settings change while the main window shows another question', () => {
  it('records nothing and tells the student to go back to the mail question', async () => {
    const browserQuestion = rig.questionOf('windows网络设置')
    const { page, context } = await openSettings(undefined, {
      currentQuestionId: browserQuestion.quId,
      currentQuestionQuNum: browserQuestion.quNum,
    })
    const mark = logMark(rig.room)
    await page.locator('[data-test="weather"]').click()
    await waitForToast(page, '当前题目不是“邮箱”题，本次操作未记录。请回到主窗口选中本题后再操作。')
    assert.deepEqual(rig.room.judge.log.all().filter((entry) => entry.seq > mark), [])
    await context.close()
  })
})

describe('the English account page', () => {
  it('shows the verdict of the name in the field only, and records nothing', async () => {
    const { page, context } = await openSettings({ clock: true })
    const mark = logMark(rig.room)
    await page.locator('[data-tab="account"]').click()
    await page.locator('[data-test="english-account"]').click()
    const name = page.locator('[data-test="english-name"]')
    const availability = page.locator('[data-test="availability"]')
    const register = page.locator('[data-test="register"]')
    assert.equal(await availability.innerText(), '请输入账号名进行检查')

    await name.fill('lihua')
    assert.equal(await availability.innerText(), '检查中...')
    await page.clock.runFor(600)
    await name.fill('admin')
    await page.clock.runFor(600)
    // The first check would have ended by now; its "available" belongs to "lihua", not "admin".
    assert.equal(await availability.innerText(), '检查中...')
    assert.equal(await register.isDisabled(), true)
    await page.clock.runFor(500)
    assert.equal(await availability.innerText(), '✗ 该账号已被占用')
    assert.equal(await register.isDisabled(), true)

    await name.fill('ab')
    await waitForToast(page, '账号格式不正确，请使用3-16位英文字母和数字')
    await page.clock.runFor(2000)
    assert.equal(await availability.innerText(), '✗ 账号格式不正确')

    await name.fill('lihua2024')
    await page.clock.runFor(1000)
    assert.equal(await availability.innerText(), '✓ 该账号可用')
    await page.screenshot({ path: `${SCREENSHOT_DIR}english-account-available.png` })
    await register.click()
    await waitForToast(page, '英文邮箱账号 lihua2024@')
    await page.clock.runFor(2000)
    assert.equal(await name.inputValue(), '')
    assert.equal(await availability.innerText(), '请输入账号名进行检查')

    await page.locator('[data-test="sub-page-back"]').click()
    await page.locator('[data-test="account-settings"]').waitFor()
    assert.deepEqual(emailPosts(rig.room, mark), [])
    await context.close()
  })
})

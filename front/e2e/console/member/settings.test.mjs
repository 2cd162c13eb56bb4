// The member settings against the exam room (a fresh server has none saved: the defaults show, and
// the point's worth typed in yuan is saved in whole fen) and the sign-in reward's award check.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { action, formDialog, formField, logMark, nextRequest, requestsTo, toast, waitForList } from '../support/listPage.mjs'

const suite = useConsoleSuite()
const AWARD_MESSAGE = '奖励积分与奖励经验至少配置一个'

const settingsInput = (page, field) => page.locator(`[data-form="member-config"] [data-field="${field}"] input`)

async function openSettings() {
  const mark = logMark(suite.room)
  const opened = await openConsoleRoute(suite, '/member/config')
  const read = await nextRequest(suite.room, 'GET', '/member/config/get', mark)
  await opened.page.locator('[data-form="member-config"] .el-loading-mask').waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
  return { ...opened, read }
}

test('settings: an empty reply keeps the defaults; 0.015 yuan per point is saved as 2 fen and read back as 0.02', async () => {
  const { context, page } = await openSettings()
  try {
    assert.equal(await page.locator('[data-field="pointTradeDeductEnable"]').evaluate((el) => el.classList.contains('is-checked')), true)
    assert.equal(await settingsInput(page, 'pointTradeDeductUnitPrice').inputValue(), '0.00')
    assert.equal(await settingsInput(page, 'pointTradeDeductMaxPrice').inputValue(), '0')
    assert.equal(await settingsInput(page, 'pointTradeGivePoint').inputValue(), '0')

    await settingsInput(page, 'pointTradeDeductUnitPrice').fill('0.015')
    await settingsInput(page, 'pointTradeDeductUnitPrice').press('Tab')
    await settingsInput(page, 'pointTradeGivePoint').fill('3')
    await settingsInput(page, 'pointTradeGivePoint').press('Tab')
    const mark = logMark(suite.room)
    await page.locator('[data-form="member-config"] [data-action="save"]').click()
    const saved = await nextRequest(suite.room, 'PUT', '/member/config/save', mark)
    assert.deepEqual(saved.body, {
      pointTradeDeductEnable: true, pointTradeDeductUnitPrice: 2, pointTradeDeductMaxPrice: 0, pointTradeGivePoint: 3,
    })
    await toast(page, '修改成功')
  } finally {
    await context.close()
  }

  const again = await openSettings()
  try {
    assert.equal(await settingsInput(again.page, 'pointTradeDeductUnitPrice').inputValue(), '0.02')
    assert.equal(await settingsInput(again.page, 'pointTradeGivePoint').inputValue(), '3')
  } finally {
    await again.context.close()
  }
})

test('sign-in reward: 0 points and 0 experience are refused on both fields; 5 points clears both marks', async () => {
  const mark = logMark(suite.room)
  const { context, page, lines } = await openConsoleRoute(suite, '/member/sign-in/config')
  try {
    await nextRequest(suite.room, 'GET', '/member/sign-in/config/list', mark)
    await waitForList(page, lines)
    await action(page, 'create').click()
    const dialog = formDialog(page)
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    await dialog.locator('[data-action="submit"]').click()
    const errors = dialog.locator('.el-form-item__error', { hasText: AWARD_MESSAGE })
    await formField(page, 'point').locator('.el-form-item__error', { hasText: AWARD_MESSAGE }).waitFor({ timeout: PAGE_WAIT_MS })
    await formField(page, 'experience').locator('.el-form-item__error', { hasText: AWARD_MESSAGE }).waitFor({ timeout: PAGE_WAIT_MS })

    const point = formField(page, 'point').locator('input').first()
    await point.fill('5')
    await point.press('Tab')
    await page.waitForFunction((message) => ![...document.querySelectorAll('.console-dialog .el-form-item__error')].some((e) => e.textContent.includes(message)), AWARD_MESSAGE, { timeout: PAGE_WAIT_MS })
    assert.equal(await errors.count(), 0)
    assert.deepEqual(requestsTo(suite.room, 'POST', '/member/sign-in/config/create', mark), [])
  } finally {
    await context.close()
  }
})

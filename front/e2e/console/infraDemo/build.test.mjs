// The form builder: the designer with its three text dialogs, and copying exactly the text shown,
// with and without a clipboard.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { openConsoleRoute, PAGE_WAIT_MS, useConsoleSuite, waitWithConsole } from '../support/consoleSession.mjs'
import { recordingClipboard } from '../support/clipboard.mjs'
import { toast } from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

test('the builder shows its rules, options and a component in dialogs and copies exactly the text shown', async () => {
  const { context, page, lines } = await openConsoleRoute(suite, '/infra/build', { beforeGoto: recordingClipboard })
  try {
    await waitWithConsole(page.locator('[data-action="build-json"]').waitFor({ timeout: PAGE_WAIT_MS }), lines)
    // A click on a menu entry puts that field into the form.
    await page.locator('._fc-l-item', { hasText: '输入框' }).first().click()
    await page.locator('._fd-drag-tool').first().waitFor({ timeout: PAGE_WAIT_MS })
    await shoot(page, 'infra-build')

    const dialog = page.locator('[data-build-dialog]:visible')
    const shown = async (title) => {
      await dialog.locator('.console-dialog__header', { hasText: title }).waitFor({ timeout: PAGE_WAIT_MS })
      return dialog.locator('[data-part="code"]').textContent()
    }
    const close = async () => {
      await page.keyboard.press('Escape')
      await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    }

    await page.locator('[data-action="build-json"]').click()
    const rules = JSON.parse(await shown('生成 JSON'))
    assert.equal(rules.length, 1)
    assert.equal(rules[0].type, 'input')
    const rulesText = await dialog.locator('[data-part="code"]').textContent()
    assert.match(rulesText, /^\[\n {2}\{/)
    await dialog.locator('[data-action="copy"]').click()
    await toast(page, '复制成功')
    assert.deepEqual(await page.evaluate(() => window.__copied), [rulesText])
    await close()

    await page.locator('[data-action="build-options"]').click()
    const options = JSON.parse(await shown('生成 Options'))
    assert.equal(options.form.labelWidth, '100px')
    await close()

    await page.locator('[data-action="build-component"]').click()
    const component = await shown('生成组件')
    assert.match(component, /^<template>\n {2}<form-create\n/)
    assert.ok(component.includes(`formCreate.parseJson('[{`), component)
    await shoot(page, 'infra-build-component')
    await page.evaluate(() => (window.__hasClipboard = false))
    await dialog.locator('[data-action="copy"]').click()
    await toast(page, '复制失败')
    await page.evaluate(() => (window.__hasClipboard = true))
    await page.locator('.el-message', { hasText: '复制失败' }).waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    await dialog.locator('[data-action="copy"]').click()
    await toast(page, '复制成功')
    assert.deepEqual(await page.evaluate(() => window.__copied), [rulesText, component])
  } finally {
    await context.close()
  }
})

// The alert boxes of the AI pages.

import { PAGE_WAIT_MS } from '../support/consoleSession.mjs'

/** The text of the alert box on top, which is then closed with its button. */
export async function alertText(page) {
  const box = page.locator('.el-message-box').last()
  await box.waitFor({ timeout: PAGE_WAIT_MS })
  const text = (await box.locator('.el-message-box__message').textContent()).trim()
  await box.locator('.el-message-box__btns .el-button--primary').click()
  await box.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
  return text
}

// The rich-text editor's picture upload, as the console's forms offer it: the tokens are renewed
// after the form opened (as a refresh would renew them), then a picture is put into the editor
// through its upload menu, so a test can check which token the upload carried.

import { PICTURE } from './kitSuite.mjs'
import { consoleStorage, PAGE_WAIT_MS, signInConsole } from './consoleSession.mjs'

/** Signs in afresh and stores the new tokens in the page; resolves with them. */
export async function renewTokens(page, room) {
  const fresh = await signInConsole(room)
  const stored = consoleStorage(room, fresh)
  await page.evaluate(([access, refresh]) => {
    localStorage.setItem('ACCESS_TOKEN', access)
    localStorage.setItem('REFRESH_TOKEN', refresh)
  }, [stored.ACCESS_TOKEN, stored.REFRESH_TOKEN])
  return fresh
}

/**
 * Puts a small picture named `name` into the editor inside `container` through the editor's
 * upload menu; resolves with the upload request (to an address containing `uploadPath`).
 */
export async function uploadEditorPicture(page, container, uploadPath, name = 'lab.png') {
  // The editor's menus are enabled once it holds a selection.
  await container.locator('.w-e-text-container [contenteditable="true"]').click()
  await container.locator('[data-menu-key="group-image"]:not(.disabled)').hover()
  const choosing = page.waitForEvent('filechooser', { timeout: PAGE_WAIT_MS })
  await container.locator('.w-e-bar-item-menus-container [data-menu-key="uploadImage"]:not(.disabled)').click()
  const chooser = await choosing
  const sending = page.waitForRequest((request) => request.url().includes(uploadPath), { timeout: PAGE_WAIT_MS })
  await chooser.setFiles({ name, mimeType: 'image/png', buffer: PICTURE })
  return sending
}

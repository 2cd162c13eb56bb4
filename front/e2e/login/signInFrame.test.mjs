// The sign-in page's frame that the entry page paints while the scripts load: the mounted page
// must take over in the same places, no other window or route may show the frame, and every
// window starts the entry module.
//
// The frame's script reads the host's bridge, which the test build only installs from its module
// scripts; so a page that stands for "still loading" gets a bridge of the main window before the
// entry page and never runs the module scripts.

import assert from 'node:assert/strict'
import { mkdir } from 'node:fs/promises'
import { after, before, describe, it } from 'node:test'
import { fileURLToPath } from 'node:url'

import { consoleOf, contextWithStorage, launchBrowser } from '../support/browser.mjs'
import { buildShimFront } from '../support/buildShim.mjs'
import { startStaticServer } from '../support/staticServer.mjs'
import { PAGE_WAIT_MS, waitWithConsole } from './loginWindow.mjs'

const RESULTS = fileURLToPath(new URL('../../test-results/', import.meta.url))
const FRAME = '.sif'

let front
let browser

before(async () => {
  front = await startStaticServer(await buildShimFront())
  browser = await launchBrowser()
  await mkdir(RESULTS, { recursive: true })
})

after(async () => {
  await browser?.close()
  await front?.close()
})

/** The entry page at `path` in a window labelled `label`, as it stands before any module runs. */
async function loadingWindow(label, path) {
  const context = await contextWithStorage(browser, {})
  await context.addInitScript((windowLabel) => {
    window.__KESTROVA__ = Object.freeze({ metadata: Object.freeze({ label: windowLabel }) })
  }, label)
  await context.route(
    (url) => url.pathname.endsWith('.js'),
    (route) => route.abort(),
  )
  const page = await context.newPage()
  await page.goto(`${front.url}${path}`)
  return { context, page }
}

/** Resolves once the entry page has started its entry module (the module script is in place). */
function entryStarted(page) {
  return page.waitForFunction(
    () => {
      const preload = document.getElementById('entry-script')
      return preload !== null && [...document.scripts].some((script) => script.type === 'module' && script.src === preload.href)
    },
    undefined,
    { timeout: PAGE_WAIT_MS },
  )
}

/** Boxes of `selector`'s elements, rounded to tenths of a pixel. */
function boxes(page, selector) {
  return page.locator(selector).evaluateAll((elements) =>
    elements.map((element) => {
      const { x, y, width, height } = element.getBoundingClientRect()
      return { x, y, width, height }
    }),
  )
}

describe('the sign-in frame of the entry page', () => {
  it('puts the inputs, the card and the buttons where the mounted sign-in page puts them', async () => {
    const loading = await loadingWindow('login', '/login')
    const mounted = await contextWithStorage(browser, {})
    try {
      await loading.page.locator(FRAME).waitFor({ timeout: PAGE_WAIT_MS })
      await entryStarted(loading.page)
      await loading.page.screenshot({ path: `${RESULTS}sign-in-frame.png` })

      const page = await mounted.newPage()
      const lines = consoleOf(page)
      await page.goto(`${front.url}/login`)
      await waitWithConsole(page.locator('[data-test="login-form"]').waitFor({ timeout: PAGE_WAIT_MS }), lines)
      await page.evaluate(() => document.fonts.ready)
      await page.screenshot({ path: `${RESULTS}sign-in-mounted.png` })
      assert.equal(await page.locator(FRAME).count(), 0, 'the mounted page replaces the frame')

      const pairs = [
        ['the inputs', '.sif-input', '[data-test="login-form"] .el-input'],
        ['the labels', '.sif-label', '[data-test="login-form"] .el-form-item__label'],
        ['the card', '.sif-card', '.login-card'],
        ['the form buttons', '.sif-button', '.login-card__actions .el-button'],
        ['the tool buttons', '.sif-circle', '.login-card__tools .el-button'],
        ['the mark', '.sif-mark', '.login-brand__mark'],
      ]
      for (const [what, frameSelector, pageSelector] of pairs) {
        const framed = await boxes(loading.page, frameSelector)
        const shown = await boxes(page, pageSelector)
        assert.ok(shown.length > 0, `the page shows ${what}`)
        assert.equal(framed.length, shown.length, `as many of ${what} in the frame as on the page`)
        framed.forEach((box, index) => {
          for (const side of ['x', 'y', 'width', 'height']) {
            const apart = Math.abs(box[side] - shown[index][side])
            assert.ok(apart <= 1, `${what} #${index + 1}: ${side} ${box[side]} in the frame, ${shown[index][side]} on the page`)
          }
        })
      }
    } finally {
      await loading.context.close()
      await mounted.close()
    }
  })

  const elsewhere = [
    { label: 'dialog', path: '/dialog', why: 'another window' },
    { label: 'login', path: '/index', why: 'another route of the main window' },
    { label: 'systemSetting', path: '/login', why: 'another window at the sign-in route' },
  ]
  for (const { label, path, why } of elsewhere) {
    it(`keeps the plain placeholder in ${why} (${label} at ${path})`, async () => {
      const { context, page } = await loadingWindow(label, path)
      try {
        await page.locator('.app-placeholder').waitFor({ timeout: PAGE_WAIT_MS })
        await entryStarted(page)
        assert.equal(await page.locator(FRAME).count(), 0)
      } finally {
        await context.close()
      }
    })
  }

  it('keeps the plain placeholder in a page without the host', async () => {
    const context = await contextWithStorage(browser, {})
    await context.route(
      (url) => url.pathname.endsWith('.js'),
      (route) => route.abort(),
    )
    try {
      const page = await context.newPage()
      await page.goto(`${front.url}/login`)
      await page.locator('.app-placeholder').waitFor({ timeout: PAGE_WAIT_MS })
      await entryStarted(page)
      assert.equal(await page.locator(FRAME).count(), 0)
    } finally {
      await context.close()
    }
  })
})

// The auxiliary windows in a real browser: the test build of the front end (host shim inside),
// signed in against a small stand-in exam server.

import assert from 'node:assert/strict'
import { after, before, describe, it } from 'node:test'

import { consoleOf, contextWithStorage, launchBrowser, wrapped } from './support/browser.mjs'
import { buildShimFront } from './support/buildShim.mjs'
import { permissionInfo, startFakeExamServer } from './support/fakeExamServer.mjs'
import { startStaticServer } from './support/staticServer.mjs'

const PAGE_WAIT_MS = 20_000

let front
let server
let browser

before(async () => {
  front = await startStaticServer(await buildShimFront())
  server = await startFakeExamServer()
  browser = await launchBrowser()
})

after(async () => {
  await browser?.close()
  await server?.close()
  await front?.close()
})

function signedIn(extra) {
  return {
    fullServerIP: server.url,
    ACCESS_TOKEN: wrapped('stored-access'),
    REFRESH_TOKEN: wrapped('stored-refresh'),
    user: wrapped(permissionInfo),
    roleRouters: wrapped([]),
    ...extra,
  }
}

async function openWindow(items, address, { clock = false } = {}) {
  const context = await contextWithStorage(browser, items)
  const page = await context.newPage()
  const lines = consoleOf(page)
  if (clock) await page.clock.install()
  await page.goto(`${front.url}${address}`)
  return { context, page, lines }
}

const hostCalls = (page, command) =>
  page.evaluate((name) => window.__KESTROVA_SHIM__.callsOf(name).map((call) => call.args), command)

describe('the dialog window', () => {
  it('lists the programs from storage and closes itself after its countdown', async () => {
    const process = '<span>1、notepad.exe</span><br><span>2、QQ.exe</span><img src=x onerror="window.hit=1">'
    const { context, page, lines } = await openWindow(
      signedIn({ process, processNumber: '2' }),
      '/dialog?hostLabel=dialog',
      { clock: true },
    )
    const countdown = page.locator('.dialog-window__countdown')
    await countdown.waitFor({ timeout: PAGE_WAIT_MS }).catch((error) => {
      throw new Error(`${error.message}\nconsole:\n${lines.join('\n')}`, { cause: error })
    })
    assert.equal(await countdown.textContent(), '20秒后自动关闭')
    assert.equal(
      (await page.locator('.dialog-window__line').textContent()).trim(),
      '请关闭 Windows 任务栏中下列正在运行的2个程序，再执行本操作！',
    )
    assert.deepEqual(await page.locator('.dialog-window__list span').allTextContents(), [
      '1、notepad.exe',
      '2、QQ.exe',
    ])
    assert.equal(await page.evaluate(() => window.hit), undefined, 'the list is sanitised')
    assert.deepEqual(await hostCalls(page, 'window|show'), [{ label: 'dialog' }])
    // The boot clears always-on-top in every window; the dialog sets it again when mounted.
    assert.deepEqual(await hostCalls(page, 'window|set_always_on_top'), [
      { label: 'dialog', value: false },
      { label: 'dialog', value: true },
    ])

    await page.clock.runFor(10_000)
    assert.equal(await countdown.textContent(), '10秒后自动关闭')
    assert.deepEqual(await hostCalls(page, 'window|close'), [])
    await page.clock.runFor(11_000)
    await page.waitForFunction(() => window.__KESTROVA_SHIM__.callsOf('window|close').length > 0)
    assert.deepEqual(await hostCalls(page, 'window|close'), [{ label: 'dialog' }])
    await context.close()
  })
})

describe('the picture window', () => {
  it('zooms with the wheel, follows a drag and resets', async () => {
    const { context, page, lines } = await openWindow(
      signedIn({ dialogTitle: '样张一', dialogUrl: '/home.png' }),
      '/pictureDialog?hostLabel=pictureDialog',
    )
    const image = page.locator('.picture-window__image')
    await image.waitFor({ timeout: PAGE_WAIT_MS }).catch((error) => {
      throw new Error(`${error.message}\nconsole:\n${lines.join('\n')}`, { cause: error })
    })
    assert.equal((await page.locator('.picture-window__header').textContent()).trim(), '样张一')
    const transform = () => image.evaluate((element) => element.style.transform)
    assert.equal(await transform(), 'translate(0px, 0px) scale(1)')

    const box = await image.boundingBox()
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2)
    await page.mouse.wheel(0, -100)
    await page.mouse.wheel(0, -100)
    await page.waitForFunction(() => document.querySelector('.picture-window__image').style.transform.includes('scale(1.2)'))

    await page.mouse.down()
    await page.mouse.move(box.x + box.width / 2 + 30, box.y + box.height / 2 + 20)
    await page.mouse.up()
    assert.equal(await transform(), 'translate(30px, 20px) scale(1.2)')

    await page.locator('.picture-window__reset').click()
    assert.equal(await transform(), 'translate(0px, 0px) scale(1)')
    await context.close()
  })
})

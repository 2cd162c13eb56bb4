// Browser tests of the settings window: builds the page of this folder with Vite, serves it,
// drives it in headless Chromium and writes screenshots to ./output for review.
//   node e2e/systemSetting/run.mjs
import assert from 'node:assert/strict'
import { createReadStream, existsSync, mkdirSync, mkdtempSync, rmSync, statSync } from 'node:fs'
import { createServer } from 'node:http'
import { tmpdir } from 'node:os'
import { extname, join, normalize } from 'node:path'
import process from 'node:process'
import { fileURLToPath } from 'node:url'

import vue from '@vitejs/plugin-vue'
import { chromium } from 'playwright-core'
import { build } from 'vite'

const here = fileURLToPath(new URL('.', import.meta.url))
const frontDir = join(here, '..', '..')
const distDir = join(frontDir, 'node_modules', '.tmp', 'systemSetting-e2e')
const outputDir = join(here, 'output')
const WINDOW = { width: 1340, height: 680 }

const CONTENT_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.svg': 'image/svg+xml',
  '.woff2': 'font/woff2',
}

async function buildPage() {
  await build({
    configFile: false,
    root: here,
    base: '/',
    logLevel: 'warn',
    publicDir: join(frontDir, 'public'),
    plugins: [vue()],
    resolve: { alias: { '@': join(frontDir, 'src') } },
    build: { outDir: distDir, emptyOutDir: true, target: 'es2022' },
  })
}

function serve() {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url ?? '/', 'http://x').pathname))
    const file = join(distDir, path === '/' ? 'index.html' : path)
    if (!file.startsWith(distDir) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end()
      return
    }
    response.writeHead(200, { 'content-type': CONTENT_TYPES[extname(file)] ?? 'application/octet-stream' })
    createReadStream(file).pipe(response)
  })
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)))
}

const tests = []
const test = (name, body) => tests.push({ name, body })

const cards = (page) => page.$$eval('.category-card', (nodes) => nodes.map((node) => node.dataset.category))
const heading = (page) => page.textContent('.center__heading')
const footerCount = (page) => page.textContent('.footer__count')
const emitted = (page) => page.evaluate(() => window.__KESTROVA_SHIM__.emitted)
const records = (page) => page.evaluate(() => window.__KESTROVA_SHIM__.emitted)

async function search(page, selector, text) {
  await page.fill(`${selector} input`, text)
}

test('home grid: search and disabled cards', async (page) => {
  assert.equal((await cards(page)).length, 14)
  await page.screenshot({ path: join(outputDir, 'home.png') })
  await search(page, '.home__search', 'WI-FI')
  assert.deepEqual(await cards(page), ['network'])
  await search(page, '.home__search', '网络')
  assert.deepEqual(await cards(page), ['network'])
  await search(page, '.home__search', '')
  await page.click('[data-category="privacy"]')
  assert.equal(await page.isVisible('.home__grid'), true)
  assert.equal(await page.isVisible('.sidebar'), false)
})

test('navigation and 主页', async (page) => {
  await page.click('[data-category="system"]')
  assert.equal(await heading(page), '显示')
  await page.screenshot({ path: join(outputDir, 'system-display.png') })
  await page.click('[data-nav="multitasking"]')
  assert.equal(await heading(page), '多任务处理')
  await page.click('.sidebar__home')
  await page.click('[data-category="devices"]')
  assert.equal(await heading(page), '蓝牙和其他设备')
  await page.click('.title-bar__back')
  assert.equal(await page.isVisible('.home__grid'), true)
})

test('a change is recorded and replaced in place; save emits the events in order', async (page) => {
  await page.evaluate(() => {
    localStorage.setItem('currentQuestionId', 'q-1')
    localStorage.setItem('currentQuestionQuNum', '2')
    localStorage.setItem('currentFilePath', 'D:\\KSWJ\\student\\100200')
  })
  await page.click('[data-category="system"]')
  await page.click('[data-test="nightMode"] .el-switch')
  await page.click('[data-test="rotationLock"] .el-switch')
  await page.click('[data-test="nightMode"] .el-switch')
  assert.equal((await footerCount(page)).trim(), '已选择 2 项考点')
  await page.click('[data-test="orientation"] .el-select__wrapper')
  await page.click('.el-select-dropdown__item:has-text("横向(翻转)")')
  assert.equal((await footerCount(page)).trim(), '已选择 3 项考点')
  await page.click('.footer__save')
  await page.waitForSelector('.el-message--success')
  const events = await emitted(page)
  assert.deepEqual(
    events.map((event) => event.event),
    ['winform-independent-kaodian-data', 'windows-system-kaodian-form-success'],
  )
  const payload = events[0].payload
  assert.deepEqual(
    payload.kaodianList.map((record) => record.content),
    ['windows@system@nightMode@true', 'windows@system@rotationLock@false', 'windows@system@orientation@横向(翻转)'],
  )
  assert.equal(payload.kaodianList[2].contentIn, 'Windows设置系统-屏幕方向: 横向(翻转)')
  assert.equal(payload.activeNavItem, 'display')
  assert.equal(payload.currentQuestionId, 'q-1')
  assert.equal(payload.currentQuestionQuNum, '2')
  assert.equal(payload.currentFilePath, 'D:\\KSWJ\\student\\100200')
  assert.equal(typeof payload.timestamp, 'number')
  await page.screenshot({ path: join(outputDir, 'saved.png') })
})

test('取消 clears the list and emits the cancel event', async (page) => {
  await page.click('[data-category="personalization"]')
  await page.click('[data-test="picture-1"]')
  assert.equal((await footerCount(page)).trim(), '已选择 2 项考点')
  await page.screenshot({ path: join(outputDir, 'personalization-background.png') })
  await page.click('.footer__cancel')
  assert.equal((await footerCount(page)).trim(), '已选择 0 项考点')
  const events = await records(page)
  assert.deepEqual(events.map((event) => event.event), ['windows-system-kaodian-form-cancel'])
})

const SCREENSHOTS = [
  ['system', ['display', 'sound', 'notifications', 'focus-assist', 'power', 'storage', 'multitasking', 'clipboard', 'about']],
  ['devices', ['bluetooth', 'mouse', 'autoplay']],
  ['network', ['status', 'proxy']],
  ['personalization', ['colors', 'lock-screen', 'themes', 'fonts', 'taskbar']],
  ['time', ['date', 'region', 'speech']],
  ['security', ['windows_update', 'troubleshoot', 'developer_options', 'windows_insider_program']],
]

test('screenshots of the categories', async (page) => {
  for (const [category, navs] of SCREENSHOTS) {
    await page.click('[data-category="' + category + '"]')
    for (const nav of navs) {
      await page.click(`[data-nav="${nav}"]`)
      await page.screenshot({ path: join(outputDir, `${category}-${nav}.png`), fullPage: false })
    }
    await page.click('.sidebar__home')
  }
})

async function main() {
  mkdirSync(outputDir, { recursive: true })
  await buildPage()
  const server = await serve()
  const address = `http://127.0.0.1:${server.address().port}/`
  const profile = mkdtempSync(join(tmpdir(), 'ws-e2e-'))
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    viewport: WINDOW,
    args: [
      '--headless',
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  })
  let failures = 0
  try {
    for (const { name, body } of tests) {
      const page = await context.newPage()
      const pageErrors = []
      page.on('pageerror', (error) => pageErrors.push(error.message))
      try {
        await page.goto(address)
        // One profile serves every test; each starts without question context.
        await page.evaluate(() => localStorage.clear())
        await page.waitForSelector('.settings-window')
        await body(page)
        assert.deepEqual(pageErrors, [])
        console.info(`ok   ${name}`)
      } catch (error) {
        failures++
        console.error(`FAIL ${name}\n${error instanceof Error ? error.stack : String(error)}`)
        await page.screenshot({ path: join(outputDir, `failure-${tests.findIndex((t) => t.name === name)}.png`) })
      } finally {
        await page.close()
      }
    }
  } finally {
    await context.close()
    server.close()
    rmSync(profile, { recursive: true, force: true })
  }
  console.info(`${tests.length - failures} passed, ${failures} failed; screenshots in ${outputDir}`)
  process.exitCode = failures === 0 ? 0 : 1
}

main().catch((error) => {
  console.error(error)
  process.exitCode = 1
})

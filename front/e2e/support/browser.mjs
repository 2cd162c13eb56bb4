// Debian's Chromium, driven by playwright-core; each test gets a fresh browser context.

import { chromium } from 'playwright-core'

const CHROMIUM = process.env.KESTROVA_CHROMIUM ?? '/usr/bin/chromium'

// Playwright adds --headless and a fresh temporary --user-data-dir itself.
const FLAGS = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
]

/** The local agent's and judge's fixed addresses. */
const LOCAL_SERVICES = ['127.0.0.1:48081', 'localhost:48081', '127.0.0.1:48082', 'localhost:48082']
const cutOff = new WeakSet()

/**
 * Launches the browser. With `cutLocalServices` no page of it reaches the local agent or judge
 * (their names do not resolve), so a console page never meets another run's doubles; unlike a
 * request route, this leaves the contexts' HTTP cache on.
 */
export async function launchBrowser({ cutLocalServices = false } = {}) {
  const rules = LOCAL_SERVICES.map((address) => `MAP ${address} ~NOTFOUND`).join(', ')
  const args = cutLocalServices ? [...FLAGS, `--host-rules=${rules}`] : FLAGS
  const browser = await chromium.launch({ executablePath: CHROMIUM, headless: true, args })
  if (cutLocalServices) cutOff.add(browser)
  return browser
}

/**
 * Cuts the local agent and judge off for the pages of `context`: nothing to do when its browser
 * was launched so, else a request route (which turns the context's HTTP cache off).
 */
export async function cutOffLocalServices(browser, context) {
  if (cutOff.has(browser)) return
  const hosts = new Set(LOCAL_SERVICES)
  await context.route((url) => url.protocol === 'http:' && hosts.has(url.host), (route) => route.abort('connectionrefused'))
}

const NEVER = 253402300799000

/** A stored value as the front end's expiring storage wrapper writes it. */
export function wrapped(value) {
  return JSON.stringify({ c: Date.now(), e: NEVER, v: JSON.stringify(value) })
}

/**
 * A context whose origin starts with `items` in local storage. They are written once, before the
 * first page script; later reloads keep what the page itself stored.
 */
export async function contextWithStorage(browser, items) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } })
  await context.addInitScript((entries) => {
    if (sessionStorage.getItem('__seeded') === '1') return
    sessionStorage.setItem('__seeded', '1')
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value)
  }, items)
  return context
}

/** Collects the page's console lines, for failure messages. */
export function consoleOf(page) {
  const lines = []
  page.on('console', (message) => lines.push(`${message.type()}: ${message.text()}`))
  page.on('pageerror', (error) => lines.push(`pageerror: ${error.message}`))
  return lines
}

/**
 * Resolves once every running animation and transition of the page has finished (a menu opening,
 * the progress bar), so that a screenshot shows the settled page; endless ones are left alone.
 */
export async function animationsSettled(page) {
  await page.evaluate(() =>
    Promise.all(
      document
        .getAnimations()
        .filter((animation) => animation.effect?.getComputedTiming().endTime !== Infinity)
        .map((animation) => animation.finished.catch(() => undefined)),
    ),
  )
}

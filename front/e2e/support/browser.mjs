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

export function launchBrowser() {
  return chromium.launch({ executablePath: CHROMIUM, headless: true, args: FLAGS })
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

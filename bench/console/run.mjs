// Console benchmark: for every list page of the administrator's menu tree, the time from a route
// change to its rows painted, as a ratio to the kit's reference page (the post list) measured in
// the same rounds; the JS heap after a second pass over every list page beside the heap after the
// first (after full collections), which shows pages that leave something behind; and the two
// process designers under load (designers.mjs).
//
//   node bench/console/run.mjs [--out DIR]     (default DIR: build/bench)
//
// KESTROVA_BENCH_PAGES=/member/user,/mall/trade/order measures only those list pages (the
// reference is measured beside each all the same) and skips the heap passes and the designers,
// so that a page can be compared before and after a change in a few minutes.
//
// Needs front/ and examroom/ installed (npm ci) and Debian's chromium; builds the front end's
// test build with the host shim into front/dist-shim-bench unless KESTROVA_SHIM_PREBUILT names one.

import { mkdir, writeFile } from 'node:fs/promises'
import { cpus, loadavg } from 'node:os'
import { join, resolve } from 'node:path'
import { fileURLToPath } from 'node:url'

process.env.KESTROVA_SHIM_OUT ??= 'dist-shim-bench'

const { launchBrowser } = await import('../../front/e2e/support/browser.mjs')
const { buildShimFront } = await import('../../front/e2e/support/buildShim.mjs')
const { startTestExamRoom } = await import('../../front/e2e/support/examRoom.mjs')
const { startStaticServer } = await import('../../front/e2e/support/staticServer.mjs')
const { CONSOLE_ROOM_PORTS, consoleCall, consoleContext, openConsolePage } = await import('../../front/e2e/console/support/consoleSession.mjs')
const { heapAfterCollection, heapSession } = await import('../exam-page/pushHeap.mjs')
const { table } = await import('../exam-page/report.mjs')
const { menuPages } = await import('../../e2e/harness/console-menus.mjs')
const { median, mib, pairedRatio } = await import('../support/stats.mjs')
const { measureBpmnImport, measureSimpleDesigner } = await import('./designers.mjs')

const REPO = fileURLToPath(new URL('../..', import.meta.url))
const REFERENCE = '/system/post'
// A page between two visits: light, and no list of its own.
const BETWEEN = '/exception/404'
// More rounds steady the ratios of a subset run on a busy machine.
const ROUNDS = Number(process.env.KESTROVA_BENCH_CONSOLE_ROUNDS ?? 3)
const PAINT_WAIT_MS = 20_000
const GOAL = { pageRatio: 1.5, heapGrowthMiB: 10, bpmnRatio: 1.2, simpleRatio: 1.3 }
const ONLY = (process.env.KESTROVA_BENCH_PAGES ?? '')
  .split(',')
  .map((path) => path.trim())
  .filter(Boolean)

function outDir() {
  const at = process.argv.indexOf('--out')
  return resolve(at > 0 && process.argv[at + 1] ? process.argv[at + 1] : resolve(REPO, 'build/bench'))
}

/**
 * In the page: forgets the kept-alive pages (so the next visit builds its page anew), goes to
 * `path` and resolves with the milliseconds until its list has its rows (or its empty text) and a
 * frame has been painted; null when the route shows no list.
 */
function visit(page, path) {
  return page.evaluate(
    async ({ target, waitMs }) => {
      const app = document.querySelector('#app').__vue_app__
      const router = app.config.globalProperties.$router
      const tags = app.config.globalProperties.$pinia._s.get('tagsView')
      tags.visitedViews = tags.visitedViews.filter((view) => view.meta?.affix)
      tags.cachedViews = new Set()
      const frame = () => new Promise((done) => requestAnimationFrame(() => done()))
      const started = performance.now()
      await router.push(target)
      await frame()
      await frame()
      if (!document.querySelector('.v-app-view .crud-list')) return null
      for (;;) {
        // The list kit marks its root busy from its creation until its first rows (or failure) are in.
        if (document.querySelector('.v-app-view .crud-list')?.getAttribute('aria-busy') === 'false') {
          await frame()
          return performance.now() - started
        }
        if (performance.now() - started > waitMs) throw new Error(`${target}: no rows painted within ${waitMs} ms`)
        await frame()
      }
    },
    { target: path, waitMs: PAINT_WAIT_MS },
  )
}

async function leave(page) {
  await page.evaluate((target) => document.querySelector('#app').__vue_app__.config.globalProperties.$router.push(target), BETWEEN)
}

/** The menu pages that show a list; each visited once (their code loaded from here on). */
async function listPages(page, pages) {
  const lists = []
  for (const { path } of pages) {
    if (path === BETWEEN) continue
    const ms = await visit(page, path)
    await leave(page)
    if (ms !== null) lists.push({ path, coldMs: ms })
  }
  return lists
}

/** Rounds of (reference, page) visits, side by side, per page. */
async function measurePages(page, lists) {
  for (const entry of lists) {
    entry.ms = []
    entry.referenceMs = []
    for (let round = 0; round < ROUNDS; round++) {
      entry.referenceMs.push(await visit(page, REFERENCE))
      await leave(page)
      entry.ms.push(await visit(page, entry.path))
      await leave(page)
    }
    entry.ratio = pairedRatio(entry.ms, entry.referenceMs)
  }
}

async function passHeap(page, session, lists) {
  for (const { path } of lists) {
    await visit(page, path)
    await leave(page)
  }
  return heapAfterCollection(session)
}

const round2 = (value) => Math.round(value * 100) / 100

/** The list-page figures, with their own front end, room and browser. */
async function measureListPages() {
  let front
  let room
  let browser
  try {
    front = await startStaticServer(await buildShimFront())
    room = await startTestExamRoom({ frontOrigin: front.url, ports: CONSOLE_ROOM_PORTS })
    browser = await launchBrowser({ cutLocalServices: true })
    const { context, tokens } = await consoleContext({ browser, room })
    const info = await consoleCall(room, 'GET', '/system/auth/get-permission-info', { token: tokens.accessToken })
    const { page } = await openConsolePage({ front }, context, BETWEEN)
    await page.waitForSelector('.v-app-view', { timeout: PAINT_WAIT_MS })
    const session = await heapSession(page)
    const menu = menuPages(info.menus)
    const unknown = ONLY.filter((path) => !menu.some((entry) => entry.path === path))
    if (unknown.length > 0) throw new Error(`not menu pages: ${unknown.join(', ')}`)
    const lists = await listPages(page, ONLY.length > 0 ? menu.filter((entry) => ONLY.includes(entry.path)) : menu)
    await measurePages(page, lists)
    if (ONLY.length > 0) return { menuPages: menu.length, lists }
    const first = await passHeap(page, session, lists)
    const second = await passHeap(page, session, lists)
    return { menuPages: menu.length, lists, first, second }
  } finally {
    await browser?.close()
    await room?.stop()
    await front?.close()
  }
}

const measured = await measureListPages()
const subset = ONLY.length > 0
const bpmn = subset ? null : await measureBpmnImport(300)
const simple = subset ? null : await measureSimpleDesigner(30, 300)

const { lists, first, second } = measured
const ratios = lists.map((entry) => entry.ratio)
const worstRatio = Math.max(...ratios)
const outliers = lists.filter((entry) => entry.ratio > GOAL.pageRatio)
const growthMiB = subset ? null : round2(mib(second.jsHeapUsedBytes - first.jsHeapUsedBytes))
const result = {
  machine: { cpus: cpus().length, loadavg: loadavg() },
  reference: REFERENCE,
  rounds: ROUNDS,
  menuPages: measured.menuPages,
  pages: lists.map(({ path, coldMs, ms, referenceMs, ratio }) => ({
    path,
    coldMs: round2(coldMs),
    medianMs: round2(median(ms)),
    referenceMedianMs: round2(median(referenceMs)),
    ratio,
  })),
  medianRatio: round2(median(ratios)),
  worst: lists.find((entry) => entry.ratio === worstRatio).path,
  outliers: outliers.map((entry) => entry.path),
  ...(subset ? { only: ONLY } : { heap: { afterFirstPass: first, afterSecondPass: second, growthMiB }, bpmn, simple }),
  goal: GOAL,
}

const met = (ok, otherwise = 'no') => (ok ? 'yes' : otherwise)
console.log(`\nconsole list pages: ${lists.length} of ${measured.menuPages} menu pages; reference ${REFERENCE}`)
console.log(
  table(
    ['page', 'first visit (ms)', 'median (ms)', 'reference median (ms)', 'ratio'],
    result.pages.map((entry) => [entry.path, entry.coldMs, entry.medianMs, entry.referenceMedianMs, entry.ratio]),
  ),
)
const figures = [
  ['route change → rows painted / reference, median over list pages', `${result.medianRatio} ×`, `≤ ${GOAL.pageRatio} every page`, met(outliers.length === 0, `no: ${outliers.length} pages`)],
  ['  worst page', `${worstRatio} × (${result.worst})`, `≤ ${GOAL.pageRatio}`, met(worstRatio <= GOAL.pageRatio)],
]
if (!subset) {
  figures.push(
    ['JS heap, second pass over every list page − first (after GC)', `${growthMiB} MiB`, `≤ ${GOAL.heapGrowthMiB} MiB`, met(growthMiB <= GOAL.heapGrowthMiB)],
    [`BPMN import of ${bpmn.elements} elements, console editor / bpmn-js alone`, `${bpmn.ratio} × (${round2(bpmn.consoleMs)} / ${round2(bpmn.plainMs)} ms)`, `≤ ${GOAL.bpmnRatio}`, met(bpmn.ratio <= GOAL.bpmnRatio)],
    [`simple designer, time per node at ${simple.large} / at ${simple.small} approvers`, `${simple.ratio} × (${round2(simple.largePerNodeMs)} / ${round2(simple.smallPerNodeMs)} ms)`, `≤ ${GOAL.simpleRatio}`, met(simple.ratio <= GOAL.simpleRatio)],
  )
}
console.log(`\n${table(['figure', 'value', 'goal', 'met'], figures)}`)
if (outliers.length > 0) console.log(`\npages over ${GOAL.pageRatio} ×: ${outliers.map((entry) => `${entry.path} (${entry.ratio})`).join(', ')}`)
const folder = outDir()
await mkdir(folder, { recursive: true })
// A subset run keeps apart from the full run's figures.
const file = join(folder, subset ? 'console-pages.json' : 'console.json')
await writeFile(file, `${JSON.stringify(result, null, 2)}\n`)
console.log(`\nwritten to ${file}`)

// Exam-page benchmark: question switching in a 300-question paper beside the same page with a
// 10-question paper, and the JS heap after two hours of exam-WebSocket pushes (7,200, sent fast)
// beside the heap after 100, for both papers, all in one run.
//
//   node bench/exam-page/run.mjs [--out DIR]     (default DIR: build/bench)
//
// Needs front/ and examroom/ installed (npm ci) and Debian's chromium; builds the front end's
// test build with the host shim into front/dist-shim-bench unless KESTROVA_SHIM_PREBUILT names
// one.

import { cpus, loadavg } from 'node:os'
import { resolve } from 'node:path'
import { fileURLToPath } from 'node:url'

process.env.KESTROVA_SHIM_OUT ??= 'dist-shim-bench'

const { launchBrowser } = await import('../../front/e2e/support/browser.mjs')
const { buildShimFront } = await import('../../front/e2e/support/buildShim.mjs')
const { startTestExamRoom } = await import('../../front/e2e/support/examRoom.mjs')
const { startStaticServer } = await import('../../front/e2e/support/staticServer.mjs')
const { STUDENT, signInWithPaper } = await import('../../front/e2e/examPage/support/seedExam.mjs')
const { openBenchExamPage } = await import('./examPageRig.mjs')
const { paperOf } = await import('./paper.mjs')
const { heapAfterCollection, heapSession, pushSeconds } = await import('./pushHeap.mjs')
const { MB, printHeapTable, printSwitchTable, switchSummary, writeResult } = await import('./report.mjs')
const { questionOrder, switchDriver } = await import('./switchTiming.mjs')

const REPO = fileURLToPath(new URL('../..', import.meta.url))
const TASK = 'T101'
const LARGE = { total: 300, operationCount: 11 }
const SMALL = { total: 10, operationCount: 3 }
const SECOND_STUDENT = { username: '2024002', password: '123456', school: STUDENT.school }

const WARM_UP = { key: 10, clickChoice: 5, clickOperation: 2 }
const ROUNDS = 10
const PER_ROUND = { key: 15, clickChoice: 6, clickOperation: 2 }

const EXAM_SECONDS = 7200
const EARLY_PUSHES = 100

const TARGET = { switchMedianMs: 16, heapGrowthBytes: 5 * MB }

function outDir() {
  const at = process.argv.indexOf('--out')
  return resolve(at > 0 && process.argv[at + 1] ? process.argv[at + 1] : resolve(REPO, 'build/bench'))
}

/** A small seeded generator, so that every run clicks the same questions. */
function seededRandom(seed) {
  let state = seed >>> 0
  return () => {
    state = (state + 0x6d2b79f5) >>> 0
    let t = state
    t = Math.imul(t ^ (t >>> 15), t | 1)
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61)
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296
  }
}

async function driverFor(opened, paper) {
  const { ids, current } = await questionOrder(opened.page)
  const choiceIds = paper.examQuestionList.filter((q) => q.subjectName === '选择题').map((q) => q.quId)
  const operationIds = paper.examQuestionList.filter((q) => q.subjectName !== '选择题').map((q) => q.quId)
  if (ids.length !== paper.examQuestionList.length || ids.slice(0, choiceIds.length).join() !== choiceIds.join()) {
    throw new Error(`the section list shows ${ids.length} questions, not the paper's ${paper.examQuestionList.length} in order`)
  }
  return switchDriver(opened.page, { choiceIds, operationIds, startId: current, random: seededRandom(12) })
}

async function runKinds(driver, counts, sink) {
  for (const [kind, count] of Object.entries(counts)) {
    for (let i = 0; i < count; i++) {
      const figures = await driver[kind]()
      sink?.[kind].push(figures)
    }
  }
}

const emptyKinds = () => ({ key: [], clickChoice: [], clickOperation: [] })
const KIND_NAMES = { key: 'F2 / F1 key', clickChoice: 'section button, choice', clickOperation: 'section button, operation' }

function summaryOf(questions, kinds) {
  const all = Object.values(kinds).flat()
  return {
    questions,
    all: switchSummary(all),
    kinds: Object.fromEntries(Object.entries(kinds).map(([kind, list]) => [KIND_NAMES[kind], switchSummary(list)])),
  }
}

/** Both pages switch in alternating blocks, so that both meet the same state of the machine. */
async function measureSwitching(large, small) {
  const drivers = [await driverFor(large.opened, large.paper), await driverFor(small.opened, small.paper)]
  for (const driver of drivers) await runKinds(driver, WARM_UP)
  const samples = [emptyKinds(), emptyKinds()]
  for (let round = 0; round < ROUNDS; round++) {
    const order = round % 2 === 0 ? [0, 1] : [1, 0]
    for (const which of order) await runKinds(drivers[which], PER_ROUND, samples[which])
  }
  return {
    large: summaryOf(LARGE.total, samples[0]),
    small: summaryOf(SMALL.total, samples[1]),
  }
}

async function measureHeap(targets) {
  const sessions = await Promise.all(targets.map(({ page }) => heapSession(page)))
  const early = []
  const late = []
  await pushSeconds(room, targets, { from: 0, to: EARLY_PUSHES, totalSeconds: EXAM_SECONDS })
  for (const session of sessions) early.push(await heapAfterCollection(session))
  await pushSeconds(room, targets, { from: EARLY_PUSHES, to: EXAM_SECONDS, totalSeconds: EXAM_SECONDS })
  for (const session of sessions) late.push(await heapAfterCollection(session))
  return {
    early: EARLY_PUSHES,
    late: EXAM_SECONDS,
    pages: targets.map((target, i) => ({
      questions: target.questions,
      after: { early: early[i], late: late[i] },
      growthBytes: late[i].jsHeapUsedBytes - early[i].jsHeapUsedBytes,
    })),
  }
}

let room
let front
let browser
try {
  front = await startStaticServer(await buildShimFront())
  room = await startTestExamRoom({ frontOrigin: front.url, ports: { server: 0, agent: 0, judge: 0 } })
  // Only the benchmark's pushes reach the pages: no clock pushes, no upload requests.
  room.server.clock.pause()
  browser = await launchBrowser()
  const template = (await signInWithPaper(room, { taskId: TASK })).bundle
  const large = { paper: paperOf(template, LARGE), student: STUDENT }
  const small = { paper: paperOf(template, SMALL), student: SECOND_STUDENT }
  for (const side of [large, small]) {
    side.opened = await openBenchExamPage(browser, front, room, { student: side.student, taskId: TASK, paper: side.paper })
  }

  const switching = await measureSwitching(large, small)
  const heap = await measureHeap([
    { page: large.opened.page, username: large.student.username, questions: LARGE.total },
    { page: small.opened.page, username: small.student.username, questions: SMALL.total },
  ])

  const largeHeap = heap.pages[0]
  const result = {
    benchmark: 'exam-page',
    date: new Date().toISOString(),
    machine: { cpus: cpus().length, loadAverage: loadavg().map((value) => Math.round(value * 100) / 100) },
    browser: `chromium ${browser.version()} (headless)`,
    method: {
      switch:
        'input event time stamp → task after the next animation frame once the DOM shows the new question; ' +
        `${ROUNDS} alternating rounds of ${JSON.stringify(PER_ROUND)} per page after a warm-up`,
      heap: `JSHeapUsedSize after two HeapProfiler.collectGarbage; ${EXAM_SECONDS} pushes, ${EARLY_PUSHES} before the first reading`,
    },
    switching,
    heap,
    targets: { switchMedianMs: TARGET.switchMedianMs, heapGrowthMB: TARGET.heapGrowthBytes / MB },
    verdict: {
      switchMedianMs: switching.large.all.switchMs.median,
      switchP95Ms: switching.large.all.switchMs.p95,
      switchRatioToSmallPaper: Math.round((switching.large.all.switchMs.median / switching.small.all.switchMs.median) * 100) / 100,
      switchTargetMet: switching.large.all.switchMs.median <= TARGET.switchMedianMs,
      heapGrowthMB: Math.round((largeHeap.growthBytes / MB) * 100) / 100,
      heapTargetMet: largeHeap.growthBytes <= TARGET.heapGrowthBytes,
    },
  }

  console.log(`\nExam page — question switch, ${switching.large.all.samples} switches per paper (${result.browser})\n`)
  printSwitchTable(switching)
  console.log(`\nall switches: ${LARGE.total} q median ${result.verdict.switchMedianMs} ms, p95 ${result.verdict.switchP95Ms} ms; ` +
    `${SMALL.total} q median ${switching.small.all.switchMs.median} ms (ratio ${result.verdict.switchRatioToSmallPaper} ×); ` +
    `target median ≤ ${TARGET.switchMedianMs} ms: ${result.verdict.switchTargetMet ? 'met' : 'MISSED'}\n`)
  printHeapTable(heap)
  console.log(`\nheap growth ${LARGE.total} q: ${result.verdict.heapGrowthMB} MB; target ≤ ${TARGET.heapGrowthBytes / MB} MB: ${result.verdict.heapTargetMet ? 'met' : 'MISSED'}`)
  console.log(`\nwritten: ${await writeResult(outDir(), 'exam-page.json', result)}`)
} finally {
  await browser?.close()
  await room?.stop()
  await front?.close()
}

// The exam page of a signed-in student with a paper of our choosing, against the exam-room
// doubles on free ports: the page addresses the local agent and judge at their fixed ports, so
// those requests are passed on to the doubles of this run. Browser tests and other benchmarks
// may hold the fixed ports meanwhile.

import { examStorage, openExamPage, signInWithPaper } from '../../front/e2e/examPage/support/seedExam.mjs'

const AGENT_ADDRESS = 'http://127.0.0.1:48081'
const JUDGE_ADDRESS = 'http://127.0.0.1:48082'
const READY_MS = 120_000

/** Sends every request for `fixedAddress` to `actualAddress` and hands the answer back. */
async function forward(context, fixedAddress, actualAddress) {
  await context.route(`${fixedAddress}/**`, async (route) => {
    const request = route.request()
    const url = actualAddress + request.url().slice(fixedAddress.length)
    try {
      const response = await route.fetch({ url })
      await route.fulfill({ response })
    } catch (error) {
      // The context closing at the end of the run cancels requests still under way.
      await route.abort().catch(() => {})
      if (!String(error).includes('closed')) console.error(`forwarding ${request.url()}: ${error}`)
    }
  })
}

/** Paper flags that keep the judge's watch sockets and the agent's services out of the page. */
const MONITORING_OFF = { usb: '1', isFile: '1', isNet: '1', isScreen: '1' }

/**
 * Signs `student` in on task `taskId`, stores `paper` (from `paperOf`) as the task's paper and
 * opens the exam page; resolves once the materials are in place ("交卷" enabled) and the exam
 * WebSocket is open. Answers { page, context, lines, attemptOf }.
 */
export async function openBenchExamPage(browser, front, room, { student, taskId, paper }) {
  const seeded = await signInWithPaper(room, { student, taskId })
  const storage = examStorage(room, seeded, {
    examQuestionList: JSON.stringify(paper.examQuestionList),
    educationPaperSchemeList: JSON.stringify(paper.educationPaperSchemeList),
    buttonEnable: JSON.stringify({ ...seeded.bundle.educationPaperParam, ...MONITORING_OFF }),
  })
  const { context, page, lines } = await openExamPage(browser, front, room, storage, {
    beforeOpen: async (opened) => {
      await forward(opened, AGENT_ADDRESS, room.agent.url)
      await forward(opened, JUDGE_ADDRESS, room.judge.url)
    },
  })
  try {
    await page.locator('[data-testid="submit"]:not([disabled])').waitFor({ timeout: READY_MS })
    const deadline = Date.now() + READY_MS
    while (room.server.openSockets(student.username) === 0) {
      if (Date.now() > deadline) throw new Error('the exam WebSocket did not open')
      await new Promise((resolve) => setTimeout(resolve, 50))
    }
  } catch (error) {
    await context.close()
    throw new Error(`${student.username}: ${error.message}\nconsole:\n${lines.join('\n')}`, { cause: error })
  }
  return { page, context, lines }
}

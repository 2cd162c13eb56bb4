// A window the exam client opens beside the main one while a paper is in progress (the mail
// client, the browser settings…): the student signed in on the exam room's server, the paper in
// local storage and one of its questions as the main window's current question, so that what the
// window records reaches the room's judge against that question.

import { consoleOf, contextWithStorage, wrapped } from './browser.mjs'
import {
  addShimOptions,
  PAGE_WAIT_MS,
  serverCall,
  signedInStorage,
  signInStudent,
  startExamRoomSuite,
  waitWithConsole,
} from './examRoomSuite.mjs'

/**
 * Starts the suite and signs the student in with paper `paperId` open at the question of
 * `currentSubject`, in workspace `workspace` under `temporaryId`. `openWindow(route, …)` opens a
 * fresh window on "/<route>" labelled `route`; `stop()` ends the suite.
 */
export async function startPaperWindowRig({ paperId, currentSubject, temporaryId, workspace }) {
  const suite = await startExamRoomSuite()
  const { front, room, browser } = suite
  let tokens, info, paper
  try {
    tokens = await signInStudent(room)
    info = await serverCall(room, '/system/auth/get-permission-info', { token: tokens.accessToken })
    paper = await serverCall(room, `/exam/qu/getPaper?paperId=${paperId}`, { token: tokens.accessToken })
  } catch (error) {
    await suite.stop()
    throw error
  }
  const questionOf = (subject) => {
    const question = paper.examQuestionList.find((entry) => entry.subjectName === subject)
    if (!question) throw new Error(`paper ${paperId} has no question of ${subject}`)
    return question
  }
  const currentQuestion = questionOf(currentSubject)
  const storage = {
    ...signedInStorage(room, tokens),
    user: wrapped(info),
    roleRouters: wrapped(info.menus),
    selectedPaper: paperId,
    examQuestionList: JSON.stringify(paper.examQuestionList),
    temporaryId,
    currentQuestionId: currentQuestion.quId,
    currentQuestionQuNum: currentQuestion.quNum,
    currentFilePath: workspace,
  }

  return {
    room,
    studentId: String(info.user.id),
    paperId,
    currentQuestion,
    questionOf,
    /**
     * Opens "/<route>" and waits for `ready`. `overrides` replace seeded storage keys; `clock`
     * installs the browser's controllable clock before the page code.
     */
    async openWindow(route, { ready, viewport, overrides = {}, clock = false }) {
      const context = await contextWithStorage(browser, { ...storage, ...overrides })
      await addShimOptions(context, { settings: room.hostSettings })
      const page = await context.newPage()
      await page.setViewportSize(viewport)
      const lines = consoleOf(page)
      if (clock) await page.clock.install()
      await page.goto(`${front.url}/${route}?hostLabel=${route}`)
      await waitWithConsole(page.locator(ready).waitFor({ timeout: PAGE_WAIT_MS }), lines)
      return { context, page, lines }
    },
    stop: suite.stop,
  }
}

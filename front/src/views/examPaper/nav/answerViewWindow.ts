// The main window's switch between the full-screen exam page and the answer strip at the foot
// of the screen, used by the page itself, the start sequence ("trigger-action") and the
// automatic submission. Each window step is tried on its own and logged when it fails, so one
// refused call never leaves the window half switched.

import { getCurrentWindow, LogicalPosition, LogicalSize } from '@/host'
import { useExamStore } from '@/store/modules/exam'
import { WindowManager } from '@/utils/windowManager'

import type { WindowBox } from './stripGeometry'
import { answerStripBox, collapsedStripBox, currentScreen, MAIN_WINDOW_SIZE } from './stripGeometry'

const LOG_PREFIX = '[答题窗口]'

async function step(what: string, action: () => Promise<void>): Promise<void> {
  try {
    await action()
  } catch (error) {
    console.error(`${LOG_PREFIX} ${what}失败:`, error)
  }
}

/** Moves and sizes the current window to `box`. */
export async function placeWindow(box: WindowBox): Promise<void> {
  const window = getCurrentWindow()
  await step('设置窗口大小', () => window.setSize(new LogicalSize(box.width, box.height)))
  await step('设置窗口位置', () => window.setPosition(new LogicalPosition(box.x, box.y)))
}

/** The answer view: a 1020 × 320 strip at the foot of the screen that stays on top. */
export async function enterAnswerView(): Promise<void> {
  const exam = useExamStore()
  exam.setIsAnswerView(true)
  // The strip always opens expanded; a collapse from an earlier visit must not linger.
  exam.setIsMinView(false)
  await step('退出全屏', () => getCurrentWindow().setFullscreen(false))
  await placeWindow(answerStripBox(currentScreen()))
  await WindowManager.setAlwaysOnTop(true)
}

/** Back to the full-screen exam page (maximised too when `maximise` is set). */
export async function leaveAnswerView(options: { maximise?: boolean } = {}): Promise<void> {
  const exam = useExamStore()
  const window = getCurrentWindow()
  exam.setIsAnswerView(false)
  exam.setIsMinView(false)
  await step('设置窗口大小', () =>
    window.setSize(new LogicalSize(MAIN_WINDOW_SIZE.width, MAIN_WINDOW_SIZE.height)),
  )
  await step('进入全屏', () => window.setFullscreen(true))
  await WindowManager.setAlwaysOnTop(false)
  if (options.maximise === true) await step('最大化窗口', () => window.maximize())
}

/** Collapses the strip to its header bar, or expands it again; flips the store's `isMinView`. */
export async function toggleCollapsedStrip(): Promise<void> {
  const exam = useExamStore()
  const screen = currentScreen()
  await placeWindow(exam.isMinView ? answerStripBox(screen) : collapsedStripBox(screen))
  exam.setIsMinView(!exam.isMinView)
}

// Sizes and places of the main window in its three forms. Every value is in logical pixels, so
// the strip keeps its look on screens with a scale factor.

export interface ScreenSize {
  width: number
  height: number
}

export interface WindowBox {
  x: number
  y: number
  width: number
  height: number
}

/** The main window when it is not full screen. */
export const MAIN_WINDOW_SIZE = { width: 1280, height: 720 } as const

/** The answer strip: wide enough for a question, low enough to leave the application visible. */
export const ANSWER_STRIP_SIZE = { width: 1020, height: 320 } as const

/** Height of the strip's header and footer bars; the collapsed strip is just its header. */
export const STRIP_BAR_HEIGHT = 40

/** Gap kept between the strip and the screen's bottom edge (the task bar lives there). */
const BOTTOM_GAP = 50

/** The collapsed strip sits this far from the right edge, and its bottom this far up. */
const COLLAPSED_RIGHT_GAP = 10
const COLLAPSED_BOTTOM_GAP = 50

/** Centred at the foot of the screen. */
export function answerStripBox(screen: ScreenSize): WindowBox {
  return {
    x: screen.width / 2 - ANSWER_STRIP_SIZE.width / 2,
    y: screen.height - ANSWER_STRIP_SIZE.height - BOTTOM_GAP,
    width: ANSWER_STRIP_SIZE.width,
    height: ANSWER_STRIP_SIZE.height,
  }
}

/** Only the header bar, tucked into the bottom-right corner. */
export function collapsedStripBox(screen: ScreenSize): WindowBox {
  return {
    x: screen.width - ANSWER_STRIP_SIZE.width - COLLAPSED_RIGHT_GAP,
    y: screen.height - STRIP_BAR_HEIGHT - COLLAPSED_BOTTOM_GAP,
    width: ANSWER_STRIP_SIZE.width,
    height: STRIP_BAR_HEIGHT,
  }
}

/** The screen in logical pixels, as the page sees it. */
export function currentScreen(): ScreenSize {
  return { width: window.screen.width, height: window.screen.height }
}

// Time to switch questions, as the student causes it: a real key press (F2 / F1) or a click on a
// section button, from the input event's own time stamp until the frame that shows the new
// question has been laid out and painted (the task after the next animation frame).

const CURRENT_BUTTON = '.section-list__button.is-current'
const QUESTION_BUTTON = '[data-question-id]'

/**
 * In the page: waits for the next `eventType` input and answers its timings. The listener goes on
 * `window` after the page's own (bubbling phase), so by the time it runs the page has handled the
 * input and Vue has updated the DOM (its update runs in the microtask after the page's listener).
 */
function probeNextSwitch({ eventType, expectedId, currentSelector }) {
  return new Promise((resolve, reject) => {
    let firstListener = 0
    const onCapture = () => {
      firstListener = performance.now()
    }
    const onBubble = (event) => {
      window.removeEventListener(eventType, onCapture, true)
      window.removeEventListener(eventType, onBubble)
      const handled = performance.now()
      const shown = document.querySelector(currentSelector)?.getAttribute('data-question-id')
      if (shown !== expectedId) {
        reject(new Error(`after ${eventType} the page shows ${shown}, expected ${expectedId}`))
        return
      }
      void document.body.offsetHeight // style and layout of the new question, as the frame needs
      const laidOut = performance.now()
      requestAnimationFrame(() => {
        const frame = performance.now()
        const channel = new MessageChannel()
        channel.port1.onmessage = () =>
          resolve({ input: event.timeStamp, firstListener, handled, laidOut, frame, painted: performance.now() })
        channel.port2.postMessage(null)
      })
    }
    window.addEventListener(eventType, onCapture, true)
    window.addEventListener(eventType, onBubble)
  })
}

/** One switch's figures in milliseconds, from the input event's time stamp. */
function figuresOf(t) {
  return {
    switchMs: t.painted - t.input,
    inputDelayMs: t.firstListener - t.input,
    updateMs: t.handled - t.firstListener,
    layoutMs: t.laidOut - t.handled,
    frameWaitMs: t.painted - t.laidOut,
  }
}

/** The question ids in the order of the section list, and the current one. */
export async function questionOrder(page) {
  const ids = await page.$$eval(QUESTION_BUTTON, (buttons) => buttons.map((b) => b.getAttribute('data-question-id')))
  const current = await page.locator(CURRENT_BUTTON).getAttribute('data-question-id')
  return { ids, current }
}

async function timedSwitch(page, eventType, expectedId, act) {
  const probe = page.evaluate(probeNextSwitch, { eventType, expectedId, currentSelector: CURRENT_BUTTON })
  // The probe's listeners are in place once evaluate's script has run; a round trip makes sure.
  await page.evaluate(() => 0)
  await act()
  return figuresOf(await probe)
}

/**
 * Drives one page's switches. `choiceIds` are the choice questions in list order (they come
 * first), `operationIds` the operation questions; `random()` draws in [0, 1).
 */
export function switchDriver(page, { choiceIds, operationIds, startId, random }) {
  let index = choiceIds.indexOf(startId)
  if (index < 0) throw new Error(`the page starts on ${startId}, not on a choice question`)
  let direction = 1

  /** F2 forward through the choice questions, F1 back from the last one, and so on. */
  async function key() {
    if (index + direction < 0 || index + direction >= choiceIds.length) direction = -direction
    index += direction
    const keyName = direction > 0 ? 'F2' : 'F1'
    return timedSwitch(page, 'keydown', choiceIds[index], () => page.keyboard.press(keyName))
  }

  async function click(targetId) {
    const button = page.locator(`[data-question-id="${targetId}"]`)
    await button.scrollIntoViewIfNeeded()
    return timedSwitch(page, 'click', targetId, () => button.click())
  }

  /** A click on the section button of a random choice question other than the current one. */
  async function clickChoice() {
    let target = index
    while (target === index) target = Math.floor(random() * choiceIds.length)
    const figures = await click(choiceIds[target])
    index = target
    return figures
  }

  /** A click on an operation question's button, then back to the choice question by its button. */
  async function clickOperation() {
    const target = operationIds[Math.floor(random() * operationIds.length)]
    const figures = await click(target)
    await click(choiceIds[index])
    return figures
  }

  return { key, clickChoice, clickOperation }
}

// The exam WebSocket's pushes over a long exam, sent fast: one "InTheExam" push per exam second,
// each with the next clock text, and the page's JS heap after a full garbage collection.

const CLOCK = '[data-testid="clock"]'
const CHUNK = 25

/** Remaining seconds as the exam server writes them, "HH:MM:SS". */
export function clockText(seconds) {
  const pad = (n) => String(n).padStart(2, '0')
  return `${pad(Math.floor(seconds / 3600))}:${pad(Math.floor((seconds % 3600) / 60))}:${pad(seconds % 60)}`
}

/** Heap and DOM figures of a page after two full collections (objects freed by finalizers too). */
export async function heapAfterCollection(session) {
  await session.send('HeapProfiler.collectGarbage')
  await session.send('HeapProfiler.collectGarbage')
  const { metrics } = await session.send('Performance.getMetrics')
  const value = (name) => {
    const metric = metrics.find((entry) => entry.name === name)
    if (metric === undefined) throw new Error(`no metric ${name}`)
    return metric.value
  }
  return {
    jsHeapUsedBytes: value('JSHeapUsedSize'),
    jsHeapTotalBytes: value('JSHeapTotalSize'),
    domNodes: value('Nodes'),
    jsEventListeners: value('JSEventListeners'),
  }
}

export async function heapSession(page) {
  const session = await page.context().newCDPSession(page)
  await session.send('Performance.enable')
  await session.send('HeapProfiler.enable')
  return session
}

/**
 * Pushes exam seconds `from` (exclusive) to `to` (inclusive) of a `totalSeconds` exam to every
 * target ({ page, username }) side by side, `CHUNK` at a time, each chunk sent at once and then
 * awaited until each page's clock shows its last second.
 */
export async function pushSeconds(room, targets, { from, to, totalSeconds }) {
  for (let second = from; second < to; second += CHUNK) {
    const last = Math.min(second + CHUNK, to)
    for (let n = second + 1; n <= last; n++) {
      const content = { time: clockText(totalSeconds - n), network: '强', upload: 1, endStatus: 1 }
      for (const { username } of targets) {
        if (room.server.push(username, content) !== 1) throw new Error(`push ${n} did not reach ${username}`)
      }
    }
    const shown = clockText(totalSeconds - last)
    await Promise.all(
      targets.map(({ page }) =>
        page.waitForFunction(
          ([selector, text]) => document.querySelector(selector)?.textContent === text,
          [CLOCK, shown],
          { timeout: 30_000 },
        ),
      ),
    )
  }
}

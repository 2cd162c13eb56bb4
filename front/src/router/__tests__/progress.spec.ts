import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

const bar = vi.hoisted(() => ({ configure: vi.fn(), start: vi.fn(), done: vi.fn() }))
vi.mock('nprogress', () => ({ default: bar }))
vi.mock('nprogress/nprogress.css', () => ({}))

async function freshProgress() {
  vi.resetModules()
  return (await import('../progress')).progress
}

/** Lets the bar's chunk arrive. */
async function settle(): Promise<void> {
  for (let i = 0; i < 5; i++) await new Promise((resolve) => setTimeout(resolve, 0))
}

beforeEach(() => {
  vi.clearAllMocks()
})

afterEach(() => {
  vi.restoreAllMocks()
})

describe('navigation progress bar', () => {
  it.each([
    ['start', ['start'], true],
    ['start, done', ['start', 'done'], false],
    ['done', ['done'], false],
  ] as const)('before the bar has loaded, %s leaves it in the last call’s state', async (_, calls, shown) => {
    const progress = await freshProgress()
    for (const call of calls) progress[call]()
    expect(bar.start).not.toHaveBeenCalled()
    await settle()
    expect(bar.configure).toHaveBeenCalledWith({ showSpinner: false })
    expect(bar.start).toHaveBeenCalledTimes(shown ? 1 : 0)
    expect(bar.done).not.toHaveBeenCalled()
  })

  it('passes calls straight through once loaded', async () => {
    const progress = await freshProgress()
    progress.done()
    await settle()
    progress.start()
    progress.done()
    expect(bar.start).toHaveBeenCalledTimes(1)
    expect(bar.done).toHaveBeenCalledTimes(1)
  })
})

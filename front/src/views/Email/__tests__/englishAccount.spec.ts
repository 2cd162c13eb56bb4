import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { CHECK_DURATION_MS, createAvailabilityCheck } from '../englishAccount'

beforeEach(() => {
  vi.useFakeTimers()
})
afterEach(() => {
  vi.useRealTimers()
})

function checker() {
  const verdicts: Array<[string, string]> = []
  const check = createAvailabilityCheck((state, name) => verdicts.push([name, state]))
  return { check, verdicts }
}

describe('the English account check', () => {
  it.each([
    ['', 'idle'],
    ['ab', 'malformed'],
    ['abcdefghijklmnopq', 'malformed'],
    ['li_hua', 'malformed'],
    ['李华abc', 'malformed'],
    ['lihua', 'checking'],
  ])('"%s" is %s at once', (name, state) => {
    expect(checker().check.input(name)).toBe(state)
  })

  it.each([
    ['Admin', 'taken'],
    ['ROOT', 'taken'],
    ['system', 'taken'],
    ['lihua2024', 'available'],
  ])('"%s" is %s after the check', (name, verdict) => {
    const { check, verdicts } = checker()
    check.input(name)
    vi.advanceTimersByTime(CHECK_DURATION_MS - 1)
    expect(verdicts).toEqual([])
    vi.advanceTimersByTime(1)
    expect(verdicts).toEqual([[name, verdict]])
  })

  it('drops the pending check of a name the student has since changed', () => {
    const { check, verdicts } = checker()
    check.input('lihua')
    vi.advanceTimersByTime(CHECK_DURATION_MS / 2)
    check.input('admin')
    vi.advanceTimersByTime(CHECK_DURATION_MS / 2)
    expect(verdicts).toEqual([])
    vi.advanceTimersByTime(CHECK_DURATION_MS)
    expect(verdicts).toEqual([['admin', 'taken']])
  })

  it('gives no verdict once the name was cleared, made malformed or the check cancelled', () => {
    for (const next of ['', 'a', null]) {
      const { check, verdicts } = checker()
      check.input('lihua')
      if (next === null) check.cancel()
      else check.input(next)
      vi.advanceTimersByTime(CHECK_DURATION_MS * 2)
      expect(verdicts).toEqual([])
    }
  })
})

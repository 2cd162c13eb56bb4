import { describe, expect, it, vi } from 'vitest'

import { AWARD_MESSAGE, awardMissing, awardValidators } from '../awardRule'
import type { AwardValues } from '../awardRule'

describe('awardMissing', () => {
  it.each([
    [{ point: 0, experience: 0 }, true],
    [{ point: undefined, experience: null }, true],
    [{ point: 0, experience: undefined }, true],
    [{ point: 5, experience: 0 }, false],
    [{ point: 0, experience: 3 }, false],
    [{ point: 5, experience: 3 }, false],
  ])('%o → %s', (values, missing) => {
    expect(awardMissing(values as AwardValues)).toBe(missing)
  })
})

/** Runs a validator and returns the message it reported, or '' when it passed. */
function run(validator: (rule: unknown, value: unknown, cb: (e?: Error) => void) => void): string {
  let result = 'not called'
  validator({}, undefined, (error) => {
    result = error ? error.message : ''
  })
  return result
}

describe('awardValidators', () => {
  it('refuses both fields while neither gives anything, and re-checks nothing', () => {
    const revalidate = vi.fn()
    const award = awardValidators(() => ({ point: 0, experience: 0 }), revalidate)
    expect(run(award.point)).toBe(AWARD_MESSAGE)
    expect(run(award.experience)).toBe(AWARD_MESSAGE)
    expect(revalidate).not.toHaveBeenCalled()
  })

  it('a passing field re-checks the other once, and that re-check does not come back', async () => {
    const values = { point: 5, experience: 0 }
    const calls: string[] = []
    let pending: Promise<void> = Promise.resolve()
    const award = awardValidators(
      () => values,
      (field) => {
        calls.push(field)
        // The form re-runs the other field's validator, as validateField does.
        pending = Promise.resolve().then(() => {
          expect(run(field === 'point' ? award.point : award.experience)).toBe('')
        })
        return pending
      },
    )
    expect(run(award.point)).toBe('')
    await pending
    await Promise.resolve()
    expect(calls).toEqual(['experience'])
    // A later, separate check of one field re-checks the other again (once).
    expect(run(award.experience)).toBe('')
    await pending
    expect(calls).toEqual(['experience', 'point'])
  })
})

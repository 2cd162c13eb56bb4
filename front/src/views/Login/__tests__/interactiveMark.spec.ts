import { afterEach, describe, expect, it } from 'vitest'

import { markSignInInteractive, SIGN_IN_INTERACTIVE_MARK } from '../interactiveMark'

const marks = () => performance.getEntriesByName(SIGN_IN_INTERACTIVE_MARK, 'mark')

afterEach(() => performance.clearMarks(SIGN_IN_INTERACTIVE_MARK))

describe('the sign-in page interactivity mark', () => {
  it('is set on the first mount and kept at that time by later mounts', () => {
    expect(marks()).toHaveLength(0)
    markSignInInteractive()
    const [first] = marks()
    markSignInInteractive()
    expect(marks()).toEqual([first])
  })
})

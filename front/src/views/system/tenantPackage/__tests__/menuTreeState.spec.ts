import { describe, expect, it } from 'vitest'

import type { CheckNode } from '../menuTreeState'
import { markPartialParents } from '../menuTreeState'

function node(checked: boolean, children: CheckNode[] = []): CheckNode {
  return { checked, indeterminate: false, childNodes: children }
}

describe('markPartialParents', () => {
  it.each([
    // stored parent 10 with 11, 12 of 11–13 → 10 half-checked
    ['partly stored children', node(true, [node(true), node(true), node(false)]), { checked: false, indeterminate: true }],
    ['every child stored', node(true, [node(true), node(true)]), { checked: true, indeterminate: false }],
    ['a parent that is not stored', node(false, [node(true), node(false)]), { checked: false, indeterminate: false }],
    ['a leaf', node(true), { checked: true, indeterminate: false }],
  ])('%s', (_name, root, expected) => {
    markPartialParents([root])
    expect({ checked: root.checked, indeterminate: root.indeterminate }).toEqual(expected)
  })

  it('works bottom-up: a half-checked child makes its stored parent half-checked', () => {
    const child = node(true, [node(true), node(false)])
    const root = node(true, [child, node(true)])
    markPartialParents([root])
    expect([child.indeterminate, root.indeterminate, root.checked]).toEqual([true, true, false])
  })
})

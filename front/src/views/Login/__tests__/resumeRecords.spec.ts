import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { normaliseChoices, normaliseMarks, parseResumeStatus } from '../resumeRecords'

beforeEach(() => {
  vi.spyOn(console, 'warn').mockImplementation(() => undefined)
})
afterEach(() => vi.restoreAllMocks())

describe('the unfinished-exam status', () => {
  it.each([
    ['101_T101_P201', { taskId: 'T101', paperId: 'P201' }],
    ['x_12_34', { taskId: '12', paperId: '34' }],
  ])('%j names a task and a paper', (status, expected) => {
    expect(parseResumeStatus(status)).toEqual(expected)
  })

  it.each([
    ['"0"', '0'],
    ['empty text', ''],
    ['two parts', '101_T101'],
    ['four parts', '101_T101_P201_x'],
    ['an empty task', '101__P201'],
    ['an empty paper', '101_T101_'],
    ['a blank part', '101_ _P201'],
    ['no separator', 'T101P201'],
    ['a number', 0],
    ['null', null],
    ['a record', { taskId: 'T101' }],
  ])('%s is no unfinished exam', (_what, status) => {
    expect(parseResumeStatus(status)).toBeNull()
  })
})

describe('the restored marks', () => {
  it.each([
    ['a list of ids', ['q1', 'q7'], { q1: 'q1', q7: 'q7' }],
    ['a list with numeric ids', [3, 'q2'], { 3: '3', q2: 'q2' }],
    ['an empty list', [], {}],
    ['a map', { q1: 'q1', q2: 'q2' }, { q1: 'q1', q2: 'q2' }],
    ['a map with numeric values', { 5: 5 }, { 5: '5' }],
    ['nothing', null, {}],
    ['nothing at all', undefined, {}],
    ['a text', 'q1', {}],
  ])('%s becomes %j', (_what, reply, expected) => {
    expect(normaliseMarks(reply)).toEqual(expected)
  })

  it('leaves out entries that are not ids', () => {
    expect(normaliseMarks(['q1', null, '', { id: 'q2' }])).toEqual({ q1: 'q1' })
    expect(normaliseMarks({ q1: 'q1', q2: null })).toEqual({ q1: 'q1' })
  })
})

describe('the restored choices', () => {
  it.each([
    [{ q1: 'a1', q2: 'b2' }, { q1: 'a1', q2: 'b2' }],
    [null, {}],
    [undefined, {}],
    [['a1'], {}],
  ])('%j becomes %j', (reply, expected) => {
    expect(normaliseChoices(reply)).toEqual(expected)
  })
})

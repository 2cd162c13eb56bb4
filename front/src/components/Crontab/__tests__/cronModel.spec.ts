// @vitest-environment node
// Pure functions; the exam server's own cron check runs beside them in Node.
import { beforeAll, describe, expect, it } from 'vitest'

import { buildCron, cronFieldText, initialCronState, parseCron, setCronType } from '../cronModel'
import type { CronFieldName, CronType } from '../cronModel'

const NOW = new Date(2026, 11, 17, 9, 30, 0)

// The scheduler's own check of expressions, as the exam server runs it.
const ROOM_CRON = new URL('../../../../../examroom/src/console/areas/infraOps/cron.ts', import.meta.url).pathname
let checkCron: (expression: unknown) => string | undefined
beforeAll(async () => {
  ;({ checkCron } = (await import(/* @vite-ignore */ ROOM_CRON)) as { checkCron: typeof checkCron })
})

describe('reading an expression and writing it back', () => {
  it.each([
    ['0 0/5 * * * ?', '0 0/5 * * * ?'],
    ['0 0 0 ? * 2#3', '0 0 0 ? * 2#3'],
    ['0 0 0 * * 6L 2030/2', '0 0 0 ? * 6L 2030/2'],
    ['0 * * * * ?', '0 * * * * ?'],
    ['0 0 0 L * ?', '0 0 0 L * ?'],
    ['0 0 0 ? * 1', '0 0 0 ? * 1'],
    ['0,15,30 10-20 8 1,15 1-6 ? 2027', '0,15,30 10-20 8 1,15 1-6 ? 2027'],
    ['0 0 12 ? * 2-6 2026-2028', '0 0 12 ? * 2-6 2026-2028'],
    ['0 0 12', '* * * * * ?'],
    ['', '* * * * * ?'],
  ])('%j → %j', (input, output) => {
    const built = buildCron(parseCron(input, NOW).state)
    expect(built).toBe(output)
    expect(checkCron(built)).toBeUndefined()
  })

  it.each([
    ['0 0 12', true],
    ['0 0 12 * *', true],
    ['0 0 12 * * ?', false],
  ])('%j is replaced by the default: %s', (input, replaced) => {
    expect(parseCron(input, NOW).replaced).toBe(replaced)
  })
})

describe('the fields read from an expression', () => {
  it('0 0/5 * * * ?: minutes an interval from 0 every 5, the week unspecified', () => {
    const { state } = parseCron('0 0/5 * * * ?', NOW)
    expect(state.minute).toMatchObject({ type: '2', loop: { start: 0, end: 5 } })
    expect(state.week.type).toBe('5')
  })

  it('0 0 0 ? * 2#3: weekday "2" of the third week', () => {
    const { state } = parseCron('0 0 0 ? * 2#3', NOW)
    expect(state.week).toMatchObject({ type: '2', loop: { start: 3, end: '2' } })
    expect(cronFieldText(state, 'week')).toBe('2#3')
  })

  it('0 0 0 * * 6L 2030/2: last Friday, the day unspecified, every second year from 2030', () => {
    const { state } = parseCron('0 0 0 * * 6L 2030/2', NOW)
    expect(state.week).toMatchObject({ type: '4', last: '6' })
    expect(state.day.type).toBe('5')
    expect(state.year).toMatchObject({ type: '2', loop: { start: 2030, end: 2 } })
  })

  it('a seconds part "0" is the one listed value "0"', () => {
    const { state } = parseCron('0 * * * * ?', NOW)
    expect(state.second).toMatchObject({ type: '3', appoint: ['0'] })
    expect(cronFieldText(state, 'second')).toBe('0')
  })
})

describe('the state before an expression is read', () => {
  it('writes the default expression and gives the years of the clock', () => {
    const state = initialCronState(NOW)
    expect(buildCron(state)).toBe('* * * * * ?')
    expect(state.year.range).toEqual({ start: 2026, end: 2027 })
    expect(state.year.loop).toEqual({ start: 2026, end: 1 })
  })

  it('the week interval names the first week, never "#0"', () => {
    const state = initialCronState(NOW)
    setCronType(state, 'week', '2')
    expect(cronFieldText(state, 'week')).toBe('2#1')
    expect(checkCron(buildCron(state))).toBeUndefined()
  })

  it.each([['2#0', '2#1'], ['2#9', '2#4'], ['3#4', '3#4']])('a week number out of 1–4 is read within it: %s → %s', (part, text) => {
    expect(cronFieldText(parseCron(`0 0 0 ? * ${part}`, NOW).state, 'week')).toBe(text)
  })
})

describe('each type of each field', () => {
  // [field, type, text]: from the initial state.
  const CASES: Array<[CronFieldName, CronType, string]> = [
    ['second', '0', '*'], ['second', '1', '1-2'], ['second', '2', '0/1'], ['second', '3', '*'],
    ['hour', '1', '1-2'], ['month', '2', '1/1'],
    ['day', '2', '1/1'], ['day', '4', 'L'], ['day', '5', '?'],
    ['week', '0', '*'], ['week', '1', '2-3'], ['week', '3', '*'], ['week', '4', '2L'], ['week', '5', '?'],
    ['year', '-1', ''], ['year', '0', '*'], ['year', '1', '2026-2027'], ['year', '2', '2026/1'], ['year', '3', ''],
  ]
  it.each(CASES)('%s of type %s writes %j', (name, type, text) => {
    const state = initialCronState(NOW)
    setCronType(state, name, type)
    expect(cronFieldText(state, name)).toBe(text)
  })

  it.each([
    ['week', '1', 'day', '5'],
    ['day', '1', 'week', '5'],
    ['day', '5', 'week', '5'],
  ] as Array<[CronFieldName, CronType, CronFieldName, CronType]>)('setting %s to %s leaves %s of type %s', (name, type, other, otherType) => {
    const state = initialCronState(NOW)
    setCronType(state, name, type)
    expect(state[other].type).toBe(otherType)
  })
})

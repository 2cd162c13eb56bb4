import type { LabelledOption } from '../../recordChanges'

export const NEVER = 'never'
export type TimeoutValue = number | typeof NEVER

const MINUTE_STEPS = [1, 2, 3, 5, 10, 15, 20, 25, 30, 45]
const HOUR_STEPS = [1, 2, 3, 4, 5]

/** The choices of both power selects: never, then minutes, then whole hours (held as minutes). */
export const TIMEOUT_OPTIONS: readonly LabelledOption<TimeoutValue>[] = [
  { value: NEVER, label: '从不' },
  ...MINUTE_STEPS.map((minutes) => ({ value: minutes, label: `${minutes}分钟` })),
  ...HOUR_STEPS.map((hours) => ({ value: hours * 60, label: `${hours}小时` })),
]

/** Recorded always in minutes, so "1小时" and "60分钟" mean the same to the judging. */
export function timeoutRecordText(value: TimeoutValue): string {
  return value === NEVER ? '从不' : `${value}分钟`
}

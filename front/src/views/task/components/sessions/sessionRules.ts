// Batch numbers of new sessions and the checks of the session dialog.

import type { FormItemRule } from 'element-plus'

const pad = (value: number, width = 2) => String(value).padStart(width, '0')

/**
 * A new session's batch: the local date and time as yyyyMMddHHmmss, then five digits drawn
 * uniformly from 00000 to 99999. The clock and the draw are given so that tests can fix them.
 */
export function newBatch(now: Date = new Date(), random: () => number = Math.random): string {
  const stamp =
    `${now.getFullYear()}${pad(now.getMonth() + 1)}${pad(now.getDate())}` +
    `${pad(now.getHours())}${pad(now.getMinutes())}${pad(now.getSeconds())}`
  const draw = Math.min(99999, Math.floor(random() * 100000))
  return stamp + pad(draw, 5)
}

/** Minutes are whole and not negative (sent as text). */
export const WHOLE_MINUTES = /^\d+$/

/** A "YYYY-MM-DD HH:mm:ss" text as a comparable number (local time), or NaN. */
function moment(text: unknown): number {
  const match = /^(\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2}):(\d{2})$/.exec(String(text ?? ''))
  if (!match) return Number.NaN
  const [, y, mo, d, h, mi, s] = match.map(Number) as number[]
  return new Date(y!, mo! - 1, d!, h!, mi!, s!).getTime()
}

/** Whether the end lies after the start. */
export function endsAfterStart(startTime: unknown, endTime: unknown): boolean {
  return moment(endTime) > moment(startTime)
}

export function minutesRule(message: string): FormItemRule[] {
  return [
    { required: true, message, trigger: 'blur' },
    {
      validator: (_rule, value, callback) =>
        WHOLE_MINUTES.test(String(value ?? '').trim()) ? callback() : callback(new Error('请输入不小于 0 的整数分钟')),
      trigger: 'blur',
    },
  ]
}

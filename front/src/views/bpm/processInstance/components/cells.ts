// Cell texts shared by the instance and task lists.
import { formatDate, formatPast2 } from '@/utils/formatTime'

/** "耗时": the elapsed-time text when there is a duration, else "-". */
export function durationText(ms: number | null | undefined): string {
  return ms !== undefined && ms !== null && ms > 0 ? formatPast2(ms) : '-'
}

/** A time cell, empty without a time. */
export function timeText(time: number | string | null | undefined): string {
  return time === undefined || time === null || time === '' ? '' : formatDate(time)
}

import dayjs from 'dayjs'
import relativeTime from 'dayjs/plugin/relativeTime'

import type { KeFuMessageRespVO } from '@/api/mall/promotion/kefu'

import { KeFuMessageContentTypeEnum } from './constants'

dayjs.extend(relativeTime)

/** The date library's relative-time text in English ("a few seconds ago", "5 minutes ago"). */
export function relativeText(time: number, now: number): string {
  return dayjs(time).locale('en').from(now)
}

/**
 * Whether a time line goes above the message at `index` of the sorted list: never for a system
 * message or the last one; else when the next message's relative time reads differently.
 */
export function showTimeLine(list: readonly KeFuMessageRespVO[], index: number, now: number): boolean {
  const message = list[index]
  const next = list[index + 1]
  if (!message || !next || message.contentType === KeFuMessageContentTypeEnum.SYSTEM) return false
  return relativeText(next.createTime, now) !== relativeText(message.createTime, now)
}

import { formatPast } from '@/utils/formatTime'

/** Shown until the first calculation after loading. */
export const TIME_PENDING = '计算中'

/** How long ago a conversation's last message came; its date once that is beyond a few days. */
export function lastMessageTimeText(lastMessageTime: number, now: number): string {
  return formatPast(lastMessageTime, 'YYYY-MM-DD', now)
}

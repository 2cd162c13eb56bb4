// The checks of the points and balance dialogs, in the order the dialogs apply them. Balances are
// computed in fen so that 2.50 + 1.10 is 3.60, not 3.6000000000000005.

import { fenToYuan, yuanToFen } from '@/utils'

/** 1 增加, −1 减少. */
export type Direction = 1 | -1

export const DIRECTIONS: Array<{ label: string; value: Direction }> = [
  { label: '增加', value: 1 },
  { label: '减少', value: -1 },
]

/** A change the dialog refuses (`error`), or the signed change to send. */
export type Checked = { error: string } | { change: number }

/** Points after the change. */
export function pointAfter(current: number | undefined, change: number | undefined, direction: Direction): number {
  return (current ?? 0) + (change ?? 0) * direction
}

export function checkPointChange(current: number | undefined, change: number | undefined, direction: Direction): Checked {
  if (change === undefined || change === null || change < 1) return { error: '变动积分不能小于 1' }
  if (pointAfter(current, change, direction) < 0) return { error: '变动后的积分不能小于 0' }
  return { change: change * direction }
}

/** Balance after the change, in yuan (the current balance in yuan, the change typed in yuan). */
export function balanceAfter(currentYuan: number | undefined, changeYuan: number | undefined, direction: Direction): number {
  return Number(fenToYuan(yuanToFen(currentYuan ?? 0) + yuanToFen(changeYuan ?? 0) * direction))
}

/** The check of a balance change; the change to send is in fen, signed. */
export function checkBalanceChange(currentYuan: number | undefined, changeYuan: number | undefined, direction: Direction): Checked {
  if (changeYuan === undefined || changeYuan === null || yuanToFen(changeYuan) <= 0) return { error: '变动余额不能为零' }
  if (balanceAfter(currentYuan, changeYuan, direction) < 0) return { error: '变动后的余额不能小于 0' }
  return { change: yuanToFen(changeYuan) * direction }
}

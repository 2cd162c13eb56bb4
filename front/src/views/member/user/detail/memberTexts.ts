// What the member cards show for absent values.

import { formatDate } from '@/utils/formatTime'
import { fenToYuan } from '@/utils'

import type { WalletVO } from '@/api/pay/wallet/balance'

export const EMPTY_TEXT = '空'

/** A date of the member, or "空" without one. */
export function dateOrEmpty(value: number | string | null | undefined, format?: string): string {
  return value === undefined || value === null || value === '' ? EMPTY_TEXT : formatDate(value, format)
}

/** A member without a wallet is shown with one that holds nothing. */
export function walletOrZero(wallet: Partial<WalletVO> | null | undefined): Pick<WalletVO, 'balance' | 'totalExpense' | 'totalRecharge'> {
  return { balance: wallet?.balance ?? 0, totalExpense: wallet?.totalExpense ?? 0, totalRecharge: wallet?.totalRecharge ?? 0 }
}

export const yuanText = (fen: number | undefined): string => fenToYuan(fen ?? 0)

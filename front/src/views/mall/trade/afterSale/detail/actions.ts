import { agree, receive, refund, refuse } from '@/api/mall/trade/afterSale'

/** After-sale states with actions (trade_after_sale_status). */
export const AfterSaleStatus = { APPLY: 10, SELLER_WAIT_RECEIVE: 30, WAIT_REFUND: 40 } as const

export type AfterSaleAction = 'agree' | 'receive' | 'refuse' | 'refund'

const ACTIONS: Record<AfterSaleAction, { question: string; call: (id: number) => Promise<boolean> }> = {
  agree: { question: '是否同意售后？', call: agree },
  receive: { question: '是否确认收货？', call: receive },
  refuse: { question: '是否拒绝收货？', call: refuse },
  refund: { question: '是否确认退款？', call: refund },
}

/** The confirm question and the endpoint of one action. */
export function confirmedAction(action: AfterSaleAction): { question: string; call: (id: number) => Promise<boolean> } {
  return ACTIONS[action]
}

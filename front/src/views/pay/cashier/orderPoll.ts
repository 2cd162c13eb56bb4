// The cashier's watch over its order: at most one poll, every 2 seconds, until the order is paid
// or closed or the poll is stopped. A failed or unanswered read is never taken for a result: the
// next tick asks again, and no tick starts while a read is still out.

import { getOrder } from '@/api/pay/order'
import type { OrderVO } from '@/api/pay/order'
import { PayOrderState } from '@/utils/constants'

export const POLL_INTERVAL_MS = 2000

export interface OrderPoll {
  start(): void
  stop(): void
  readonly running: boolean
}

export function createOrderPoll(
  orderId: () => number,
  onFinal: (status: typeof PayOrderState.SUCCESS.status | typeof PayOrderState.CLOSED.status) => void,
  read: (id: number) => Promise<OrderVO | null> = (id) => getOrder(id),
): OrderPoll {
  let timer: ReturnType<typeof setInterval> | undefined
  let reading = false
  // A stop while a read is out must win over its answer.
  let generation = 0

  async function tick(current: number): Promise<void> {
    if (reading) return
    reading = true
    try {
      const order = await read(orderId())
      if (current !== generation || timer === undefined) return
      if (order?.status === PayOrderState.SUCCESS.status || order?.status === PayOrderState.CLOSED.status) {
        stop()
        onFinal(order.status)
      }
    } catch (error) {
      console.warn('[收银台] 查询支付状态失败，稍后重试:', error instanceof Error ? error.message : error)
    } finally {
      reading = false
    }
  }

  function start(): void {
    if (timer !== undefined) return
    const current = generation
    timer = setInterval(() => void tick(current), POLL_INTERVAL_MS)
  }

  function stop(): void {
    if (timer !== undefined) clearInterval(timer)
    timer = undefined
    generation += 1
  }

  return {
    start,
    stop,
    get running() {
      return timer !== undefined
    },
  }
}

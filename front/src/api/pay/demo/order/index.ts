import { request } from '@/config/axios'
import { crudApi } from '@/api/crud'

export interface DemoOrderVO {
  id: number
  userId: number
  spuId: number
  spuName: string
  price: number
  refundPrice?: number
  payOrderId?: number
  payStatus: boolean
  payTime?: number
  payRefundId?: number
  refundTime?: number
  createTime?: number
}

export const DemoOrderApi = crudApi<DemoOrderVO>('/pay/demo-order')

export function createDemoOrder(data: { spuId: number }): Promise<number> {
  return request.post<number>({ url: '/pay/demo-order/create', data })
}

export function refundDemoOrder(id: number): Promise<boolean> {
  return request.put<boolean>({ url: `/pay/demo-order/refund?id=${id}` })
}

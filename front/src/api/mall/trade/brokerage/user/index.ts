import { crudApi } from '@/api/crud'
import type { PageResult } from '@/api/crud'
import { request } from '@/config/axios'

/** A member as a promoter: amounts in fen. */
export interface BrokerageUserVO {
  id: number
  avatar: string
  nickname: string
  brokerageEnabled: boolean
  brokerageTime?: number
  bindUserId?: number | null
  bindUserTime?: number | null
  brokerageUserCount: number
  brokerageOrderCount: number
  brokerageOrderPrice: number
  withdrawPrice: number
  withdrawCount: number
  price: number
  frozenPrice: number
  createTime?: number
}

export const BrokerageUserApi = crudApi<BrokerageUserVO>('/trade/brokerage-user')

export const getBrokerageUserPage = (params: object) =>
  request.get<PageResult<BrokerageUserVO>>({ url: '/trade/brokerage-user/page', params })

export const getBrokerageUser = (id: number) =>
  request.get<BrokerageUserVO | null>({ url: '/trade/brokerage-user/get', params: { id } })

export const createBrokerageUser = (data: { userId: number; bindUserId?: number }) =>
  request.post<number>({ url: '/trade/brokerage-user/create', data })

export const updateBindUser = (data: { id: number; bindUserId: number }) =>
  request.put<boolean>({ url: '/trade/brokerage-user/update-bind-user', data })

export const clearBindUser = (data: { id: number }) =>
  request.put<boolean>({ url: '/trade/brokerage-user/clear-bind-user', data })

export const updateBrokerageEnabled = (data: { id: number; enabled: boolean }) =>
  request.put<boolean>({ url: '/trade/brokerage-user/update-brokerage-enable', data })

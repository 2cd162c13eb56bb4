// Clues: sales leads that their owner follows up and converts into customers.

import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

export interface ClueVO {
  id?: number
  name: string
  source?: number
  mobile?: string
  telephone?: string
  email?: string
  wechat?: string
  qq?: string
  industryId?: number
  level?: number
  areaId?: number
  areaName?: string
  detailAddress?: string
  contactNextTime?: number
  remark?: string
  ownerUserId?: number
  ownerUserName?: string
  ownerUserDeptName?: string
  transformStatus?: boolean
  contactLastTime?: number
  contactLastContent?: string
  creatorName?: string
  createTime?: number
  updateTime?: number
}

export const ClueApi = crudApi<ClueVO>('/crm/clue')

/** Converts the clue into a customer. */
export const transformClue = (id: number) => request.put<boolean>({ url: '/crm/clue/transform', params: { id } })

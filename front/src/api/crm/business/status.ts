// Stage groups of opportunities: the stages an opportunity passes through, then the end stages.

import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

/** One stage: its name and win rate in per cent. */
export interface BusinessStageVO {
  id?: number
  name: string
  percent?: number
  /** The three fixed end stages carry their end status. */
  endStatus?: number
  key?: string
}

export interface BusinessStatusTypeVO {
  id?: number
  name: string
  deptIds?: number[]
  deptNames?: string[]
  statuses?: BusinessStageVO[]
  creatorName?: string
  createTime?: number
}

export const BusinessStatusApi = crudApi<BusinessStatusTypeVO>('/crm/business-status')

export const getBusinessStatusTypeSimpleList = () => request.get<Array<{ id: number; name: string }>>({ url: '/crm/business-status/type-simple-list' })

export const getBusinessStatusSimpleList = (typeId: number) =>
  request.get<Array<{ id: number; name: string; percent: number }>>({ url: '/crm/business-status/status-simple-list', params: { typeId } })

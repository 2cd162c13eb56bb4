// The team of a CRM record: its owner and members with read or write rights.

import { request } from '@/config/axios'

/** Kinds of CRM records, as the team, transfer and log calls name them. */
export enum BizTypeEnum {
  CRM_CLUE = 1,
  CRM_CUSTOMER = 2,
  CRM_CONTACT = 3,
  CRM_BUSINESS = 4,
  CRM_CONTRACT = 5,
  CRM_PRODUCT = 6,
  CRM_RECEIVABLE = 7,
  CRM_RECEIVABLE_PLAN = 8,
}

/** A member's rights on the record. */
export enum PermissionLevelEnum {
  OWNER = 1,
  READ = 2,
  WRITE = 3,
}

export interface PermissionVO {
  id?: number
  bizType: number
  bizId: number
  userId?: number
  nickname?: string
  deptName?: string
  postNames?: string[]
  level?: number
  createTime?: number
}

export const getPermissionList = (params: { bizType: number; bizId: number }) =>
  request.get<PermissionVO[]>({ url: '/crm/permission/list', params })

/** Removes the members of the given entry ids in one request. */
export const deletePermissionBatch = (ids: number[]) =>
  request.delete<boolean>({ url: '/crm/permission/delete', params: { ids: ids.join(',') } })

/** The signed-in user leaves the team through their own entry. */
export const deleteSelfPermission = (id: number) => request.delete<boolean>({ url: '/crm/permission/delete-self', params: { id } })

/** A new member: the user, the level and, for customers, the related kinds to add them to as well. */
export interface PermissionCreateVO {
  bizType: number
  bizId: number
  userId?: number
  level?: number
  toBizTypes?: number[]
}

/** A new level for one member (`ids` holds that member's entry id). */
export interface PermissionUpdateVO {
  bizType: number
  bizId: number
  ids: number[]
  level?: number
}

export const createPermission = (data: PermissionCreateVO) => request.post<boolean>({ url: '/crm/permission/create', data })
export const updatePermission = (data: PermissionUpdateVO) => request.put<boolean>({ url: '/crm/permission/update', data })

/** Hands a record to a new owner through its kind's transfer endpoint. */
export const transferRecord = (url: string, data: object) => request.put<boolean>({ url, data })

// Schools (tenants): the list and form, the course authorisation rows and the connection check.

import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

export interface TenantVO {
  id?: number
  name: string
  packageId?: number
  contactName: string
  contactMobile: string
  accountCount?: number
  expireTime?: number
  website: string
  status: number
  createTime?: number
  /** Only when creating: the school's first administrator. */
  username?: string
  password?: string
  tenantSpecialtyPointsVOList?: CourseRowVO[]
}

/** A tenant row of the list page, with the result of its last connection check. */
export type TenantRow = TenantVO & { websiteStatus?: string }

/** One course authorisation: a node of the specialty tree and the quantity granted. */
export interface CourseRowVO {
  id?: number
  specialtyId?: number
  tenantId?: number
  points?: string | number
}

/** A node of the exam server's specialty tree (specialty, course, question type). */
export interface SpecialtyNode {
  id: number
  parentId: number
  name: string
}

export const TenantApi = crudApi<TenantRow, TenantVO>('/system/tenant')

export function getTenantCourses(tenantId: number): Promise<CourseRowVO[]> {
  return request.get<CourseRowVO[]>({ url: '/system/tenant/get-id-by-specialty', params: { id: tenantId } })
}

export function getSpecialtyNodes(): Promise<SpecialtyNode[]> {
  return request.get<SpecialtyNode[]>({ url: '/exam/specialty/part' })
}

/**
 * The connection check of a bound address: "强", "弱" or another text. The address travels as
 * one encoded path segment, so that "/", "?", "#" or "../" in it cannot reach another endpoint.
 */
export function getWebsiteStatus(website: string): Promise<string> {
  return request.get<string>({ url: `/exam/authorize/get-ip-status/${encodeURIComponent(website)}` })
}

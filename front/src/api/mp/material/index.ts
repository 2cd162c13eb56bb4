import type { PageResult } from '@/api/crud'
import type { Id } from '@/api/crud'
import { request } from '@/config/axios'

/** A material of the account's library. */
export interface MaterialVO {
  id: number
  mediaId: string
  name: string
  url: string
  title?: string
  introduction?: string
  createTime?: string | number
}

export const getMaterialPage = (params: object) => request.get<PageResult<MaterialVO>>({ url: '/mp/material/page', params })
export const deletePermanentMaterial = (id: Id) => request.delete<boolean>({ url: '/mp/material/delete-permanent', params: { id } })

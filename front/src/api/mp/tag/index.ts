import { crudApi } from '@/api/crud'
import type { Id } from '@/api/crud'
import { request } from '@/config/axios'

/** A follower tag; `tagId` is WeChat's id, unique only within its account. */
export interface TagVO {
  id?: number
  accountId: number
  tagId?: number
  name: string
  count?: number
  createTime?: string
}

export const TagApi = crudApi<TagVO>('/mp/tag', { simpleList: 'list-all-simple' })

/** Every tag of every account: callers keep those of their account. */
export const getSimpleTagList = () => request.get<TagVO[]>({ url: '/mp/tag/list-all-simple' })
export const syncTag = (accountId: Id) => request.post<boolean>({ url: '/mp/tag/sync', params: { accountId } })

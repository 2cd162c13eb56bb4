import { crudApi } from '@/api/crud'

/** A tag that classifies members. */
export interface MemberTagVO {
  id?: number
  name: string
  createTime?: number
}

export const MemberTagApi = crudApi<MemberTagVO>('/member/tag', { simpleList: 'list-all-simple' })

export const getSimpleTagList = () => MemberTagApi.simpleList()

import { crudApi } from '@/api/crud'

/** A group members are sorted into. */
export interface MemberGroupVO {
  id?: number
  name: string
  remark: string
  /** `COMMON_STATUS`. */
  status: number
  createTime?: number
}

export const MemberGroupApi = crudApi<MemberGroupVO>('/member/group', { simpleList: 'list-all-simple' })

export const getSimpleGroupList = () => MemberGroupApi.simpleList()

import { crudApi } from '@/api/crud'

/** A delivery address of a member. */
export interface AddressVO {
  id: number
  userId: number
  name: string
  mobile: string
  areaId: number
  detailAddress: string
  /** Shown with `COMMON_STATUS`. */
  defaultStatus: boolean
  createTime: number
}

/** The addresses of a member come whole: GET /member/address/list?userId=. */
export const AddressApi = crudApi<AddressVO>('/member/address')

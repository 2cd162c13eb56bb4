import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

/** A coupon held by a member. */
export interface CouponVO {
  id: number
  templateId: number
  userId: number
  nickname: string
  name: string
  productScope: number
  discountType: number
  discountPrice?: number | null
  discountPercent?: number | null
  takeType: number
  status: number
  useTime?: number | null
  createTime: number
}

export const CouponApi = crudApi<CouponVO>('/promotion/coupon')

export interface CouponSendReqVO {
  templateId: number
  userIds: number[]
}

/** Issues one coupon of the template to each member. */
export function sendCoupon(data: CouponSendReqVO): Promise<boolean> {
  return request.post<boolean>({ url: '/promotion/coupon/send', data })
}

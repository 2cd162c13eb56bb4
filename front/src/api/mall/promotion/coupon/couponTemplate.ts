import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

/** A coupon template as the server sends it: amounts in fen, `discountPercent` in per cent. */
export interface CouponTemplateVO {
  id?: number
  name: string
  description?: string
  status: number
  productScope: number
  productScopeValues?: number[]
  discountType: number
  discountPrice?: number | null
  discountPercent?: number | null
  discountLimitPrice?: number | null
  usePrice?: number | null
  takeType: number
  totalCount?: number | null
  takeLimitCount?: number | null
  takeCount?: number
  validityType: number
  validStartTime?: number | null
  validEndTime?: number | null
  fixedStartTerm?: number | null
  fixedEndTerm?: number | null
  createTime?: number
}

export const CouponTemplateApi = crudApi<CouponTemplateVO>('/promotion/coupon-template')

/** Templates by id, in the order asked (a tier's coupons). */
export function getCouponTemplateList(ids: number[]): Promise<CouponTemplateVO[]> {
  return request.get<CouponTemplateVO[]>({ url: '/promotion/coupon-template/list', params: { ids: ids.join(',') } })
}

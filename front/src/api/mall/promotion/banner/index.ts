import { crudApi } from '@/api/crud'

/** A banner at a storefront position (`PROMOTION_BANNER_POSITION`). */
export interface BannerVO {
  id?: number
  title: string
  picUrl: string
  /** Where a tap leads. */
  url: string
  sort: number
  status: number
  position: number
  memo: string
  createTime?: number
}

export const BannerApi = crudApi<BannerVO>('/promotion/banner')

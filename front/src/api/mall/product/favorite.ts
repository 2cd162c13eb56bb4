import type { PageResult } from '@/api/crud'
import { request } from '@/config/axios'

/** A product a member keeps as a favourite. */
export interface FavoriteVO {
  id: number
  userId: number
  spuId: number
  name: string
  picUrl: string
  price: number
  salesCount: number
  status: number
  createTime: number
}

export function getFavoritePage(params: object): Promise<PageResult<FavoriteVO>> {
  return request.get<PageResult<FavoriteVO>>({ url: '/product/favorite/page', params })
}

import type { PageResult } from '@/api/crud'
import { request } from '@/config/axios'

/** A product a member looked at. */
export interface ProductBrowseHistoryVO {
  id: number
  userId: number
  spuId: number
  spuName: string
  picUrl: string
  /** Fen. */
  price: number
  salesCount: number
  stock: number
  createTime: number
}

export const getBrowseHistoryPage = (params: { pageNo: number; pageSize: number; userId: number; userDeleted: boolean }) =>
  request.get<PageResult<ProductBrowseHistoryVO>>({ url: '/product/browse-history/page', params })

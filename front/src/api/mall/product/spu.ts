import type { SimpleOption } from '@/api/crud'
import type { PageResult } from '@/api/crud'
import { request } from '@/config/axios'

import type { Sku } from './sku'

/** A product (SPU) with its SKUs; the list rows carry the read-only figures too. */
export interface Spu {
  id?: number
  name?: string
  categoryId?: number
  brandId?: number
  keyword?: string
  introduction?: string
  picUrl?: string
  sliderPicUrls?: Array<string | { url: string }>
  /** `TRADE_DELIVERY_TYPE` values: 1 express, 2 pick-up in store. */
  deliveryTypes?: number[]
  deliveryTemplateId?: number
  /** false: one SKU; true: one SKU per combination of property values. */
  specType?: boolean
  /** false: the shop's default commissions; true: commissions set per SKU. */
  subCommissionType?: boolean
  skus?: Sku[]
  description?: string
  sort?: number
  giveIntegral?: number
  virtualSalesCount?: number
  // list only
  price?: number
  marketPrice?: number
  costPrice?: number
  salesCount?: number
  stock?: number
  /** `ProductSpuStatusEnum`. */
  status?: number
  browseCount?: number
  createTime?: string | number
}

/** Tab type → number of products, keys "0" to "4". */
export type SpuTabCounts = Record<string, number>

export const getSpuPage = (params: object) => request.get<PageResult<Spu>>({ url: '/product/spu/page', params })

export const getTabsCount = () => request.get<SpuTabCounts>({ url: '/product/spu/get-count' })

export const getSpuDetail = (id: number) => request.get<Spu>({ url: '/product/spu/get-detail', params: { id } })

/** Resolves with the new product's id. */
export const createSpu = (data: Spu) => request.post<number>({ url: '/product/spu/create', data })

export const updateSpu = (data: Spu) => request.put<boolean>({ url: '/product/spu/update', data })

export const updateStatus = (data: { id: number; status: number }) => request.put<boolean>({ url: '/product/spu/update-status', data })

export const deleteSpu = (id: number) => request.delete<boolean>({ url: '/product/spu/delete', params: { id } })

/** The spreadsheet of the page query (or the server's envelope when it refused). */
export const exportSpu = (params: object) => request.download({ url: '/product/spu/export', params })

/** The products of these ids, with their SKUs (pickers). */
export const getSpuDetailList = (ids: number[]) => request.get<Spu[]>({ url: '/product/spu/list', params: { spuIds: ids.join(',') } })

export const getSpuSimpleList = () => request.get<SimpleOption[]>({ url: '/product/spu/list-all-simple' })

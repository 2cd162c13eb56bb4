import { crudApi } from '@/api/crud'

/** A brand of the shop's products. */
export interface BrandVO {
  id?: number
  name: string
  picUrl: string
  sort?: number
  /** `COMMON_STATUS`: 0 enabled. */
  status: number
  description?: string
  createTime?: string | number
}

/** Brands under /product/brand; pickers read "list-all-simple". */
export const BrandApi = crudApi<BrandVO>('/product/brand', { simpleList: 'list-all-simple' })

export const getBrandPage = (params: object) => BrandApi.page(params)
export const getSimpleBrandList = () => BrandApi.simpleList()

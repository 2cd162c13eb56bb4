import { crudApi } from '@/api/crud'

/** A product category of the IoT console. */
export interface ProductCategoryVO {
  id?: number
  name: string
  /** 0 for a new category. */
  sort: number
  /** `COMMON_STATUS`. */
  status: number
  description?: string
  createTime?: string | number
}

/** Calls under /iot/product-category. */
export const ProductCategoryApi = crudApi<ProductCategoryVO>('/iot/product-category')

// The two-level category tree of the CRM products.

import { crudApi } from '@/api/crud'

export interface ProductCategoryVO {
  id?: number
  /** 0 at the top level. */
  parentId: number
  name: string
  createTime?: number
}

export const ProductCategoryApi = crudApi<ProductCategoryVO>('/crm/product-category')

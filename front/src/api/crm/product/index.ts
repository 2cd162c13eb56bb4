// The CRM's product catalogue: products with code, unit and list price (decimal yuan).

import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

export interface ProductVO {
  id?: number
  name: string
  no: string
  unit?: number
  price?: number
  status?: number
  categoryId?: number
  categoryName?: string
  description?: string
  ownerUserId?: number
  ownerUserName?: string
  creatorName?: string
  createTime?: number
  updateTime?: number
}

/** A product of the pickers: what a product line copies. */
export interface ProductSimpleVO {
  id: number
  name: string
  no: string
  unit: number
  price: number
}

export const ProductApi = crudApi<ProductVO>('/crm/product')

export const getProductSimpleList = () => request.get<ProductSimpleVO[]>({ url: '/crm/product/simple-list' })

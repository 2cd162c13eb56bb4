import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

export interface ErpProductVO {
  id?: number
  name: string
  barCode: string
  categoryId?: number
  categoryName?: string
  unitId?: number
  unitName?: string
  status: number
  standard?: string
  expiryDay?: number
  weight?: number
  purchasePrice?: number
  salePrice?: number
  minPrice?: number
  remark?: string
}

/** A product of the pickers. */
export interface ErpProductSimple {
  id: number
  name: string
  unitName?: string
  barCode?: string
  purchasePrice?: number | null
  salePrice?: number | null
  minPrice?: number | null
}

export const ProductApi = crudApi<ErpProductVO>('/erp/product')

export const getProductPage = ProductApi.page
export const getProductSimpleList = () => request.get<ErpProductSimple[]>({ url: '/erp/product/simple-list' })
export const getProduct = ProductApi.get
export const createProduct = ProductApi.create
export const updateProduct = ProductApi.update
export const deleteProduct = ProductApi.delete
export const exportProduct = ProductApi.export

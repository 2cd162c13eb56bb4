import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

export interface ErpProductCategoryVO {
  id?: number
  parentId: number
  name: string
  code: string
  sort?: number
  status: number
  children?: ErpProductCategoryVO[]
}

export const ProductCategoryApi = crudApi<ErpProductCategoryVO>('/erp/product-category')

export const getProductCategoryList = ProductCategoryApi.list
export const getProductCategorySimpleList = () =>
  request.get<Array<{ id: number; name: string; parentId: number }>>({ url: '/erp/product-category/simple-list' })
export const getProductCategory = ProductCategoryApi.get
export const createProductCategory = ProductCategoryApi.create
export const updateProductCategory = ProductCategoryApi.update
export const deleteProductCategory = ProductCategoryApi.delete
export const exportProductCategory = ProductCategoryApi.export

import { crudApi } from '@/api/crud'

export interface ErpProductUnitVO {
  id?: number
  name: string
  status: number
}

export const ProductUnitApi = crudApi<ErpProductUnitVO>('/erp/product-unit')

export const getProductUnitPage = ProductUnitApi.page
export const getProductUnitSimpleList = ProductUnitApi.simpleList
export const getProductUnit = ProductUnitApi.get
export const createProductUnit = ProductUnitApi.create
export const updateProductUnit = ProductUnitApi.update
export const deleteProductUnit = ProductUnitApi.delete
export const exportProductUnit = ProductUnitApi.export

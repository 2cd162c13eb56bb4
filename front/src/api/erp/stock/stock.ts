import { request } from '@/config/axios'
import type { PageResult } from '@/api/crud'

export interface ErpStockVO {
  id: number
  productId: number
  productName: string
  unitName: string
  categoryName: string
  warehouseId: number
  warehouseName: string
  count: number
}

export const getStockPage = (params: object) => request.get<PageResult<ErpStockVO>>({ url: '/erp/stock/page', params })
export const getStock = (id: number) => request.get<ErpStockVO>({ url: '/erp/stock/get', params: { id } })
/** The stock of one product in one warehouse, or nothing when it was never stocked there. */
export const getStock2 = (productId: number, warehouseId: number) =>
  request.get<ErpStockVO | null>({ url: '/erp/stock/get', params: { productId, warehouseId } })
/** The product's quantity over all warehouses. */
export const getStockCount = (productId: number) => request.get<number>({ url: '/erp/stock/get-count', params: { productId } })
export const exportStock = (params: object) => request.download({ url: '/erp/stock/export-excel', params })


import { request } from '@/config/axios'
import type { PageResult } from '@/api/crud'

export interface ErpStockRecordVO {
  id: number
  productName: string
  categoryName: string
  unitName: string
  warehouseName: string
  bizType: number
  bizNo: string
  createTime: number
  count: number
  totalCount: number
  creatorName: string
}

export const getStockRecordPage = (params: object) =>
  request.get<PageResult<ErpStockRecordVO>>({ url: '/erp/stock-record/page', params })
export const getStockRecord = (id: number) => request.get<ErpStockRecordVO>({ url: '/erp/stock-record/get', params: { id } })
export const exportStockRecord = (params: object) => request.download({ url: '/erp/stock-record/export-excel', params })

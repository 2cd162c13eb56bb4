import { erpDocumentApi } from '@/api/erp/document'

export const StockCheckApi = erpDocumentApi('/erp/stock-check')

export const getStockCheckPage = StockCheckApi.page
export const getStockCheck = StockCheckApi.get
export const createStockCheck = StockCheckApi.create
export const updateStockCheck = StockCheckApi.update
export const updateStockCheckStatus = StockCheckApi.updateStatus
export const deleteStockCheck = StockCheckApi.delete
export const exportStockCheck = StockCheckApi.export

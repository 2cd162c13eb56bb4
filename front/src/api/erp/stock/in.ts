import { erpDocumentApi } from '@/api/erp/document'

export const StockInApi = erpDocumentApi('/erp/stock-in')

export const getStockInPage = StockInApi.page
export const getStockIn = StockInApi.get
export const createStockIn = StockInApi.create
export const updateStockIn = StockInApi.update
export const updateStockInStatus = StockInApi.updateStatus
export const deleteStockIn = StockInApi.delete
export const exportStockIn = StockInApi.export

import { erpDocumentApi } from '@/api/erp/document'

export const StockOutApi = erpDocumentApi('/erp/stock-out')

export const getStockOutPage = StockOutApi.page
export const getStockOut = StockOutApi.get
export const createStockOut = StockOutApi.create
export const updateStockOut = StockOutApi.update
export const updateStockOutStatus = StockOutApi.updateStatus
export const deleteStockOut = StockOutApi.delete
export const exportStockOut = StockOutApi.export

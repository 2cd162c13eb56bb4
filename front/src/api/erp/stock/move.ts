import { erpDocumentApi } from '@/api/erp/document'

export const StockMoveApi = erpDocumentApi('/erp/stock-move')

export const getStockMovePage = StockMoveApi.page
export const getStockMove = StockMoveApi.get
export const createStockMove = StockMoveApi.create
export const updateStockMove = StockMoveApi.update
export const updateStockMoveStatus = StockMoveApi.updateStatus
export const deleteStockMove = StockMoveApi.delete
export const exportStockMove = StockMoveApi.export

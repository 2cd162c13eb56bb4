import { erpDocumentApi } from '@/api/erp/document'

export const SaleReturnApi = erpDocumentApi('/erp/sale-return')

export const getSaleReturnPage = SaleReturnApi.page
export const getSaleReturn = SaleReturnApi.get
export const createSaleReturn = SaleReturnApi.create
export const updateSaleReturn = SaleReturnApi.update
export const updateSaleReturnStatus = SaleReturnApi.updateStatus
export const deleteSaleReturn = SaleReturnApi.delete
export const exportSaleReturn = SaleReturnApi.export

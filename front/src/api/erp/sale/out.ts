import { erpDocumentApi } from '@/api/erp/document'

export const SaleOutApi = erpDocumentApi('/erp/sale-out')

export const getSaleOutPage = SaleOutApi.page
export const getSaleOut = SaleOutApi.get
export const createSaleOut = SaleOutApi.create
export const updateSaleOut = SaleOutApi.update
export const updateSaleOutStatus = SaleOutApi.updateStatus
export const deleteSaleOut = SaleOutApi.delete
export const exportSaleOut = SaleOutApi.export

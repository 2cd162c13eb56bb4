import { erpDocumentApi } from '@/api/erp/document'

export const SaleOrderApi = erpDocumentApi('/erp/sale-order')

export const getSaleOrderPage = SaleOrderApi.page
export const getSaleOrder = SaleOrderApi.get
export const createSaleOrder = SaleOrderApi.create
export const updateSaleOrder = SaleOrderApi.update
export const updateSaleOrderStatus = SaleOrderApi.updateStatus
export const deleteSaleOrder = SaleOrderApi.delete
export const exportSaleOrder = SaleOrderApi.export

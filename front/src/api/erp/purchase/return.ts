import { erpDocumentApi } from '@/api/erp/document'

export const PurchaseReturnApi = erpDocumentApi('/erp/purchase-return')

export const getPurchaseReturnPage = PurchaseReturnApi.page
export const getPurchaseReturn = PurchaseReturnApi.get
export const createPurchaseReturn = PurchaseReturnApi.create
export const updatePurchaseReturn = PurchaseReturnApi.update
export const updatePurchaseReturnStatus = PurchaseReturnApi.updateStatus
export const deletePurchaseReturn = PurchaseReturnApi.delete
export const exportPurchaseReturn = PurchaseReturnApi.export

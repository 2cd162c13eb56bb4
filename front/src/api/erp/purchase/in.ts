import { erpDocumentApi } from '@/api/erp/document'

export const PurchaseInApi = erpDocumentApi('/erp/purchase-in')

export const getPurchaseInPage = PurchaseInApi.page
export const getPurchaseIn = PurchaseInApi.get
export const createPurchaseIn = PurchaseInApi.create
export const updatePurchaseIn = PurchaseInApi.update
export const updatePurchaseInStatus = PurchaseInApi.updateStatus
export const deletePurchaseIn = PurchaseInApi.delete
export const exportPurchaseIn = PurchaseInApi.export

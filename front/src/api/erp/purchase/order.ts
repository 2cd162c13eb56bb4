import { erpDocumentApi } from '@/api/erp/document'

export const PurchaseOrderApi = erpDocumentApi('/erp/purchase-order')

export const getPurchaseOrderPage = PurchaseOrderApi.page
export const getPurchaseOrder = PurchaseOrderApi.get
export const createPurchaseOrder = PurchaseOrderApi.create
export const updatePurchaseOrder = PurchaseOrderApi.update
export const updatePurchaseOrderStatus = PurchaseOrderApi.updateStatus
export const deletePurchaseOrder = PurchaseOrderApi.delete
export const exportPurchaseOrder = PurchaseOrderApi.export

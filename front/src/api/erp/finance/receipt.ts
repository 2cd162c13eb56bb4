import { erpDocumentApi } from '@/api/erp/document'

export const FinanceReceiptApi = erpDocumentApi('/erp/finance-receipt')

export const getFinanceReceiptPage = FinanceReceiptApi.page
export const getFinanceReceipt = FinanceReceiptApi.get
export const createFinanceReceipt = FinanceReceiptApi.create
export const updateFinanceReceipt = FinanceReceiptApi.update
export const updateFinanceReceiptStatus = FinanceReceiptApi.updateStatus
export const deleteFinanceReceipt = FinanceReceiptApi.delete
export const exportFinanceReceipt = FinanceReceiptApi.export

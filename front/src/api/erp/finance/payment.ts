import { erpDocumentApi } from '@/api/erp/document'

export const FinancePaymentApi = erpDocumentApi('/erp/finance-payment')

export const getFinancePaymentPage = FinancePaymentApi.page
export const getFinancePayment = FinancePaymentApi.get
export const createFinancePayment = FinancePaymentApi.create
export const updateFinancePayment = FinancePaymentApi.update
export const updateFinancePaymentStatus = FinancePaymentApi.updateStatus
export const deleteFinancePayment = FinancePaymentApi.delete
export const exportFinancePayment = FinancePaymentApi.export

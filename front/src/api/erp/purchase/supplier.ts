import { crudApi } from '@/api/crud'
import type { ErpPartnerVO } from '@/api/erp/partner'

export type ErpSupplierVO = ErpPartnerVO

export const SupplierApi = crudApi<ErpSupplierVO>('/erp/supplier')

export const getSupplierPage = SupplierApi.page
export const getSupplierSimpleList = SupplierApi.simpleList
export const getSupplier = SupplierApi.get
export const createSupplier = SupplierApi.create
export const updateSupplier = SupplierApi.update
export const deleteSupplier = SupplierApi.delete
export const exportSupplier = SupplierApi.export

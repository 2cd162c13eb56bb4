import { crudApi } from '@/api/crud'

export interface ErpSupplierVO {
  id?: number
  name: string
  contact?: string
  mobile?: string
  telephone?: string
  email?: string
  fax?: string
  remark?: string
  status: number
  sort?: number
  taxNo?: string
  taxPercent?: number
  bankName?: string
  bankAccount?: string
  bankAddress?: string
}

export const SupplierApi = crudApi<ErpSupplierVO>('/erp/supplier')

export const getSupplierPage = SupplierApi.page
export const getSupplierSimpleList = SupplierApi.simpleList
export const getSupplier = SupplierApi.get
export const createSupplier = SupplierApi.create
export const updateSupplier = SupplierApi.update
export const deleteSupplier = SupplierApi.delete
export const exportSupplier = SupplierApi.export

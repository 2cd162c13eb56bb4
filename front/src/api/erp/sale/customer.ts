import { crudApi } from '@/api/crud'

export interface ErpCustomerVO {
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

export const CustomerApi = crudApi<ErpCustomerVO>('/erp/customer')

export const getCustomerPage = CustomerApi.page
export const getCustomerSimpleList = CustomerApi.simpleList
export const getCustomer = CustomerApi.get
export const createCustomer = CustomerApi.create
export const updateCustomer = CustomerApi.update
export const deleteCustomer = CustomerApi.delete
export const exportCustomer = CustomerApi.export

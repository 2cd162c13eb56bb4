import { crudApi } from '@/api/crud'
import type { ErpPartnerVO } from '@/api/erp/partner'

export type ErpCustomerVO = ErpPartnerVO

export const CustomerApi = crudApi<ErpCustomerVO>('/erp/customer')

export const getCustomerPage = CustomerApi.page
export const getCustomerSimpleList = CustomerApi.simpleList
export const getCustomer = CustomerApi.get
export const createCustomer = CustomerApi.create
export const updateCustomer = CustomerApi.update
export const deleteCustomer = CustomerApi.delete
export const exportCustomer = CustomerApi.export

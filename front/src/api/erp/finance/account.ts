import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'
import type { ErpDefaultSimple } from '@/api/erp/stock/warehouse'

export interface ErpAccountVO {
  id?: number
  name: string
  no?: string
  remark?: string
  status?: number
  sort?: number
  defaultStatus?: boolean
}

export const AccountApi = crudApi<ErpAccountVO>('/erp/account')

export const getAccountPage = AccountApi.page
export const getAccountSimpleList = () => request.get<ErpDefaultSimple[]>({ url: '/erp/account/simple-list' })
export const getAccount = AccountApi.get
export const createAccount = AccountApi.create
export const updateAccount = AccountApi.update
export const deleteAccount = AccountApi.delete
export const exportAccount = AccountApi.export
export const updateAccountDefaultStatus = (id: number, defaultStatus: boolean) =>
  request.put<boolean>({ url: '/erp/account/update-default-status', params: { id, defaultStatus } })

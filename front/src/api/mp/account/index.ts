import { crudApi } from '@/api/crud'
import type { Id } from '@/api/crud'
import { request } from '@/config/axios'

/** An official account's connection settings. */
export interface AccountVO {
  id?: number
  name: string
  /** The WeChat id. */
  account: string
  appId: string
  appSecret: string
  token: string
  /** Message encryption key. */
  aesKey: string
  remark: string
  qrCodeUrl?: string
  createTime?: string
}

export const AccountApi = crudApi<AccountVO>('/mp/account', { simpleList: 'list-all-simple' })

/** Every account {id, name}, for the selectors. */
export const getSimpleAccountList = () => AccountApi.simpleList()
export const generateAccountQrCode = (id: Id) => request.put<boolean>({ url: '/mp/account/generate-qr-code', params: { id } })
export const clearAccountQuota = (id: Id) => request.put<boolean>({ url: '/mp/account/clear-quota', params: { id } })

import { crudApi } from '@/api/crud'
import request from '@/config/axios'

/** A key-value parameter of the server. */
export interface ConfigVO {
  id?: number
  category: string
  name: string
  key: string
  value: string
  /** `INFRA_BOOLEAN_STRING`. */
  visible: boolean
  /** `INFRA_CONFIG_TYPE`: built in or not; set by the server. */
  type?: number
  remark: string
  createTime?: string
}

/** The parameter calls under /infra/config; the spreadsheet comes from "export". */
export const ConfigApi = crudApi<ConfigVO>('/infra/config', { export: 'export' })

/** The value of the parameter `key`; null when there is none. */
export const getConfigKey = (key: string) => request.get<string | null>({ url: '/infra/config/get-value-by-key', params: { key } })

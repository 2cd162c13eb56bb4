import { crudApi } from '@/api/crud'
import type { Id } from '@/api/crud'
import { request } from '@/config/axios'

/** A server-side extension package. */
export interface PluginConfigVO {
  id?: number
  pluginKey?: string
  name: string
  description?: string
  version?: string
  /** `IOT_PLUGIN_STATUS`: 1 on, 0 off. */
  status?: number
  deployType?: number
  fileName?: string
  type?: number
  protocol?: string
  configSchema?: string
  config?: string
  script?: string
  createTime?: number
}

/** `IOT_PLUGIN_STATUS` values. */
export const PluginStatus = {
  ON: 1,
  OFF: 0,
} as const

/** Calls under /iot/plugin-config. */
export const PluginConfigApi = {
  ...crudApi<PluginConfigVO>('/iot/plugin-config'),
  uploadFile: (id: Id, file: File) => request.upload<boolean>({ url: '/iot/plugin-config/upload-file', params: { id }, data: { file } }),
}

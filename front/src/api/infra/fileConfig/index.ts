import { crudApi } from '@/api/crud'
import type { Id } from '@/api/crud'
import request from '@/config/axios'

/** Where and how a storage writes files; which fields count depends on the storage. */
export interface FileClientConfig {
  basePath?: string
  host?: string
  port?: number
  username?: string
  password?: string
  /** "Active" or "Passive". */
  mode?: string
  endpoint?: string
  bucket?: string
  accessKey?: string
  accessSecret?: string
  domain?: string
}

/** A file storage configuration; one of them is the master the uploads go to. */
export interface FileConfigVO {
  id?: number
  name: string
  /** `INFRA_FILE_STORAGE`; fixed once created. */
  storage?: number
  remark: string
  master?: boolean
  config: FileClientConfig
  createTime?: string
}

export const FileConfigApi = crudApi<FileConfigVO>('/infra/file-config')

/** Makes the configuration the master. */
export const updateFileConfigMaster = (id: Id) => request.put<boolean>({ url: '/infra/file-config/update-master', params: { id } })

/** Has the server store a test file with the configuration; resolves with the file's address. */
export const testFileConfig = (id: Id) => request.get<string>({ url: '/infra/file-config/test', params: { id } })

// Which settings a storage needs: the storage form shows, requires and saves only these.

import type { FileClientConfig, FileConfigVO } from '@/api/infra/fileConfig'

export type StorageField = keyof FileClientConfig

/** Storage codes the form knows: local disk, FTP, SFTP and S3-compatible object storage. */
export const STORAGE = { DISK: 10, FTP: 11, SFTP: 12, S3: 20 } as const

/** The settings of each storage, in the order the form shows them. */
const FIELDS_OF: Record<number, StorageField[]> = {
  [STORAGE.DISK]: ['basePath', 'domain'],
  [STORAGE.FTP]: ['basePath', 'host', 'port', 'username', 'password', 'mode', 'domain'],
  [STORAGE.SFTP]: ['basePath', 'host', 'port', 'username', 'password', 'domain'],
  [STORAGE.S3]: ['endpoint', 'bucket', 'accessKey', 'accessSecret', 'domain'],
}

/** The settings a storage uses; any other chosen storage still names its custom domain. */
export function storageFields(storage: number | undefined): StorageField[] {
  if (storage === undefined || storage === null || Number.isNaN(storage)) return []
  return FIELDS_OF[storage] ?? ['domain']
}

/** Whether a storage must have its custom domain (object storage serves files by itself). */
export function domainRequired(storage: number | undefined): boolean {
  return storage !== STORAGE.S3
}

/** The storage form's flat record: the configuration's fields next to its settings. */
export type FileConfigFormData = Omit<FileConfigVO, 'config'> & FileClientConfig

export function toFormData(record: FileConfigVO): FileConfigFormData {
  const { config, ...rest } = record
  return { ...rest, ...(config ?? {}) }
}

/** The record to save: only the settings of the chosen storage go into `config`. */
export function toRecord(form: FileConfigFormData): FileConfigVO {
  const { id, name, storage, remark, master, createTime } = form
  const config: FileClientConfig = {}
  for (const field of storageFields(storage)) {
    const value = form[field]
    if (value !== undefined) Object.assign(config, { [field]: value })
  }
  return { id, name, storage, remark, master, createTime, config }
}

/** The form after the storage changed: the settings the new storage does not use are emptied. */
export function clearOtherSettings(form: FileConfigFormData): void {
  const kept = new Set<string>(storageFields(form.storage))
  for (const field of Object.values(FIELDS_OF).flat()) {
    if (!kept.has(field)) Reflect.deleteProperty(form, field)
  }
}

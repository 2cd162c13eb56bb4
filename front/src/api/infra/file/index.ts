import { crudApi } from '@/api/crud'
import request from '@/config/axios'
import type { ServerEnvelope } from '@/config/axios'

/** A stored file as the file list shows it. */
export interface FileVO {
  id: number
  configId?: number
  name: string
  path: string
  url: string
  /** Bytes. */
  size: number
  /** Content type. */
  type: string
  createTime?: string
}

/** Where the console stores a file; the reply's `data` is the stored file's address. */
export const FILE_UPLOAD_PATH = '/infra/file/upload'

/** The file list calls: its pages and deleting a file. */
export const FileApi = crudApi<FileVO>('/infra/file')

/** Sends one file as the multipart field "file"; the whole envelope comes back. */
export function uploadFile(file: Blob, filename?: string): Promise<ServerEnvelope<string>> {
  const form = new FormData()
  if (filename !== undefined) form.append('file', file, filename)
  else form.append('file', file)
  return request.upload<string>({ url: FILE_UPLOAD_PATH, data: form })
}

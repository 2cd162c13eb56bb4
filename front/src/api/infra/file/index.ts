import request from '@/config/axios'
import type { ServerEnvelope } from '@/config/axios'

/** Where the console stores a file; the reply's `data` is the stored file's address. */
export const FILE_UPLOAD_PATH = '/infra/file/upload'

/** Sends one file as the multipart field "file"; the whole envelope comes back. */
export function uploadFile(file: Blob, filename?: string): Promise<ServerEnvelope<string>> {
  const form = new FormData()
  if (filename !== undefined) form.append('file', file, filename)
  else form.append('file', file)
  return request.upload<string>({ url: FILE_UPLOAD_PATH, data: form })
}

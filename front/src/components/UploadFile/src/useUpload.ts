// The one way the console's widgets store a file: the exam server's file service through the
// shared HTTP client, which carries the access token and the tenant.
import type { UploadRequestOptions } from 'element-plus'

import { uploadFile } from '@/api/infra/file'
import type { ServerEnvelope } from '@/config/axios'

/** A stored file's reply that did not say success, or said it without an address. */
export class UploadRejectedError extends Error {
  constructor(readonly envelope: ServerEnvelope<unknown>) {
    super(envelope.msg || 'The file service did not store the file')
    this.name = 'UploadRejectedError'
  }
}

/** Stores a file and gives its address; anything but a successful envelope with one fails. */
export async function storeFile(file: Blob, filename?: string): Promise<string> {
  const envelope = await uploadFile(file, filename)
  const code = envelope.code ?? 0
  if (code !== 0 || typeof envelope.data !== 'string' || envelope.data === '') {
    throw new UploadRejectedError(envelope)
  }
  return envelope.data
}

/** The `http-request` of Element Plus' upload widget: resolves with the stored file's address. */
export function uploadRequest(options: UploadRequestOptions): Promise<string> {
  return storeFile(options.file, options.file.name)
}

export function useUpload() {
  return { httpRequest: uploadRequest }
}

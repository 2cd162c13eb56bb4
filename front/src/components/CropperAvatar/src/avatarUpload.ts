import { storeFile } from '@/components/UploadFile'

/** Stores the cropped picture; gives the stored address, or nothing when the caller keeps none. */
export type AvatarUpload = (file: Blob, filename: string) => Promise<unknown>

/** What the crop dialog reports after a successful upload. */
export interface AvatarUploaded {
  /** The stored address, or the cropped picture as a data address when no address came back. */
  source: string
  data: Blob
  filename: string
}

export const defaultAvatarUpload: AvatarUpload = (file, filename) => storeFile(file, filename)

export function sourceOf(reply: unknown, dataUrl: string): string {
  if (typeof reply === 'string' && reply) return reply
  if (typeof reply === 'object' && reply !== null) {
    const data = (reply as { data?: unknown }).data
    if (typeof data === 'string' && data) return data
  }
  return dataUrl
}

export function blobToDataUrl(blob: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader()
    reader.onload = () => resolve(String(reader.result))
    reader.onerror = () => reject(reader.error ?? new Error('The picture could not be read'))
    reader.readAsDataURL(blob)
  })
}

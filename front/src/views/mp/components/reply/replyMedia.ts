// A chosen or uploaded material on a reply: its media id, address and name.

import type { UploadedMaterial } from '../materialUpload'
import type { Reply } from '../types'

export function applyMedia(reply: Reply, item: UploadedMaterial): void {
  reply.mediaId = item.mediaId
  reply.url = item.url
  reply.name = item.name ?? null
}

export function clearMedia(reply: Reply): void {
  reply.mediaId = null
  reply.url = null
  reply.name = null
}

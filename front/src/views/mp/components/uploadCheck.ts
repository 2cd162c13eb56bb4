// What the official-account uploads accept, by kind: the type is checked first, then the size.

export type UploadKind = 'image' | 'voice' | 'video'

interface UploadLimit {
  types: readonly string[]
  /** Largest size in MB; exactly this much passes. */
  maxMb: number
  word: string
}

export const UPLOAD_LIMITS: Record<UploadKind, UploadLimit> = {
  image: { types: ['image/jpeg', 'image/png', 'image/gif', 'image/bmp', 'image/jpg'], maxMb: 2, word: '图片' },
  voice: { types: ['audio/mp3', 'audio/mpeg', 'audio/wma', 'audio/wav', 'audio/amr'], maxMb: 2, word: '语音' },
  video: { types: ['video/mp4'], maxMb: 10, word: '视频' },
}

/** The refusal of a file of `kind`, or undefined when it may be uploaded. */
export function uploadRefusal(kind: UploadKind, file: { type: string; size: number }): string | undefined {
  const limit = UPLOAD_LIMITS[kind]
  if (!limit.types.includes(file.type)) return `上传${limit.word}格式不对!`
  if (file.size / 1024 / 1024 > limit.maxMb) return `上传${limit.word}大小不能超过${limit.maxMb}M!`
  return undefined
}

/** The check of an upload type of the reply editor ("thumb" is a picture). */
export function kindOfUploadType(type: 'image' | 'voice' | 'video' | 'thumb'): UploadKind {
  return type === 'thumb' ? 'image' : type
}

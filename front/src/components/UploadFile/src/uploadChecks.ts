// The checks the upload widgets make before sending a file, with the texts they refuse it with.

export const IMAGE_TYPES: readonly string[] = ['image/jpeg', 'image/png', 'image/gif']
export const FILE_TYPES: readonly string[] = ['doc', 'xls', 'ppt', 'txt', 'pdf']

const BYTES_PER_MB = 1024 * 1024

export const uploadTexts = {
  imageType: '上传图片不符合所需的格式！',
  imageSize: (sizeMb: number) => `上传图片大小不能超过 ${sizeMb}M！`,
  imageLimit: (limit: number) => `当前最多只能上传 ${limit} 张图片，请移除后上传！`,
  imageFailed: '图片上传失败，请您重新上传！',
  noticeTitle: '温馨提示',
  succeeded: '上传成功',
  fileLimit: (limit: number) => `上传文件数量不能超过${limit}个!`,
  fileType: (types: readonly string[]) => `文件格式不正确, 请上传${types.join('/')}格式!`,
  fileSize: (sizeMb: number) => `上传文件大小不能超过${sizeMb}MB!`,
  fileUploading: '正在上传文件，请稍候...',
  fileFailed: '导入数据失败，请您重新上传！',
} as const

/** Why a picture is refused, or null: its type must be listed and it must be under the size. */
export function imageRefusal(file: File, fileType: readonly string[], fileSizeMb: number): string | null {
  if (!fileType.includes(file.type)) return uploadTexts.imageType
  if (file.size / BYTES_PER_MB >= fileSizeMb) return uploadTexts.imageSize(fileSizeMb)
  return null
}

function extensionOf(name: string): string {
  const dot = name.lastIndexOf('.')
  return dot < 0 ? '' : name.slice(dot + 1).toLowerCase()
}

/** Why a file is refused, or null: its type or extension must contain a listed type, and its size fit. */
export function fileRefusal(file: File, fileType: readonly string[], fileSizeMb: number): string | null {
  const extension = extensionOf(file.name)
  const typeFits = fileType.some((type) => file.type.includes(type) || extension.includes(type))
  if (!typeFits) return uploadTexts.fileType(fileType)
  if (file.size / BYTES_PER_MB > fileSizeMb) return uploadTexts.fileSize(fileSizeMb)
  return null
}

/** The last part of an address, shown as a stored file's name. */
export function fileNameOf(address: string): string {
  const path = address.split('?')[0] ?? address
  return decodeURIComponent(path.slice(path.lastIndexOf('/') + 1)) || address
}

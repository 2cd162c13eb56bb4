// Which chosen files the chat sends as a picture.

export const PICTURE_ACCEPT = 'image/jpeg, image/png, image/gif'

/** The largest picture the chat sends. */
export const PICTURE_MAX_BYTES = 500 * 1024 * 1024

/** Why the chosen files are not sent; undefined when they are one picture small enough. */
export function pictureRefusal(files: readonly File[]): string | undefined {
  if (files.length === 0) return '请选择一张图片'
  if (files.length > 1) return '只能选择一张图片'
  if (files[0]!.size > PICTURE_MAX_BYTES) return '图片不能超过 500MB'
  return undefined
}

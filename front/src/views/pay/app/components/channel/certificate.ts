// Certificates are read in the browser and never uploaded: the file's extension and size are
// checked before reading.

/** Files of this size or more are refused. */
export const MAX_CERTIFICATE_BYTES = 2 * 1024 * 1024

/** "." followed by the part of the name between its first dot and the next (or the end); "" without a dot. */
export function certificateExtension(fileName: string): string {
  const parts = fileName.split('.')
  return parts.length > 1 ? `.${parts[1]}` : ''
}

/** Why the file is refused, or undefined when it may be read. */
export function certificateRefusal(file: { name: string; size: number }, expected: string): string | undefined {
  if (certificateExtension(file.name) !== expected) return `请上传指定格式"${expected}"文件`
  if (file.size >= MAX_CERTIFICATE_BYTES) return '文件大小超过 2MB'
  return undefined
}

/** The Base64 part of a data URL (after its first ","). */
export function base64Part(dataUrl: string): string {
  const comma = dataUrl.indexOf(',')
  return comma < 0 ? '' : dataUrl.slice(comma + 1)
}

/** The file's text, or (as `base64`) the Base64 of its bytes. */
export function readCertificate(file: File, as: 'text' | 'base64'): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader()
    reader.onload = () => resolve(as === 'text' ? String(reader.result ?? '') : base64Part(String(reader.result ?? '')))
    reader.onerror = () => reject(reader.error ?? new Error(`无法读取文件 ${file.name}`))
    if (as === 'text') reader.readAsText(file)
    else reader.readAsDataURL(file)
  })
}

// Pictures and videos put into the rich-text editor are stored through the console's upload
// helper, which signs the request with the access token like every other call.
import { storeFile } from '@/components/UploadFile'
import { ServerReplyError } from '@/config/axios'

export interface EditorUploadRule {
  /** Largest file in bytes. */
  maxFileSize: number
  /** Most files of one selection. */
  maxNumberOfFiles: number
  /** Media type pattern, as "image/*". */
  accept: string
}

export const IMAGE_RULE: EditorUploadRule = { maxFileSize: 5 * 1024 * 1024, maxNumberOfFiles: 10, accept: 'image/*' }
export const VIDEO_RULE: EditorUploadRule = { maxFileSize: 10 * 1024 * 1024, maxNumberOfFiles: 10, accept: 'video/*' }

function typeFits(file: File, accept: string): boolean {
  if (accept.endsWith('/*')) return file.type.startsWith(accept.slice(0, -1))
  return file.type === accept
}

/** Why a file is not taken, or null. */
export function editorUploadRefusal(file: File, rule: EditorUploadRule): string | null {
  if (!typeFits(file, rule.accept)) return `${file.name} 的文件类型不符合要求（${rule.accept}）`
  if (file.size > rule.maxFileSize) {
    return `${file.name} 超过了 ${(rule.maxFileSize / 1024 / 1024).toFixed(0)}M 的大小限制`
  }
  return null
}

export function selectionRefusal(files: readonly File[], rule: EditorUploadRule): string | null {
  if (files.length > rule.maxNumberOfFiles) return `一次最多上传 ${rule.maxNumberOfFiles} 个文件`
  return null
}

/** Upload failures are shown the way the editor's users know them: the browser's alert. */
export function reportUploadFailure(error: unknown): void {
  // A server refusal carries its reason apart from the client's generic error text.
  const message =
    error instanceof ServerReplyError ? error.serverMessage : error instanceof Error ? error.message : String(error)
  console.error('[编辑器] 上传失败:', message)
  window.alert(message)
}

/** Stores one file after the checks; gives its address, or null when refused or failed. */
export async function uploadForEditor(file: File, rule: EditorUploadRule): Promise<string | null> {
  const refusal = editorUploadRefusal(file, rule)
  if (refusal) {
    reportUploadFailure(new Error(refusal))
    return null
  }
  try {
    return await storeFile(file, file.name)
  } catch (error) {
    reportUploadFailure(error)
    return null
  }
}

/** Lets the user choose files of one kind; resolves with the chosen files (none when cancelled). */
export function chooseFiles(accept: string): Promise<File[]> {
  return new Promise((resolve) => {
    const input = document.createElement('input')
    input.type = 'file'
    input.accept = accept
    input.multiple = true
    input.addEventListener('change', () => resolve(Array.from(input.files ?? [])), { once: true })
    input.addEventListener('cancel', () => resolve([]), { once: true })
    input.click()
  })
}

/** Chooses, checks and stores a selection, handing each stored address to `insert` in order. */
export async function browseAndUpload(rule: EditorUploadRule, insert: (address: string) => void): Promise<void> {
  const files = await chooseFiles(rule.accept)
  const refusal = selectionRefusal(files, rule)
  if (refusal) {
    reportUploadFailure(new Error(refusal))
    return
  }
  for (const file of files) {
    const address = await uploadForEditor(file, rule)
    if (address) insert(address)
  }
}

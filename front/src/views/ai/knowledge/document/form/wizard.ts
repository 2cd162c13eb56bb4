// The document wizard's rules: which files may be uploaded, and how far a document's segments
// are embedded.

/** The kinds of file a knowledge base takes, as the upload note lists them. */
export const ACCEPTED_KINDS = ['TXT', 'MARKDOWN', 'MDX', 'PDF', 'HTML', 'XLSX', 'XLS', 'DOC', 'DOCX', 'CSV', 'EML', 'MSG', 'PPTX', 'XML', 'EPUB', 'PPT', 'MD', 'HTM']

/** Files of this size or more are refused. */
export const MAX_FILE_MB = 15

const MAX_BYTES = MAX_FILE_MB * 1024 * 1024
const ACCEPTED = new Set(ACCEPTED_KINDS.map((kind) => kind.toLowerCase()))

/** Why a file is refused before its upload, or undefined when it may go. */
export function fileRefusal(file: { name: string; size: number }): string | undefined {
  const dot = file.name.lastIndexOf('.')
  const extension = dot < 0 ? '' : file.name.slice(dot + 1).toLowerCase()
  if (!ACCEPTED.has(extension)) return '不支持的文件类型！'
  if (file.size >= MAX_BYTES) return `文件大小不能超过 ${MAX_FILE_MB} MB！`
  return undefined
}

/** Whole percent of the segments embedded; 0 while either number is missing or 0. */
export function embeddingProgress(count: number | null | undefined, embeddingCount: number | null | undefined): number {
  if (!count || !embeddingCount) return 0
  return Math.floor((embeddingCount / count) * 100)
}

/** Milliseconds before the next progress poll: sooner after an answer, later after a failure. */
export function nextPollDelay(failed: boolean): number {
  return failed ? 5000 : 3000
}

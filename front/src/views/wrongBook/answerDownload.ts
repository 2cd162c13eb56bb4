// Saving a wrong question's answer file where the student chooses, through the host's save
// dialog and file writing.

import { save, writeFile } from '@/host'
import { ElMessage } from '@/plugins/elementFeedback'

export const DEFAULT_ANSWER_EXTENSION = '.pdf'
export const ANSWER_FILTER_NAME = '答案文件'
export const ANSWER_NAME_PREFIX = '错题答案_'
export const MISSING_ANSWER_TEXT = '答案文件URL不存在'
export const DOWNLOAD_STARTED_TEXT = '开始下载答案文件...'
export const DOWNLOAD_DONE_TEXT = '答案文件下载成功！'
export const DOWNLOAD_FAILED_TEXT = '下载答案文件失败，请检查网络连接或文件URL'

const EXTENSION_SHAPE = /^\.[A-Za-z0-9]{1,10}$/

/**
 * The extension of the file an address names: the text from the last "." of the address's last
 * path segment (query and fragment left out). An address whose file part has no plain extension
 * (a dot only in the host name, say) is saved as ".pdf", so no part of the address ends up in
 * the suggested file name.
 */
export function answerExtension(address: string): string {
  const path = address.split(/[?#]/, 1)[0] ?? ''
  const segment = path.slice(path.lastIndexOf('/') + 1)
  const dot = segment.lastIndexOf('.')
  if (dot < 0) return DEFAULT_ANSWER_EXTENSION
  const extension = segment.slice(dot)
  return EXTENSION_SHAPE.test(extension) ? extension : DEFAULT_ANSWER_EXTENSION
}

/** The name the save dialog suggests: by record id, else by the current time. */
export function suggestedAnswerName(recordId: unknown, extension: string): string {
  const stem = recordId === undefined || recordId === null || recordId === '' ? Date.now() : recordId
  return `${ANSWER_NAME_PREFIX}${String(stem)}${extension}`
}

export class AnswerFetchError extends Error {
  constructor(address: string, status: number) {
    super(`答案文件下载失败 (HTTP ${status}): ${address}`)
    this.name = 'AnswerFetchError'
  }
}

export type AnswerDownloadOutcome = 'missing' | 'cancelled' | 'saved' | 'failed'

async function fetchBytes(address: string): Promise<Uint8Array> {
  const reply = await fetch(address)
  if (!reply.ok) throw new AnswerFetchError(address, reply.status)
  return new Uint8Array(await reply.arrayBuffer())
}

/** Asks where to save the answer file at `address`, fetches it and writes it there. */
export async function downloadAnswerFile(
  address: string | null | undefined,
  recordId: unknown,
): Promise<AnswerDownloadOutcome> {
  if (!address) {
    ElMessage.warning(MISSING_ANSWER_TEXT)
    return 'missing'
  }
  try {
    const extension = answerExtension(address)
    const path = await save({
      defaultPath: suggestedAnswerName(recordId, extension),
      filters: [{ name: ANSWER_FILTER_NAME, extensions: [extension.slice(1)] }],
    })
    if (path === null) return 'cancelled'
    ElMessage.info(DOWNLOAD_STARTED_TEXT)
    await writeFile(path, await fetchBytes(address))
    ElMessage.success(DOWNLOAD_DONE_TEXT)
    return 'saved'
  } catch (error) {
    console.error('[错题集] 下载答案文件失败:', error)
    ElMessage.error(DOWNLOAD_FAILED_TEXT)
    return 'failed'
  }
}

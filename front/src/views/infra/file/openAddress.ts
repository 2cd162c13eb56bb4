// Stored files leave the console only as files: a download is fetched and saved, a preview opens in
// the system's browser. Neither may point the console's own window somewhere else.

import { openUrl } from '@/host/opener'
import { useMessage } from '@/hooks/web/useMessage'
import download from '@/utils/download'

import { isWebAddress } from './webAddress'


function failed(action: string, error: unknown): void {
  const text = error instanceof Error ? error.message : String(error)
  console.warn(`[文件] ${action}失败:`, text)
  useMessage().error(`${action}失败：${text}`)
}

/** Opens a web address in the system's browser; anything else is refused, and the user told. */
export async function openAddress(address: string): Promise<void> {
  try {
    if (!isWebAddress(address)) throw new Error(`不是 http 或 https 网址（${address}）`)
    await openUrl(address)
  } catch (error) {
    failed('打开', error)
  }
}

/** Fetches the file at `address` and saves it as `fileName`; a failure is told, nothing saved. */
export async function downloadAddress(address: string, fileName: string): Promise<void> {
  try {
    if (!isWebAddress(address)) throw new Error(`不是 http 或 https 网址（${address}）`)
    const reply = await fetch(address)
    if (!reply.ok) throw new Error(`HTTP ${reply.status}`)
    download.file(await reply.blob(), fileName)
  } catch (error) {
    failed('下载', error)
  }
}

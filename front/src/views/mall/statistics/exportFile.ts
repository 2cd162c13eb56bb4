import type { ServerEnvelope } from '@/config/axios'
import { isDismissal, useMessage } from '@/hooks/web/useMessage'
import download from '@/utils/download'

/**
 * Asks to confirm, fetches the spreadsheet and saves it under `fileName`. A JSON reply instead of
 * the file is the server's refusal and is shown; dismissing the confirmation does nothing.
 */
export async function confirmAndExport(fetchFile: () => Promise<Blob | ServerEnvelope>, fileName: string): Promise<void> {
  const message = useMessage()
  try {
    await message.exportConfirm()
  } catch (error) {
    if (isDismissal(error)) return
    throw error
  }
  const reply = await fetchFile()
  if (!(reply instanceof Blob)) {
    message.error(reply?.msg || '导出失败')
    return
  }
  download.excel(reply, fileName)
}

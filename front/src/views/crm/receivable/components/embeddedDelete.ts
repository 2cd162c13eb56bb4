// Deleting a row of a list embedded in a detail page: ask, delete, report, reload.

import { t } from '@/hooks/web/useI18n'
import { useMessage } from '@/hooks/web/useMessage'

/** A cancelled question or a refused delete (shown by the HTTP client) changes nothing. */
export async function deleteRow(send: () => Promise<unknown>, reload: () => Promise<void>): Promise<void> {
  const message = useMessage()
  try {
    await message.delConfirm()
    await send()
    message.success(t('common.delSuccess'))
    await reload()
  } catch (error) {
    console.warn('[列表] 删除未完成:', error instanceof Error ? error.message : error)
  }
}

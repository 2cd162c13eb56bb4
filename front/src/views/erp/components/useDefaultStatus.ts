// The default switch of warehouses and accounts: the pickers of the documents preselect the
// default one. The switch changes only on a user's toggle, after a confirmation.

import { useMessage } from '@/hooks/web/useMessage'
import { isDismissal } from '@/hooks/web/useMessage'

export interface DefaultRow {
  id?: number
  name: string
  defaultStatus?: boolean
}

/**
 * The switch's before-change guard: confirm "确认要设置/取消"<name>"默认吗?", send the row's id and
 * new value, reload; resolves false (the switch stays as it was) on cancel or failure.
 */
export function useDefaultStatus(update: (id: number, defaultStatus: boolean) => Promise<unknown>, reload: () => unknown) {
  const message = useMessage()
  return async function changeDefault(row: DefaultRow): Promise<boolean> {
    const next = row.defaultStatus !== true
    try {
      await message.confirm(`确认要${next ? '设置' : '取消'}"${row.name}"默认吗?`)
      await update(row.id as number, next)
      message.success(next ? '设置成功' : '取消成功')
      await reload()
      return true
    } catch (error) {
      if (!isDismissal(error)) console.warn('[默认状态] 修改失败:', error instanceof Error ? error.message : error)
      return false
    }
  }
}

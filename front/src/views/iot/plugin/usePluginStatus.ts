// The plugin on/off switch of the list and the detail page: asks first, then updates; a cancel or a
// failure leaves the switch as it was and says so.

import { PluginConfigApi, PluginStatus } from '@/api/iot/plugin'
import type { Id } from '@/api/crud'
import { isDismissal, useMessage } from '@/hooks/web/useMessage'

export function usePluginStatus() {
  const message = useMessage()

  /** Resolves true when the status was changed to `next`. */
  async function changeStatus(id: Id, next: number): Promise<boolean> {
    const text = next === PluginStatus.ON ? '启用' : '停用'
    try {
      await message.confirm(`确认要"${text}"插件吗?`)
      await PluginConfigApi.updateStatus(id, next)
      message.success('更新状态成功')
      return true
    } catch (error) {
      if (!isDismissal(error)) console.warn('[插件] 更新状态失败:', error instanceof Error ? error.message : error)
      message.error('更新状态失败')
      return false
    }
  }

  return { changeStatus }
}

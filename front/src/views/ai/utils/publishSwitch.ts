// Publishing a finished picture or song from the management lists: only a record at status 20
// can be switched; the switch asks first and flips back when cancelled or refused.

import type { Id } from '@/api/crud'
import { isDismissal, useMessage } from '@/hooks/web/useMessage'

import { AiGenerateStatus } from './constants'

interface Publishable {
  id: Id
  status: number
  publicStatus: boolean
}

export function usePublishSwitch(update: (id: Id, publicStatus: boolean) => Promise<unknown>, noun: string, reload: () => unknown) {
  const message = useMessage()

  const canPublish = (row: Publishable) => row.status === AiGenerateStatus.SUCCESS

  /** The switch's before-change: resolves true only when the server took the new state. */
  async function confirmPublish(row: Publishable): Promise<boolean> {
    const next = !row.publicStatus
    try {
      await message.confirm(`确认要"${next ? '公开' : '私有'}"该${noun}吗?`)
      await update(row.id, next)
      row.publicStatus = next
      void reload()
      return true
    } catch (error) {
      if (!isDismissal(error)) console.warn('[AI 管理] 发布状态未修改:', error instanceof Error ? error.message : error)
      return false
    }
  }

  return { canPublish, confirmPublish }
}

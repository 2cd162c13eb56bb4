// A confirmed action of an official-account page: confirm, call, say so; a dismissed box does
// nothing and a failure has been shown by the HTTP client.

import { isDismissal, useMessage } from '@/hooks/web/useMessage'

export function useConfirmedAction() {
  const message = useMessage()
  return async function confirmed(question: string, call: () => Promise<unknown>, done: () => void): Promise<boolean> {
    try {
      await message.confirm(question)
      await call()
      done()
      return true
    } catch (error) {
      if (!isDismissal(error)) console.warn('[公众号] 操作未完成:', error instanceof Error ? error.message : error)
      return false
    }
  }
}

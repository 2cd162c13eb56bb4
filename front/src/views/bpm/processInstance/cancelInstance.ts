// Cancelling a running process instance from a list: a reason is asked (a blank one is refused), the
// instance is cancelled as its starter or as an administrator, and only the server's confirmation
// counts as done.
import type { Id } from '@/api/crud'
import { cancelProcessInstanceByAdmin, cancelProcessInstanceByStartUser } from '@/api/bpm/processInstance'
import { t } from '@/hooks/web/useI18n'
import { isDismissal, useMessage } from '@/hooks/web/useMessage'
import { ElMessageBox } from '@/plugins/elementFeedback'

export const CANCEL_REASON_REQUIRED = '取消原因不能为空'

/** The validator of the reason box: a text with something besides spaces. */
export function cancelReasonCheck(value: string | null | undefined): true | string {
  return value && value.trim() ? true : CANCEL_REASON_REQUIRED
}

/** Asks the reason; undefined when the user closes the box. */
async function askReason(): Promise<string | undefined> {
  try {
    const { value } = await ElMessageBox.prompt('请输入取消原因', '取消流程', {
      confirmButtonText: t('common.ok'),
      cancelButtonText: t('common.cancel'),
      inputValidator: cancelReasonCheck,
      inputErrorMessage: CANCEL_REASON_REQUIRED,
    })
    return value.trim()
  } catch (reason) {
    if (isDismissal(reason)) return undefined
    throw reason
  }
}

/** Cancels an instance after asking why; true once the server confirmed it (the list then reloads). */
export async function cancelInstance(id: Id, as: 'starter' | 'admin'): Promise<boolean> {
  const message = useMessage()
  const reason = await askReason()
  if (reason === undefined) return false
  const done = as === 'admin' ? await cancelProcessInstanceByAdmin(id, reason) : await cancelProcessInstanceByStartUser(id, reason)
  if (done !== true) {
    message.error('取消失败：服务器没有确认取消')
    return false
  }
  message.success('取消成功')
  return true
}

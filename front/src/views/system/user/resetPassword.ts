// Resetting a user's password: asked in a masked field, never empty, sent once and kept nowhere.

import type { UserVO } from '@/api/system/user'
import { resetUserPassword } from '@/api/system/user'
import { t } from '@/hooks/web/useI18n'
import { isDismissal, useMessage } from '@/hooks/web/useMessage'
import { ElMessageBox } from '@/plugins/elementFeedback'

export const EMPTY_PASSWORD_MESSAGE = '新密码不能为空'

/** Whether a typed password may be sent: anything but empty text (blanks alone count as empty). */
export function isAcceptablePassword(value: unknown): boolean {
  return typeof value === 'string' && value.trim() !== ''
}

export async function resetPassword(row: Pick<UserVO, 'id' | 'username'>): Promise<void> {
  const message = useMessage()
  try {
    const { value } = await ElMessageBox.prompt(`请输入"${row.username}"的新密码`, t('common.reminder'), {
      confirmButtonText: t('common.ok'),
      cancelButtonText: t('common.cancel'),
      inputType: 'password',
      inputValidator: (text: string) => isAcceptablePassword(text) || EMPTY_PASSWORD_MESSAGE,
    })
    if (row.id === undefined) return
    await resetUserPassword(row.id, value)
    message.success(t('common.updateSuccess'))
  } catch (error) {
    if (!isDismissal(error)) console.warn('[用户] 重置密码未完成:', error instanceof Error ? error.message : error)
  }
}

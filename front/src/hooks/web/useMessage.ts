// The console's toasts, message boxes, notifications and confirm boxes, with the system's texts.
// The confirm boxes resolve when the user confirms and reject when the box is cancelled or closed.

import type { MessageBoxData } from 'element-plus'

import { t } from '@/hooks/web/useI18n'
import { ElMessage, ElMessageBox, ElNotification } from '@/plugins/elementFeedback'

function confirmBox(content: string, title: string): Promise<MessageBoxData> {
  return ElMessageBox.confirm(content, title, {
    confirmButtonText: t('common.ok'),
    cancelButtonText: t('common.cancel'),
    type: 'warning',
  })
}

export const message = {
  info: (content: string) => ElMessage.info(content),
  error: (content: string) => ElMessage.error(content),
  success: (content: string) => ElMessage.success(content),
  warning: (content: string) => ElMessage.warning(content),

  alert: (content: string) => ElMessageBox.alert(content, t('common.confirmTitle')),
  alertError: (content: string) => ElMessageBox.alert(content, t('common.confirmTitle'), { type: 'error' }),
  alertSuccess: (content: string) => ElMessageBox.alert(content, t('common.confirmTitle'), { type: 'success' }),
  alertWarning: (content: string) => ElMessageBox.alert(content, t('common.confirmTitle'), { type: 'warning' }),

  notify: (content: string) => ElNotification.info(content),
  notifyError: (content: string) => ElNotification.error(content),
  notifySuccess: (content: string) => ElNotification.success(content),
  notifyWarning: (content: string) => ElNotification.warning(content),

  confirm: (content: string, title: string = t('common.confirmTitle')) => confirmBox(content, title),
  delConfirm: (content: string = t('common.delMessage'), title: string = t('common.confirmTitle')) =>
    confirmBox(content, title),
  exportConfirm: (content: string = t('common.exportMessage'), title: string = t('common.confirmTitle')) =>
    confirmBox(content, title),
  prompt: (content: string, title: string) =>
    ElMessageBox.prompt(content, title, {
      confirmButtonText: t('common.ok'),
      cancelButtonText: t('common.cancel'),
      type: 'warning',
    }),
}

export type MessageHelper = typeof message

/** The message helper. */
export function useMessage(): MessageHelper {
  return message
}

/** Whether a rejected confirm box was dismissed by the user (cancel, close) rather than failing. */
export function isDismissal(reason: unknown): boolean {
  return reason === 'cancel' || reason === 'close'
}

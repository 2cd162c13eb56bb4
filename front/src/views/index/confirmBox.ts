// The confirm box of the home and practice pages: a green confirm and a red cancel button, and no
// closing by a click beside it, so a stray click never decides for the student.

import { ElMessageBox } from '@/plugins/elementFeedback'
import { isCancel } from '@/layout/confirmOutcome'

import './confirmBox.css'

export const CONFIRM_TEXT = '确定'
export const CANCEL_TEXT = '取消'
export const CONFIRM_BOX_CLASS = 'practice-confirm'

export interface ConfirmLabels {
  confirm?: string
  cancel?: string
}

/**
 * Asks `message` under `title`. True when confirmed, false when cancelled or closed; any other
 * failure of the box is passed on.
 */
export async function confirmBox(
  message: string,
  title: string,
  labels: ConfirmLabels = {},
): Promise<boolean> {
  try {
    await ElMessageBox.confirm(message, title, {
      confirmButtonText: labels.confirm ?? CONFIRM_TEXT,
      cancelButtonText: labels.cancel ?? CANCEL_TEXT,
      type: 'warning',
      closeOnClickModal: false,
      customClass: CONFIRM_BOX_CLASS,
      confirmButtonClass: `${CONFIRM_BOX_CLASS}__ok`,
      cancelButtonClass: `${CONFIRM_BOX_CLASS}__cancel`,
    })
    return true
  } catch (reason) {
    if (isCancel(reason)) return false
    throw reason
  }
}

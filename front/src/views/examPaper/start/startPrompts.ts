// The two questions the start asks the student when a local step fails.
import { ElMessageBox } from '@/plugins/elementFeedback'

import { START_TEXT } from './startTexts'

const LOCKED = {
  closeOnClickModal: false,
  closeOnPressEscape: false,
  showClose: false,
  type: 'error',
} as const

function reasonOf(error: unknown): string {
  return error instanceof Error && error.message !== '' ? `（${error.message}）` : ''
}

/** After a failed material download: true once the student asks for another try. */
export async function askDownloadRetry(error: unknown): Promise<boolean> {
  try {
    await ElMessageBox.alert(
      `${START_TEXT.downloadFailedMessage}${reasonOf(error)}`,
      START_TEXT.downloadFailedTitle,
      { ...LOCKED, confirmButtonText: START_TEXT.downloadRetryButton },
    )
    return true
  } catch {
    // Closed from outside: the page is being left.
    return false
  }
}

/** Closes a prompt still open when the page is left. */
export function closeStartPrompts(): void {
  ElMessageBox.close()
}

/** When the agent gave no address: true to ask again, false to go back to the entry page. */
export async function askIpv4Retry(): Promise<boolean> {
  try {
    await ElMessageBox.confirm(START_TEXT.ipv4FailedMessage, START_TEXT.ipv4FailedTitle, {
      ...LOCKED,
      confirmButtonText: START_TEXT.ipv4RetryButton,
      cancelButtonText: START_TEXT.ipv4BackButton,
      distinguishCancelAndClose: true,
    })
    return true
  } catch {
    return false
  }
}

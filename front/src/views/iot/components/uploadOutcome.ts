// What an upload of the IoT dialogs ended with: the server's refusal has been shown by the HTTP
// client; anything else is a transport failure, which the dialog reports itself.

import { ServerReplyError } from '@/config/axios'

export const UPLOAD_FAILED = '上传失败，请您重新上传！'

/** Whether a failed upload still needs the transport message. */
export function needsTransportMessage(error: unknown): boolean {
  return !(error instanceof ServerReplyError)
}

/** Leaves an alert open without waiting for it; its closing is the user's choice, not a failure. */
export function leaveOpen(alert: Promise<unknown>): void {
  alert.catch((reason: unknown) => {
    if (reason !== 'cancel' && reason !== 'close') console.warn('[提示] 无法显示:', reason)
  })
}

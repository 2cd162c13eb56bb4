// The text that says why a call of the wizard's steps failed: the server's own message when it
// answered, else the transport's.

import { ServerReplyError } from '@/config/axios'

export function failureText(error: unknown): string {
  if (error instanceof ServerReplyError) return error.serverMessage
  return error instanceof Error ? error.message : String(error)
}

/** Whether a rejected message box was closed by the user (cancel or close), not a failure. */
export function isCancel(reason: unknown): boolean {
  return reason === 'cancel' || reason === 'close'
}

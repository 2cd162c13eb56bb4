/**
 * The performance mark the sign-in page sets once its form is mounted and takes typing. The
 * start-up benchmark reads it by this name; a later mount (after a sign-out) keeps the first one.
 */
export const SIGN_IN_INTERACTIVE_MARK = 'kestrova:sign-in-interactive'

export function markSignInInteractive(): void {
  if (performance.getEntriesByName(SIGN_IN_INTERACTIVE_MARK, 'mark').length > 0) return
  performance.mark(SIGN_IN_INTERACTIVE_MARK)
}

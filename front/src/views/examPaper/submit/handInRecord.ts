// The workspace whose work reached the server. The result page removes a workspace only when it
// is the one recorded here, so a workspace whose upload was never confirmed is never deleted.

const HANDED_IN_KEY = 'handedInWorkspace'

export function recordHandedIn(root: string): void {
  localStorage.setItem(HANDED_IN_KEY, root)
}

/** The workspace may change again (a return to the paper): it is no longer handed in. */
export function forgetHandedIn(): void {
  localStorage.removeItem(HANDED_IN_KEY)
}

export function isHandedIn(root: string): boolean {
  return localStorage.getItem(HANDED_IN_KEY) === root
}

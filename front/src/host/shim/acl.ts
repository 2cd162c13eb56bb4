// The capability set as the host applies it: which window label may call which facility
// operation, and the address patterns the opener admits. Read from the same file the host is
// built from, so the shim refuses exactly what the host refuses.

import capabilities from '../../../../host/config/capabilities.json'
import { KNOWN_OPERATIONS, RUN_SIDECAR } from '../operations'

interface Grant {
  readonly windows: readonly string[]
  readonly operations: readonly string[]
}

interface AddressEntry {
  readonly url?: string
}

export type Admission = 'admitted' | 'not-found' | 'not-allowed'

const grants: readonly Grant[] = capabilities.grants

/** "*" matches any text, including none; everything else matches itself. Case-sensitive. */
export function addressMatches(pattern: string, address: string): boolean {
  const pieces = pattern.split('*')
  const first = pieces[0]!
  const last = pieces[pieces.length - 1]!
  if (pieces.length === 1) return address === pattern
  if (!address.startsWith(first) || address.length < first.length + last.length) return false
  if (!address.endsWith(last)) return false
  let at = first.length
  const end = address.length - last.length
  for (const piece of pieces.slice(1, -1)) {
    const found = address.indexOf(piece, at)
    if (found < 0 || found + piece.length > end) return false
    at = found + piece.length
  }
  return true
}

/** How the host answers `command` from the window `label`. */
export function admission(label: string, command: string): Admission {
  if (command === RUN_SIDECAR) return 'admitted'
  if (!KNOWN_OPERATIONS.has(command)) return 'not-found'
  const granted = grants.some(
    (grant) => grant.windows.includes(label) && grant.operations.includes(command),
  )
  return granted ? 'admitted' : 'not-allowed'
}

/** Whether the opener's global scope admits `address` (an allow entry matches, no deny entry). */
export function openerAdmitsAddress(address: string): boolean {
  const scope: { allow: readonly AddressEntry[]; deny: readonly AddressEntry[] } =
    capabilities.globalScopes.opener
  const matches = (entry: AddressEntry): boolean =>
    entry.url !== undefined && addressMatches(entry.url, address)
  return scope.allow.some(matches) && !scope.deny.some(matches)
}

// Availability of an English account name on the "注册英文账号" page. Nothing here is recorded.

export type AvailabilityState = 'idle' | 'checking' | 'available' | 'taken' | 'malformed'

export const ACCOUNT_NAME_PATTERN = /^[A-Za-z0-9]{3,16}$/
const TAKEN_NAMES: ReadonlySet<string> = new Set(['admin', 'test', 'user', 'demo', 'root', 'system'])
export const CHECK_DURATION_MS = 1000

export const AVAILABILITY_TEXTS: Readonly<Record<AvailabilityState, string>> = {
  idle: '请输入账号名进行检查',
  checking: '检查中...',
  available: '✓ 该账号可用',
  taken: '✗ 该账号已被占用',
  malformed: '✗ 账号格式不正确',
}
export const MALFORMED_NAME_WARNING = '账号格式不正确，请使用3-16位英文字母和数字'

/** The verdict once the check has run (the name is well formed). */
export function availabilityOf(name: string): 'available' | 'taken' {
  return TAKEN_NAMES.has(name.toLowerCase()) ? 'taken' : 'available'
}

export interface AvailabilityCheck {
  /** The state right after an input; a well-formed name continues with a check. */
  input(name: string): AvailabilityState
  /** Drops a pending check (leaving the page, clearing the form). */
  cancel(): void
}

/**
 * One check at a time: every input cancels the check still pending for the previous text, so
 * the verdict shown always belongs to the name in the field.
 */
export function createAvailabilityCheck(
  onVerdict: (state: 'available' | 'taken', name: string) => void,
  durationMs: number = CHECK_DURATION_MS,
): AvailabilityCheck {
  let pending: ReturnType<typeof setTimeout> | undefined
  const cancel = (): void => {
    if (pending !== undefined) clearTimeout(pending)
    pending = undefined
  }
  return {
    input(name) {
      cancel()
      if (name === '') return 'idle'
      if (!ACCOUNT_NAME_PATTERN.test(name)) return 'malformed'
      pending = setTimeout(() => {
        pending = undefined
        onVerdict(availabilityOf(name), name)
      }, durationMs)
      return 'checking'
    },
    cancel,
  }
}

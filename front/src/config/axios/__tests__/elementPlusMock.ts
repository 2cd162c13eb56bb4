// Element Plus feedback widgets as spies; boxes stay open until a test answers them.
import { vi } from 'vitest'

export const ElMessage = { error: vi.fn(), warning: vi.fn(), success: vi.fn(), info: vi.fn() }
export const ElNotification = { error: vi.fn(), success: vi.fn() }
export const ElMessageBox = {
  confirm: vi.fn(() => new Promise<never>(() => {})),
  prompt: vi.fn(() => new Promise<never>(() => {})),
}

export function resetElementPlusMocks(): void {
  for (const spy of [
    ...Object.values(ElMessage),
    ...Object.values(ElNotification),
    ...Object.values(ElMessageBox),
  ]) {
    spy.mockReset()
  }
  ElMessageBox.confirm.mockImplementation(() => new Promise<never>(() => {}))
  ElMessageBox.prompt.mockImplementation(() => new Promise<never>(() => {}))
}

import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { installHostShim, uninstallHostShim } from '@/host/shim'
import type { HostShim } from '@/host/shim'
import { useExamStore } from '@/store/modules/exam'

import { workspaceHoldsWork } from '../workspaceContents'

const ROOT = 'D:\\KSWJ\\2024001\\123456'

let shim: HostShim
beforeEach(() => {
  localStorage.clear()
  setActivePinia(createPinia())
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
})
afterEach(() => {
  uninstallHostShim()
  vi.restoreAllMocks()
})

describe('workspaceHoldsWork', () => {
  it.each([
    ['a material file', { [`${ROOT}\\文字\\3\\a.docx`]: 'x' }, true],
    ['only the judge records of choices', { [`${ROOT}\\_judge\\7_P201.json`]: '{}' }, true],
    ['no folder at all', {}, false],
  ])('is %s → %s, whatever the download counter says', async (_case, files, holds) => {
    shim = installHostShim({ label: 'login', files })
    useExamStore().filePathNumber = 0
    await expect(workspaceHoldsWork(ROOT)).resolves.toBe(holds)
  })

  it('an empty folder holds nothing', async () => {
    shim = installHostShim({ label: 'login' })
    shim.respond('fs|read_dir', { result: [] })
    await expect(workspaceHoldsWork(ROOT)).resolves.toBe(false)
  })

  it('a workspace restored from the server archive counts, before any read', async () => {
    shim = installHostShim({ label: 'login' })
    useExamStore().isWorkspaceRestored = true
    await expect(workspaceHoldsWork(ROOT)).resolves.toBe(true)
    expect(shim.callsOf('fs|read_dir')).toHaveLength(0)
  })

  it('an unreadable folder counts as holding work, so packing decides', async () => {
    shim = installHostShim({ label: 'login' })
    shim.respond('fs|read_dir', { error: 'failed to read dir: Permission denied (os error 13)' })
    await expect(workspaceHoldsWork(ROOT)).resolves.toBe(true)
  })
})

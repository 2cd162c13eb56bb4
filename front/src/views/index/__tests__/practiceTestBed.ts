// What the tests of the practice pages' logic stand on: a fresh store, the host shim as the home
// window, a router that only records where it was sent, confirm boxes answered yes (the test file
// mocks '@/views/index/confirmBox'), and a small paper as the server sends it.

import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, vi } from 'vitest'

import type { PaperBundle } from '@/api/exam/paper'
import type { HostShim } from '@/host/shim'
import { installHostShim, uninstallHostShim } from '@/host/shim'
import { confirmBox } from '@/views/index/confirmBox'

export interface PracticeTestBed {
  shim: HostShim
  router: { push: ReturnType<typeof vi.fn> }
}

/** Registers the hooks of the calling test file; the bed's fields are fresh in every test. */
export function usePracticeTestBed(): PracticeTestBed {
  const bed = {} as PracticeTestBed
  beforeEach(() => {
    localStorage.clear()
    setActivePinia(createPinia())
    bed.shim = installHostShim({ label: 'home' })
    bed.router = { push: vi.fn(async () => undefined) }
    vi.clearAllMocks()
    vi.mocked(confirmBox).mockResolvedValue(true)
  })
  afterEach(() => {
    uninstallHostShim()
    vi.restoreAllMocks()
  })
  return bed
}

/** A paper of one single-choice question whose text is `text`. */
export function paperBundle(paperId: string, text = paperId): PaperBundle {
  return {
    paperId,
    examQuestionList: [{ quId: `${paperId}-1`, schemeId: 's', subjectName: '单选题', content: `<p>${text}</p>` }],
    educationPaperSchemeList: [{ schemeId: 's', quTitle: '一、单选题' }],
    stuInfoPaper: { nickName: '张三' },
    educationPaperParam: { isContent: '0' },
  }
}

// The settings window hands its records over by host events; whoever judges them listens.

import { emit } from '@/host'
import type { KaodianRecord } from '@/store/modules/settings'

export const KAODIAN_DATA_EVENT = 'winform-independent-kaodian-data'
export const KAODIAN_SUCCESS_EVENT = 'windows-system-kaodian-form-success'
export const KAODIAN_CANCEL_EVENT = 'windows-system-kaodian-form-cancel'

/** The exam page's question-context keys, as it left them when it opened this window. */
export interface QuestionContext {
  currentQuestionId: string | null
  currentQuestionQuNum: string | null
  currentFilePath: string | null
}

export interface KaodianPayload extends QuestionContext {
  kaodianList: KaodianRecord[]
  activeNavItem: string
  timestamp: number
}

/**
 * Read at save time, not at start: the student may have changed question while this window stayed
 * open, and the records belong to the question shown when they are saved.
 */
export function readQuestionContext(storage: Storage = window.localStorage): QuestionContext {
  return {
    currentQuestionId: storage.getItem('currentQuestionId'),
    currentQuestionQuNum: storage.getItem('currentQuestionQuNum'),
    currentFilePath: storage.getItem('currentFilePath'),
  }
}

/**
 * Sends the list, then the success notice. Rejects with the host's failure when either emit is
 * refused; the success notice is not sent when the list could not be.
 */
export async function emitKaodianList(
  list: readonly KaodianRecord[],
  activeNavItem: string,
): Promise<KaodianPayload> {
  const payload: KaodianPayload = {
    kaodianList: list.map((record) => ({ ...record })),
    activeNavItem,
    timestamp: Date.now(),
    ...readQuestionContext(),
  }
  console.info('保存设置并发送到windows系统设置题独立页面:', payload)
  await emit(KAODIAN_DATA_EVENT, payload)
  await emit(KAODIAN_SUCCESS_EVENT, { timestamp: Date.now() })
  return payload
}

export async function emitKaodianCancel(): Promise<void> {
  await emit(KAODIAN_CANCEL_EVENT, { timestamp: Date.now() })
}

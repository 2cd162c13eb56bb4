import { useExamStore } from '@/store/modules/exam'

// The temporary id ties one attempt at an exam to its judging, monitoring and upload calls.

/** Local-storage key of the temporary id of the current exam attempt. */
export const TEMPORARY_ID_KEY = 'temporaryId'
/** Local-storage key of the id the server returned for an exam resumed on another PC. */
export const TEMPORARY_ID_FOR_PC_EXAM_KEY = 'temporaryIdForPcExam'

const HEX_DIGITS = '0123456789abcdef'
const ID_LENGTH = 16

/** 16 hexadecimal digits, each drawn uniformly. */
export function generateTemporaryId(): string {
  const bytes = crypto.getRandomValues(new Uint8Array(ID_LENGTH))
  return Array.from(bytes, (byte) => HEX_DIGITS[byte % HEX_DIGITS.length]).join('')
}

export function setTemporaryId(id: string): void {
  localStorage.setItem(TEMPORARY_ID_KEY, id)
}

/** Forgets the current attempt's temporary id (at sign-out). */
export function removeTemporaryId(): void {
  localStorage.removeItem(TEMPORARY_ID_KEY)
}

/**
 * The id to send with the attempt's calls: the server's id while an exam resumed on another PC
 * runs (`isBackPcExam`, the exam store's flag), else this PC's; null when none is set.
 */
export function getTemporaryId(isBackPcExam = useExamStore().isBackPcExam): string | null {
  return localStorage.getItem(isBackPcExam ? TEMPORARY_ID_FOR_PC_EXAM_KEY : TEMPORARY_ID_KEY)
}

// Whether an attempt's workspace holds anything to hand in. Decided by the folder itself, not
// by how many materials this page downloaded: a workspace restored from the server's archive,
// judge records of choices or files the student made all count.

import { NOT_FOUND_TEXT, readDir } from '@/host'
import { useExamStore } from '@/store/modules/exam'

import { SUBMIT_TEXT } from './submitTexts'

export async function workspaceHoldsWork(root: string): Promise<boolean> {
  if (useExamStore().isWorkspaceRestored) return true
  try {
    return (await readDir(root)).length > 0
  } catch (error) {
    if (error instanceof Error && error.message.includes(NOT_FOUND_TEXT)) return false
    // Unsure is not empty: packing then either hands the work in or fails with a retry.
    console.error(SUBMIT_TEXT.workspaceUnreadableLog, error)
    return true
  }
}

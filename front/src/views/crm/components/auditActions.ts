// Approval of contracts and receivables from their lists: " 提交审核 " of a draft and " 查看审批 "
// of the others.

import type { Router } from 'vue-router'

import { useMessage } from '@/hooks/web/useMessage'

/** `CRM_AUDIT_STATUS` of a record not yet submitted: it may be submitted (and edited). */
export const AUDIT_DRAFT = 0

export const SUBMITTED_TEXT = '提交审核成功！'

/** Opens the record's process instance. */
export function openApproval(router: Router, processInstanceId: string | number | undefined | null): void {
  if (processInstanceId === undefined || processInstanceId === null || processInstanceId === '') return
  void router.push({ name: 'BpmProcessInstanceDetail', query: { id: String(processInstanceId) } })
}

/**
 * Asks, submits and reports; "提交审核成功！" only once the server said so. A cancelled question or
 * a refused submit (shown by the HTTP client) changes nothing. Resolves true when submitted.
 */
export async function submitForAudit(question: string, send: () => Promise<unknown>, after: () => unknown): Promise<boolean> {
  const message = useMessage()
  try {
    await message.confirm(question)
  } catch {
    return false
  }
  try {
    await send()
  } catch (error) {
    console.warn('[审批] 提交未完成:', error instanceof Error ? error.message : error)
    return false
  }
  message.success(SUBMITTED_TEXT)
  await after()
  return true
}

import type { Router } from 'vue-router'

import type { Id } from '@/api/crud'

/** Opens an instance's detail page; `taskId` when opened from a task, `activityId` from a copy. */
export function openInstanceDetail(router: Router, id: Id, extra: { taskId?: Id; activityId?: string } = {}): void {
  const query: Record<string, string> = { id: String(id) }
  if (extra.taskId !== undefined && extra.taskId !== null) query.taskId = String(extra.taskId)
  if (extra.activityId) query.activityId = extra.activityId
  void router.push({ name: 'BpmProcessInstanceDetail', query })
}

// The approval path a start form previews. Every change of the form's values asks the server again,
// and replies may come back in any order: only the reply to the latest values sets the path and the
// nodes the starter must choose for. Choices are kept by node id, so a node that stays on the path
// (or comes back to it) keeps its users.
import { computed, ref } from 'vue'

import type { ActivityNode } from '../detail/timelineRules'
import { choicesForPath, firstUnchosenNode, startUserSelectNodes } from './startRules'

/** The activity id that asks the path of a process not started yet. */
export const START_USER_NODE_ID = 'StartUserNode'

export interface PathPreview {
  activityNodes?: ActivityNode[] | null
}

/** What became of one preview request. */
export type PreviewOutcome<D> = { kind: 'shown'; detail: D } | { kind: 'missing' } | { kind: 'stale' }

export function useApprovalPath<D extends PathPreview>(fetchPreview: (values: Record<string, unknown>) => Promise<D | null | undefined>) {
  const activityNodes = ref<ActivityNode[]>([])
  const selectNodes = ref<ActivityNode[]>([])
  const chosen = ref<Record<string, number[]>>({})
  let latest = 0
  let pending: Promise<unknown> = Promise.resolve()

  /** Asks the path for these values; a reply overtaken by a later request changes nothing. */
  async function refresh(values: Record<string, unknown>): Promise<PreviewOutcome<D>> {
    const ticket = ++latest
    const request = fetchPreview(values)
    pending = request.catch(() => undefined)
    const detail = await request.catch((error: unknown) => {
      if (ticket === latest) throw error
      return undefined
    })
    if (ticket !== latest) return { kind: 'stale' }
    if (!detail) return { kind: 'missing' }
    activityNodes.value = detail.activityNodes ?? []
    selectNodes.value = startUserSelectNodes(activityNodes.value)
    return { kind: 'shown', detail }
  }

  /** Resolves once the latest request (and any sent while waiting) has been answered. */
  async function settled(): Promise<void> {
    let seen: Promise<unknown>
    do {
      seen = pending
      await seen
    } while (seen !== pending)
  }

  function choose(nodeId: string, userIds: number[]): void {
    chosen.value = { ...chosen.value, [nodeId]: userIds }
  }

  /** Forgets the path and every choice (another definition, another start). */
  function reset(): void {
    latest++
    pending = Promise.resolve()
    activityNodes.value = []
    selectNodes.value = []
    chosen.value = {}
  }

  /** The starter's choices for the shown path: node id → chosen user ids. */
  const assignees = computed(() => choicesForPath(selectNodes.value, chosen.value))

  /** The first node of the shown path that still waits for the starter's choice. */
  function unchosenNode(): ActivityNode | undefined {
    return firstUnchosenNode(selectNodes.value, assignees.value)
  }

  return { activityNodes, selectNodes, assignees, refresh, settled, choose, reset, unchosenNode }
}

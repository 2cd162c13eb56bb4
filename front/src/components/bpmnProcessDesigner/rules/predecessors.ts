// The nodes a user task may return to: every node from which a sequence-flow path leads to it.
import type { ModdleElement } from '../types'

/** The sequence flows ending at each node of the task's container. */
function incomingFlows(task: ModdleElement): Map<ModdleElement, ModdleElement[]> {
  const incoming = new Map<ModdleElement, ModdleElement[]>()
  const siblings = (task.$parent?.flowElements as ModdleElement[] | undefined) ?? []
  for (const flow of siblings) {
    if (flow.$type !== 'bpmn:SequenceFlow' || !flow.targetRef) continue
    incoming.set(flow.targetRef, [...(incoming.get(flow.targetRef) ?? []), flow])
  }
  return incoming
}

/**
 * Walks the flows backwards, nearest first. A visited set ends the walk on loops, the task itself
 * is never its own predecessor, and start events are left out.
 */
export function findPredecessors(task: ModdleElement): ModdleElement[] {
  const incoming = incomingFlows(task)
  const found: ModdleElement[] = []
  const visited = new Set<ModdleElement>([task])
  let frontier: ModdleElement[] = [task]
  while (frontier.length > 0) {
    const next: ModdleElement[] = []
    for (const node of frontier) {
      for (const flow of incoming.get(node) ?? []) {
        const source = flow.sourceRef as ModdleElement | undefined
        if (!source || visited.has(source)) continue
        visited.add(source)
        next.push(source)
        if (source.$type !== 'bpmn:StartEvent') found.push(source)
      }
    }
    frontier = next
  }
  return found
}

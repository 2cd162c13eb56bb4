// Progress marks of a process instance on its diagram.
import { BpmProcessInstanceStatus } from '@/utils/constants'

export interface ModelView {
  processInstance?: { status?: number; [key: string]: unknown }
  tasks?: TaskRecord[]
  finishedTaskActivityIds?: string[]
  unfinishedTaskActivityIds?: string[]
  rejectedTaskActivityIds?: string[]
  finishedSequenceFlowActivityIds?: string[]
}

export interface TaskRecord {
  taskDefinitionKey?: string
  [key: string]: unknown
}

/** A diagram element as far as marking needs it. */
export interface MarkableElement {
  id: string
  type: string
  businessObject: { conditionExpression?: unknown }
}

export type Marker = 'success' | 'primary' | 'danger' | 'cancel' | 'condition-expression'

/** The markers of every element the view marks, by element id. */
export function markersOf(elements: readonly MarkableElement[], view: ModelView | undefined): Map<string, Marker[]> {
  const markers = new Map<string, Marker[]>()
  if (!view) return markers
  const add = (id: string, ...names: Marker[]): void => {
    markers.set(id, [...(markers.get(id) ?? []).filter((name) => !names.includes(name)), ...names])
  }
  const byId = new Map(elements.map((element) => [element.id, element]))
  for (const id of view.finishedSequenceFlowActivityIds ?? []) {
    const flow = byId.get(id)
    if (!flow) continue
    if (flow.businessObject.conditionExpression) add(id, 'success', 'condition-expression')
    else add(id, 'success')
  }
  for (const id of view.finishedTaskActivityIds ?? []) add(id, 'success')
  for (const id of view.unfinishedTaskActivityIds ?? []) add(id, 'primary')
  for (const id of view.rejectedTaskActivityIds ?? []) add(id, 'danger')
  const status = view.processInstance?.status
  const endMarker: Marker | undefined =
    status === BpmProcessInstanceStatus.CANCEL ? 'cancel' : status === BpmProcessInstanceStatus.REJECT ? 'danger' : undefined
  if (endMarker) {
    for (const element of elements) {
      if (element.type !== 'bpmn:EndEvent') continue
      markers.set(element.id, [...(markers.get(element.id) ?? []).filter((name) => name !== 'success'), endMarker])
    }
  }
  return markers
}

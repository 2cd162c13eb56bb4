// The editor's context pad: the library's pad with the console's texts, appending a user task
// where the library appends a plain task, and nothing for labels or on connections.
import BaseContextPadProvider from 'bpmn-js/lib/features/context-pad/ContextPadProvider'

import type { DiagramElement } from '../../types'
import type { Translate } from '../translate'

interface PadEntry {
  group: string
  className: string
  title: string
  action: Record<string, (event: Event, element: DiagramElement) => unknown>
}

const TITLE_KEYS: Readonly<Record<string, string>> = {
  'append.end-event': 'Append EndEvent',
  'append.gateway': 'Append Gateway',
  'append.append-task': 'Append Task',
  'append.intermediate-event': 'Append Intermediate/Boundary Event',
  'append.compensation-activity': 'Append compensation activity',
  'lane-insert-above': 'Add Lane above',
  'lane-insert-below': 'Add Lane below',
  'lane-divide-two': 'Divide into two Lanes',
  'lane-divide-three': 'Divide into three Lanes',
  replace: 'Change type',
  delete: 'Remove',
}

function connectTitleKey(element: DiagramElement): string {
  const bo = element.businessObject
  if (bo.$instanceOf?.('bpmn:DataObjectReference') || bo.$instanceOf?.('bpmn:DataStoreReference')) {
    return 'Connect using DataInputAssociation'
  }
  if (bo.isForCompensation || bo.$instanceOf?.('bpmn:TextAnnotation')) return 'Connect using Association'
  return 'Connect using Sequence/MessageFlow or Association'
}

/* eslint-disable @typescript-eslint/no-explicit-any -- the library's services are untyped here */
export default class ConsoleContextPadProvider extends (BaseContextPadProvider as any) {
  static $inject = (BaseContextPadProvider as any).$inject

  getContextPadEntries(element: DiagramElement): Record<string, PadEntry> {
    if (element.type === 'label') return {}
    const entries = super.getContextPadEntries(element) as Record<string, PadEntry>
    const translate = this._translate as Translate
    if (element.waypoints) delete entries['append.text-annotation']
    for (const [key, titleKey] of Object.entries(TITLE_KEYS)) {
      const entry = entries[key]
      if (entry) entry.title = translate(titleKey)
    }
    if (entries.connect) entries.connect.title = translate(connectTitleKey(element))
    const appendTask = entries['append.append-task']
    if (appendTask) appendTask.action = this.appendUserTask()
    return entries
  }

  /** Appending a task appends a user task: placed automatically where possible, else dragged. */
  private appendUserTask(): PadEntry['action'] {
    const newTask = (): unknown => this._elementFactory.createShape({ type: 'bpmn:UserTask' })
    const dragStart = (event: Event, element: DiagramElement): void => this._create.start(event, newTask(), { source: element })
    const autoPlace = this._autoPlace
    return {
      dragstart: dragStart,
      click: autoPlace ? (_event, element) => autoPlace.append(element, newTask()) : dragStart,
    }
  }
}
/* eslint-enable @typescript-eslint/no-explicit-any */

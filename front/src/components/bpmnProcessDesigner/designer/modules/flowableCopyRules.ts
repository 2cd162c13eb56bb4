// Which flowable extension elements travel with a copied element: only into elements they are
// allowed in; retry cycles only with timer or signal events or multi-instance; connectors and
// fields only with message events.
import type { ModdleElement } from '../../types'

interface CopyContext {
  parent: ModdleElement
  property: unknown
}

function isFlowable(value: unknown): value is ModdleElement {
  return typeof value === 'object' && value !== null && String((value as ModdleElement).$type).startsWith('flowable:')
}

/** The element an extension entry would end up in (the owner of its extension list). */
function owner(parent: ModdleElement): ModdleElement | undefined {
  return parent.$type === 'bpmn:ExtensionElements' ? parent.$parent : parent
}

function hasEventDefinition(element: ModdleElement, type: string): boolean {
  return ((element.eventDefinitions as ModdleElement[] | undefined) ?? []).some((definition) => definition.$type === type)
}

export function canCopyFlowable(property: ModdleElement, parent: ModdleElement): boolean {
  const target = owner(parent)
  if (!target?.$instanceOf) return true
  switch (property.$type) {
    case 'flowable:FailedJobRetryTimeCycle':
      return (
        hasEventDefinition(target, 'bpmn:TimerEventDefinition') ||
        hasEventDefinition(target, 'bpmn:SignalEventDefinition') ||
        target.$instanceOf('bpmn:MultiInstanceLoopCharacteristics')
      )
    case 'flowable:Connector':
    case 'flowable:Field':
      // a listener's injected fields always go with their listener
      return (
        target.$type.startsWith('flowable:') ||
        target.$instanceOf('bpmn:MessageEventDefinition') ||
        hasEventDefinition(target, 'bpmn:MessageEventDefinition')
      )
    default: {
      const allowedIn = (property.$descriptor?.meta?.allowedIn as string[] | undefined) ?? ['*']
      return allowedIn.includes('*') || allowedIn.some((type) => target.$instanceOf?.(type))
    }
  }
}

class FlowableCopyRules {
  static $inject = ['eventBus']

  constructor(eventBus: { on: (event: string, callback: (context: CopyContext) => unknown) => void }) {
    eventBus.on('moddleCopy.canCopyProperty', ({ property, parent }) => {
      if (isFlowable(property) && !canCopyFlowable(property, parent)) return false
      return undefined
    })
  }
}

export const flowableCopyRulesModule = {
  __init__: ['flowableCopyRules'],
  flowableCopyRules: ['type', FlowableCopyRules],
}

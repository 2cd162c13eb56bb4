// The flowable vocabulary of the console's process documents and the model factory that knows it.
import { BpmnModdle } from 'bpmn-moddle'

import type { Moddle } from '../types'

import flowableDescriptor from './flowable.json'

export { flowableDescriptor }

export const FLOWABLE_PREFIX = 'flowable'
export const FLOWABLE_URI = 'http://flowable.org/bpmn'

/** Descriptors by designer prefix; the console builds only `flowable`. */
export const MODDLE_DESCRIPTORS: Readonly<Record<string, unknown>> = { flowable: flowableDescriptor }

export function createModdle(): Moddle {
  return new BpmnModdle({ flowable: flowableDescriptor })
}

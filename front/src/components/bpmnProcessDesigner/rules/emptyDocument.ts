// The document a new model starts from.
import { FLOWABLE_PREFIX, FLOWABLE_URI } from '../moddle'
import type { Moddle } from '../types'

import { prefixConsoleAttributes } from './xmlText'

const BPMN_MODEL_URI = 'http://www.omg.org/spec/BPMN/20100524/MODEL'

/** An XML name: a letter or "_" followed by letters, digits, "-", "_", "." or "$"; the only ids the engine reads. */
export const XML_NAME = /^[A-Za-z_][\w\-.$]*$/

/**
 * A process with no elements and its empty diagram, built with the model factory so that any
 * name (with "&", "<" or quotes) is escaped by the writer.
 */
export async function buildEmptyDocument(
  moddle: Moddle,
  processId?: string,
  processName?: string,
  now: number = Date.now(),
): Promise<string> {
  // a key that is no XML name would make the document unreadable: the process gets a generated id
  const id = processId && XML_NAME.test(processId) ? processId : `Process_${now}`
  const name = processName || `业务流程_${now}`
  const process = moddle.create('bpmn:Process', { id, name, isExecutable: true, flowElements: [] })
  const plane = moddle.create('bpmndi:BPMNPlane', { id: 'BPMNPlane_1', bpmnElement: process })
  const diagram = moddle.create('bpmndi:BPMNDiagram', { id: 'BPMNDiagram_1', plane })
  const definitions = moddle.create('bpmn:Definitions', {
    id: `diagram_${id}`,
    targetNamespace: FLOWABLE_URI,
    rootElements: [process],
    diagrams: [diagram],
  })
  Object.assign(definitions.$attrs ?? {}, {
    'xmlns:bpmn2': BPMN_MODEL_URI,
    'xmlns:xsi': 'http://www.w3.org/2001/XMLSchema-instance',
    [`xmlns:${FLOWABLE_PREFIX}`]: FLOWABLE_URI,
  })
  const { xml } = await moddle.toXML(definitions, { format: true })
  return prefixConsoleAttributes(xml)
}

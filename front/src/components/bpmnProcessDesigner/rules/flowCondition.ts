// Sequence-flow kinds: normal, the source's default, or conditional (expression or script).
import type { Moddle, ModdleElement } from '../types'

export type FlowType = 'normal' | 'default' | 'condition'

export interface FlowConditionForm {
  type: FlowType
  conditionType: 'expression' | 'script'
  body: string
  language: string
  scriptType: 'inlineScript' | 'externalScript'
  resource: string
}

function text(value: unknown): string {
  return value === undefined || value === null ? '' : String(value)
}

export function readFlowCondition(flow: ModdleElement): FlowConditionForm {
  const form: FlowConditionForm = {
    type: 'normal',
    conditionType: 'expression',
    body: '',
    language: '',
    scriptType: 'inlineScript',
    resource: '',
  }
  if (flow.sourceRef?.default && flow.sourceRef.default === flow) return { ...form, type: 'default' }
  const condition = flow.conditionExpression as ModdleElement | undefined
  if (!condition) return form
  form.type = 'condition'
  form.body = text(condition.body)
  form.language = text(condition.language)
  if (condition.resource) {
    return { ...form, conditionType: 'script', scriptType: 'externalScript', resource: text(condition.resource) }
  }
  if (condition.language) return { ...form, conditionType: 'script', scriptType: 'inlineScript' }
  return form
}

/** The condition element of a conditional flow (undefined for the other kinds). */
export function buildConditionExpression(moddle: Moddle, form: FlowConditionForm): ModdleElement | undefined {
  if (form.type !== 'condition') return undefined
  if (form.conditionType === 'expression') return moddle.create('bpmn:FormalExpression', { body: form.body })
  if (form.scriptType === 'externalScript') {
    return moddle.create('bpmn:FormalExpression', { language: form.language, resource: form.resource })
  }
  return moddle.create('bpmn:FormalExpression', { language: form.language, body: form.body })
}

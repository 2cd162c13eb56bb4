// Execution and task listeners: the form the panel edits, the elements written, and entries of
// the listener library.
import { generateRandomStr } from '@/utils'

import type { Moddle, ModdleElement } from '../types'

export type ListenerKind = 'execution' | 'task'

export const LISTENER_ELEMENT_TYPE: Readonly<Record<ListenerKind, string>> = {
  execution: 'flowable:ExecutionListener',
  task: 'flowable:TaskListener',
}

export type ListenerType = 'classListener' | 'expressionListener' | 'delegateExpressionListener' | 'scriptListener'

export const LISTENER_TYPE_LABEL: Readonly<Record<ListenerType, string>> = {
  classListener: 'Java 类',
  expressionListener: '表达式',
  delegateExpressionListener: '代理表达式',
  scriptListener: '脚本',
}

export const EXECUTION_EVENTS = ['start', 'end'] as const

export const TASK_EVENTS = ['create', 'assignment', 'complete', 'delete', 'update', 'timeout'] as const

export const TASK_EVENT_LABEL: Readonly<Record<string, string>> = {
  create: '创建',
  assignment: '指派',
  complete: '完成',
  delete: '删除',
  update: '更新',
  timeout: '超时',
}

export type ScriptType = 'inlineScript' | 'externalScript'

export type TimerDefinitionType = 'date' | 'duration' | 'cycle' | 'null'

const TIMER_PROPERTY: Readonly<Record<Exclude<TimerDefinitionType, 'null'>, string>> = {
  date: 'timeDate',
  duration: 'timeDuration',
  cycle: 'timeCycle',
}

export interface ListenerField {
  name: string
  fieldType: 'string' | 'expression'
  value: string
}

export interface ListenerForm {
  event: string
  id: string
  listenerType: ListenerType
  class: string
  expression: string
  delegateExpression: string
  scriptFormat: string
  scriptType: ScriptType
  value: string
  resource: string
  timerType: TimerDefinitionType
  timer: string
  fields: ListenerField[]
}

export function emptyListenerForm(kind: ListenerKind): ListenerForm {
  return {
    event: kind === 'execution' ? 'start' : 'create',
    id: '',
    listenerType: 'classListener',
    class: '',
    expression: '',
    delegateExpression: '',
    scriptFormat: '',
    scriptType: 'inlineScript',
    value: '',
    resource: '',
    timerType: 'null',
    timer: '',
    fields: [],
  }
}

function text(value: unknown): string {
  return value === undefined || value === null ? '' : String(value)
}

function readField(field: ModdleElement): ListenerField {
  if (field.expression) return { name: text(field.name), fieldType: 'expression', value: text(field.expression.body) }
  return { name: text(field.name), fieldType: 'string', value: text(field.string ? field.string.body : field.stringValue) }
}

function readTimer(listener: ModdleElement): Pick<ListenerForm, 'timerType' | 'timer'> {
  const definition = (listener.eventDefinitions as ModdleElement[] | undefined)?.[0]
  if (!definition) return { timerType: 'null', timer: '' }
  for (const [type, property] of Object.entries(TIMER_PROPERTY)) {
    if (definition[property]) return { timerType: type as TimerDefinitionType, timer: text(definition[property].body) }
  }
  return { timerType: 'null', timer: '' }
}

/** The panel's form of a stored listener. */
export function readListener(listener: ModdleElement, kind: ListenerKind): ListenerForm {
  const form = emptyListenerForm(kind)
  form.event = text(listener.event)
  form.id = text(listener.id)
  if (listener.script) {
    form.listenerType = 'scriptListener'
    form.scriptFormat = text(listener.script.scriptFormat)
    form.scriptType = listener.script.resource ? 'externalScript' : 'inlineScript'
    form.resource = text(listener.script.resource)
    form.value = text(listener.script.value)
  } else if (listener.expression) {
    form.listenerType = 'expressionListener'
    form.expression = text(listener.expression)
  } else if (listener.delegateExpression) {
    form.listenerType = 'delegateExpressionListener'
    form.delegateExpression = text(listener.delegateExpression)
  } else {
    form.class = text(listener.class)
  }
  form.fields = ((listener.fields as ModdleElement[] | undefined) ?? []).map(readField)
  return { ...form, ...readTimer(listener) }
}

/** "TimerEventDefinition_" and eight letters or digits: the id of a timeout listener's timer. */
export function timerDefinitionId(): string {
  return `TimerEventDefinition_${generateRandomStr(8)}`
}

function buildField(moddle: Moddle, field: ListenerField): ModdleElement {
  const content =
    field.fieldType === 'expression'
      ? { expression: moddle.create('flowable:Expression', { body: field.value }) }
      : { string: moddle.create('flowable:String', { body: field.value }) }
  return moddle.create('flowable:Field', { name: field.name, ...content })
}

/** The listener element for a form: exactly one implementation, its fields and, for a timeout, its timer. */
export function buildListener(moddle: Moddle, kind: ListenerKind, form: ListenerForm): ModdleElement {
  const attrs: Record<string, unknown> = { event: form.event }
  if (kind === 'task' && form.id !== '') attrs.id = form.id
  switch (form.listenerType) {
    case 'expressionListener':
      attrs.expression = form.expression
      break
    case 'delegateExpressionListener':
      attrs.delegateExpression = form.delegateExpression
      break
    case 'scriptListener':
      attrs.script = moddle.create(
        'flowable:Script',
        form.scriptType === 'externalScript'
          ? { scriptFormat: form.scriptFormat, resource: form.resource }
          : { scriptFormat: form.scriptFormat, value: form.value },
      )
      break
    default:
      attrs.class = form.class
  }
  if (form.fields.length > 0) attrs.fields = form.fields.map((field) => buildField(moddle, field))
  if (kind === 'task' && form.event === 'timeout' && form.timerType !== 'null') {
    const timer = moddle.create('bpmn:FormalExpression', { body: form.timer })
    attrs.eventDefinitions = [
      moddle.create('bpmn:TimerEventDefinition', { id: timerDefinitionId(), [TIMER_PROPERTY[form.timerType]]: timer }),
    ]
  }
  return moddle.create(LISTENER_ELEMENT_TYPE[kind], attrs)
}

/** An entry of the listener library. */
export interface LibraryListener {
  event: string
  valueType: string
  value: string
}

const LIBRARY_VALUE_TYPE: Readonly<Record<string, ListenerType>> = {
  class: 'classListener',
  expression: 'expressionListener',
  delegateExpression: 'delegateExpressionListener',
}

/** The form of a library entry: its event and value, no fields. Other value types are refused. */
export function listenerFromLibrary(kind: ListenerKind, entry: LibraryListener): ListenerForm {
  const listenerType = LIBRARY_VALUE_TYPE[entry.valueType]
  if (!listenerType) throw new Error('未知的监听器类型')
  const form = emptyListenerForm(kind)
  form.event = entry.event
  form.listenerType = listenerType
  if (listenerType === 'classListener') form.class = entry.value
  else if (listenerType === 'expressionListener') form.expression = entry.value
  else form.delegateExpression = entry.value
  return form
}

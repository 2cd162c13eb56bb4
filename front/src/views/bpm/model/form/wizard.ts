// The model wizard's record: defaults, loading by the wizard's type, the rules of each step
// (checked against the record, whichever step is on screen) and the process-code example.
import dayjs from 'dayjs'

import type { HttpRequestSetting, ModelVO } from '@/api/bpm/model'
import { FORM_TYPE_CUSTOM, FORM_TYPE_NORMAL } from '@/components/SimpleProcessDesignerV2'

export const MODEL_TYPE_BPMN = 10
export const MODEL_TYPE_SIMPLE = 20

/** Who may start: everybody, the listed users, the listed departments. */
export const START_USER_TYPE = { ALL: 0, USERS: 1, DEPTS: 2 } as const

/** What the wizard edits: the model record and who may start it. */
export interface WizardRecord extends ModelVO {
  startUserType: number
}

export type WizardType = 'create' | 'update' | 'copy' | 'definition'

export const STEPS = ['基本信息', '表单设计', '流程设计', '更多设置'] as const

export const NOTIFICATION_FIELDS = [
  'processBeforeTriggerSetting',
  'processAfterTriggerSetting',
  'taskBeforeTriggerSetting',
  'taskAfterTriggerSetting',
] as const
export type NotificationField = (typeof NOTIFICATION_FIELDS)[number]

export const defaultProcessIdRule = () => ({ enable: false, prefix: '', infix: '', postfix: '', length: 5 })
export const defaultTitleSetting = () => ({ enable: false, title: '' })
export const defaultSummarySetting = () => ({ enable: false, summary: [] as string[] })
export const emptyHttpRequestSetting = (): HttpRequestSetting => ({ url: '', header: [], body: [], response: [] })

/** A new model: a BPMN model with a process form, visible to and startable by everybody, managed by `userId`. */
export function newModel(userId: number | undefined): WizardRecord {
  return {
    id: undefined,
    key: '',
    name: '',
    category: undefined,
    icon: undefined,
    description: '',
    type: MODEL_TYPE_BPMN,
    formType: FORM_TYPE_NORMAL,
    formId: '',
    formCustomCreatePath: '',
    formCustomViewPath: '',
    visible: true,
    startUserType: START_USER_TYPE.ALL,
    startUserIds: [],
    startDeptIds: [],
    managerUserIds: userId === undefined ? [] : [userId],
    allowCancelRunningProcess: true,
    processIdRule: defaultProcessIdRule(),
    autoApprovalType: 0,
    titleSetting: defaultTitleSetting(),
    summarySetting: defaultSummarySetting(),
    processBeforeTriggerSetting: null,
    processAfterTriggerSetting: null,
    taskBeforeTriggerSetting: null,
    taskAfterTriggerSetting: null,
    bpmnXml: null,
    simpleModel: null,
  }
}

/** 1 when users are listed, else 2 when departments are, else 0. */
export function startUserTypeOf(model: Pick<ModelVO, 'startUserIds' | 'startDeptIds'>): number {
  if ((model.startUserIds ?? []).length > 0) return START_USER_TYPE.USERS
  if ((model.startDeptIds ?? []).length > 0) return START_USER_TYPE.DEPTS
  return START_USER_TYPE.ALL
}

/** A stored node tree: the text of a definition, or nothing when the definition has none (a BPMN one). */
function parseSimpleModel(value: unknown): unknown {
  if (typeof value !== 'string') return value ?? null
  if (value.trim() === '') return null
  return JSON.parse(value)
}

/** A deployed definition as the wizard's record of its model (restoring it). */
export function modelOfDefinition(definition: Record<string, unknown>): ModelVO {
  const { modelType, modelId, simpleModel, ...rest } = definition
  return { ...(rest as unknown as ModelVO), type: Number(modelType), id: modelId as string | number, simpleModel: parseSimpleModel(simpleModel) }
}

/** A model as the copy starts out: no id, "副本" after its name, "_copy" after its key. */
export function copyOfModel(model: ModelVO): ModelVO {
  return { ...model, id: undefined, name: `${model.name}副本`, key: `${model.key}_copy` }
}

/** The loaded record with its missing settings completed. */
export function completeRecord(model: ModelVO): WizardRecord {
  return {
    ...newModel(undefined),
    ...model,
    startUserIds: model.startUserIds ?? [],
    startDeptIds: model.startDeptIds ?? [],
    managerUserIds: model.managerUserIds ?? [],
    startUserType: startUserTypeOf(model),
    processIdRule: model.processIdRule ?? defaultProcessIdRule(),
    autoApprovalType: model.autoApprovalType ?? 0,
    titleSetting: model.titleSetting ?? defaultTitleSetting(),
    summarySetting: model.summarySetting ?? defaultSummarySetting(),
  }
}

/** Changing who may start empties the list that no longer applies (both for everybody). */
export function applyStartUserType(record: WizardRecord, type: number): void {
  record.startUserType = type
  if (type !== START_USER_TYPE.USERS) record.startUserIds = []
  if (type !== START_USER_TYPE.DEPTS) record.startDeptIds = []
}

const filled = (value: unknown) => value !== undefined && value !== null && String(value).trim() !== ''

/** The basic step's rules, each with its message; the form shows them, the wizard checks the record by them. */
export const BASIC_RULES: ReadonlyArray<[keyof WizardRecord, string, (r: WizardRecord) => boolean]> = [
  ['name', '流程名称不能为空', (r) => filled(r.name)],
  ['key', '流程标识不能为空', (r) => filled(r.key)],
  ['category', '流程分类不能为空', (r) => filled(r.category)],
  ['type', '流程类型不能为空', (r) => filled(r.type)],
  ['visible', '是否可见不能为空', (r) => typeof r.visible === 'boolean'],
  ['managerUserIds', '流程管理员不能为空', (r) => (r.managerUserIds ?? []).length > 0],
]

export const FORM_RULES: ReadonlyArray<[keyof WizardRecord, string, (r: WizardRecord) => boolean]> = [
  ['formType', '表单类型不能为空', (r) => filled(r.formType)],
  ['formId', '流程表单不能为空', (r) => r.formType !== FORM_TYPE_NORMAL || filled(r.formId)],
  ['formCustomCreatePath', '表单提交路由不能为空', (r) => r.formType !== FORM_TYPE_CUSTOM || filled(r.formCustomCreatePath)],
  ['formCustomViewPath', '表单查看地址不能为空', (r) => r.formType !== FORM_TYPE_CUSTOM || filled(r.formCustomViewPath)],
]

/** The design of the record's type is present. */
export function hasDesign(record: Pick<ModelVO, 'type' | 'bpmnXml' | 'simpleModel'>): boolean {
  return record.type === MODEL_TYPE_SIMPLE ? (record.simpleModel ?? null) !== null : filled(record.bpmnXml)
}

const STEP_CHECKS: ReadonlyArray<{ step: number; message: string; valid: (r: WizardRecord) => boolean }> = [
  { step: 0, message: '请完善基本信息', valid: (r) => BASIC_RULES.every(([, , ok]) => ok(r)) },
  { step: 1, message: '请完善自定义表单信息', valid: (r) => FORM_RULES.every(([, , ok]) => ok(r)) },
  { step: 2, message: '请设计流程', valid: hasDesign },
]

/** Whether one step of the record is complete (the settings step always is). */
export function stepValid(record: WizardRecord, step: number): boolean {
  return STEP_CHECKS.find((check) => check.step === step)?.valid(record) ?? true
}

/** The first incomplete step in the order basic → form → design, with its message; undefined when all are complete. */
export function firstInvalidStep(record: WizardRecord): { step: number; message: string } | undefined {
  const failed = STEP_CHECKS.find((check) => !check.valid(record))
  return failed && { step: failed.step, message: failed.message }
}

/** The element form rules of a step's fields. */
export function formItemRules(
  rules: ReadonlyArray<[keyof WizardRecord, string, (r: WizardRecord) => boolean]>,
): Record<string, Array<{ required: boolean; message: string; trigger: string[] }>> {
  return Object.fromEntries(rules.map(([field, message]) => [field, [{ required: true, message, trigger: ['blur', 'change'] }]]))
}

export const INFIX_OPTIONS = [
  { label: '无', value: '' },
  { label: '精确到日', value: 'DAY' },
  { label: '精确到时', value: 'HOUR' },
  { label: '精确到分', value: 'MINUTE' },
  { label: '精确到秒', value: 'SECOND' },
] as const

const INFIX_FORMATS: Record<string, string> = {
  DAY: 'YYYYMMDD',
  HOUR: 'YYYYMMDDHH',
  MINUTE: 'YYYYMMDDHHmm',
  SECOND: 'YYYYMMDDHHmmss',
}

/** The process-code example: prefix, the time by the infix, suffix and 1 padded with zeros to length − 1 characters. */
export function processCodeExample(rule: ModelVO['processIdRule'], now: Date = new Date()): string {
  const format = INFIX_FORMATS[rule.infix]
  const time = format ? dayjs(now).format(format) : ''
  return `${rule.prefix ?? ''}${time}${rule.postfix ?? ''}${'1'.padStart(Math.max(rule.length - 1, 1), '0')}`
}

/** The title placeholders every model offers before its form's fields. */
export const TITLE_SYSTEM_FIELDS = [
  { label: '发起人', value: 'PROCESS_START_USER_ID' },
  { label: '发起时间', value: 'PROCESS_START_TIME' },
  { label: '流程名称', value: 'PROCESS_DEFINITION_NAME' },
] as const

/** The wizard's success text after saving, by its type. */
export const SAVE_MESSAGES: Record<WizardType, string> = {
  create: '新建成功，可点击【发布】按钮，进行发布模型',
  update: '修改成功，可点击【发布】按钮，进行发布模型',
  copy: '复制成功，可点击【发布】按钮，进行发布模型',
  definition: '恢复成功，可点击【发布】按钮，进行发布模型',
}

/** The route's type parameter as the wizard's type (a missing or unknown one creates). */
export function wizardTypeOf(value: unknown): WizardType {
  return value === 'update' || value === 'copy' || value === 'definition' ? value : 'create'
}

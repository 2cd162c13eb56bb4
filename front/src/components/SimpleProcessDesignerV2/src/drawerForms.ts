// Conversions between a node's stored record and the form its drawer edits (a copy, so that
// "取 消" leaves the node as it was).
import { decodeCandidateParam, encodeCandidateParam, type Id } from './candidateParam'
import type {
  FieldPermissionType} from './consts';
import {
  CandidateStrategy,
  type FieldPermission,
  type FormField,
  type HttpRequestParam,
  type ListenerHandler,
  type SimpleFlowNode,
} from './consts'
import { approverShowText, type ApproverLookups } from './showText'

/** A deep copy of a stored value, detached from the node (and from Vue's proxies). */
export function copyOf<T>(value: T): T {
  return value === undefined ? value : (JSON.parse(JSON.stringify(value)) as T)
}

/** One row per form field: a stored row keeps its permission, a new field gets `fallback`. */
export function buildFieldPermissions(fields: FormField[], stored: FieldPermission[] | undefined, fallback: FieldPermissionType): FieldPermission[] {
  return fields.map((field) => ({
    field: field.field,
    title: field.title,
    permission: stored?.find((row) => row.field === field.field)?.permission ?? fallback,
  }))
}

/** The approver fields of the user-task and copy drawers. */
export interface CandidateForm {
  candidateStrategy: CandidateStrategy | undefined
  roleIds: Id[]
  deptIds: Id[]
  postIds: Id[]
  userIds: Id[]
  userGroups: Id[]
  formUser: string
  formDept: string
  deptLevel: number
  expression: string
}

const DEPT_STRATEGIES: readonly CandidateStrategy[] = [CandidateStrategy.DEPT_MEMBER, CandidateStrategy.DEPT_LEADER, CandidateStrategy.MULTI_LEVEL_DEPT_LEADER]

export function emptyCandidateForm(strategy?: CandidateStrategy): CandidateForm {
  return { candidateStrategy: strategy, roleIds: [], deptIds: [], postIds: [], userIds: [], userGroups: [], formUser: '', formDept: '', deptLevel: 1, expression: '' }
}

function idsField(strategy: CandidateStrategy | undefined): keyof Pick<CandidateForm, 'roleIds' | 'deptIds' | 'postIds' | 'userIds' | 'userGroups'> | undefined {
  if (strategy === CandidateStrategy.ROLE) return 'roleIds'
  if (strategy === CandidateStrategy.POST) return 'postIds'
  if (strategy === CandidateStrategy.USER) return 'userIds'
  if (strategy === CandidateStrategy.USER_GROUP) return 'userGroups'
  if (strategy !== undefined && DEPT_STRATEGIES.includes(strategy)) return 'deptIds'
  return undefined
}

export function candidateFormOf(node: Pick<SimpleFlowNode, 'candidateStrategy' | 'candidateParam'>): CandidateForm {
  const form = emptyCandidateForm(node.candidateStrategy)
  const parts = decodeCandidateParam(node.candidateStrategy, node.candidateParam)
  const field = idsField(node.candidateStrategy)
  if (field) form[field] = parts.ids
  form.deptLevel = parts.level
  if (node.candidateStrategy === CandidateStrategy.FORM_USER) form.formUser = parts.field
  if (node.candidateStrategy === CandidateStrategy.FORM_DEPT_LEADER) form.formDept = parts.field
  form.expression = parts.expression
  return form
}

export function candidateParamOf(form: CandidateForm): string | undefined {
  const field = idsField(form.candidateStrategy)
  return encodeCandidateParam(form.candidateStrategy, {
    ids: field ? form[field] : [],
    level: form.deptLevel,
    field: form.candidateStrategy === CandidateStrategy.FORM_USER ? form.formUser : form.formDept,
    expression: form.expression,
  })
}

export function candidateShowText(form: CandidateForm, lookups: ApproverLookups): string {
  const param = candidateParamOf(form)
  return approverShowText(form.candidateStrategy, decodeCandidateParam(form.candidateStrategy, param), lookups)
}

/** Writes the strategy and its parameter (none for strategies without one). */
export function writeCandidate(node: SimpleFlowNode, form: CandidateForm): void {
  node.candidateStrategy = form.candidateStrategy
  const param = candidateParamOf(form)
  if (param === undefined) delete node.candidateParam
  else node.candidateParam = param
}

/** A listener as its form shows it: missing header or body lists become empty. */
export function listenerFormOf(listener: ListenerHandler | undefined): ListenerHandler {
  const copy = copyOf(listener) ?? { enable: false }
  return { ...copy, enable: Boolean(copy.enable), header: copy.header ?? [], body: copy.body ?? [] }
}

export function newHttpParam(): HttpRequestParam {
  return { key: '', type: 1, value: '' }
}

// Texts and decisions shared by the process instance lists.
import { BpmModelFormType, BpmProcessInstanceStatus } from '@/utils/constants'

export interface RunningTask {
  id: string | number
  name: string
  assigneeUser?: { nickname: string } | null
}

export interface InstanceStatusRow {
  status: number
  tasks?: RunningTask[] | null
}

/** The "流程状态" cell of a running instance: who works on it and the text after the name; undefined shows the status tag. */
export function runningTaskText(row: InstanceStatusRow): { assignee: string; text: string } | undefined {
  const tasks = row.tasks ?? []
  if (row.status !== BpmProcessInstanceStatus.RUNNING || tasks.length === 0) return undefined
  const first = tasks[0] as RunningTask
  const assignee = first.assigneeUser?.nickname ?? ''
  if (tasks.length === 1) return { assignee, text: ` (${first.name}) 审批中` }
  return { assignee, text: ` 等 ${tasks.length} 人 (${first.name})审批中` }
}

/** Why an instance cannot be started again, or undefined when it can (a business form starts its process itself). */
export function restartRefusal(formType: number | null | undefined): string | undefined {
  return formType === BpmModelFormType.CUSTOM ? '重新发起流程失败，原因：该流程使用业务表单，不支持重新发起' : undefined
}

/** The report's form-field filters as the server reads them: JSON text of the non-empty values. */
export function formFieldsParamsText(params: Readonly<Record<string, unknown>>): string {
  const filled: Record<string, unknown> = {}
  for (const [field, value] of Object.entries(params)) {
    if (value !== undefined && value !== null && value !== '') filled[field] = value
  }
  return JSON.stringify(filled)
}

/** A report cell: the instance's stored value of a form field, empty when absent. */
export function formVariableText(variables: Readonly<Record<string, unknown>> | null | undefined, field: string): string {
  const value = variables?.[field]
  if (value === undefined || value === null) return ''
  return typeof value === 'object' ? JSON.stringify(value) : String(value)
}

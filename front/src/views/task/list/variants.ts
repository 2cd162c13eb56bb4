// The three task lists differ only in these values: the task type they show and create, whether
// the status of tasks, papers and sessions is a switch, and which template parts can be copied.

import type { InjectionKey } from 'vue'

import type { ConsoleTaskType } from '@/api/exam/task'

export interface TaskVariant {
  taskType: ConsoleTaskType
  /** Status columns of tasks, papers and sessions are switches (on "0", off "1"), else tags. */
  statusSwitches: boolean
  /** Template parts offered in "选择所需参数". */
  templateParts: TemplatePart[]
}

export interface TemplatePart {
  value: string
  label: string
}

const PARTS: TemplatePart[] = [
  { value: '1', label: '试卷方案' },
  { value: '2', label: '试卷管理' },
  { value: '3', label: '参数设置' },
  { value: '4', label: '考场设置' },
  { value: '5', label: '人员设置' },
]

export const TASK_VARIANTS = {
  exam: { taskType: '1', statusSwitches: false, templateParts: PARTS.slice(0, 4) },
  collegeexam: { taskType: '2', statusSwitches: false, templateParts: PARTS.slice(0, 4) },
  trans: { taskType: '0', statusSwitches: true, templateParts: PARTS },
} satisfies Record<string, TaskVariant>

/** Guards of every button of the task pages, as the server hands them to teachers. */
export const TASK_PERMISSION = 'system:sms-channel'

/** Status values of tasks, papers and sessions. */
export const STATUS_ON = '0'
export const STATUS_OFF = '1'

/** The variant of the task page a component sits in (provided by the task list page). */
export const TASK_VARIANT: InjectionKey<TaskVariant> = Symbol('taskVariant')

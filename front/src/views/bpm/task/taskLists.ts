// The three task lists: waiting for the signed-in user, handled by them, and every task.
import { getTaskDonePage, getTaskManagerPage, getTaskTodoPage } from '@/api/bpm/task'
import type { TaskVO } from '@/api/bpm/task'
import type { ColumnSpec, CrudListDescriptor, FieldOption } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

import { durationText, timeText } from '../processInstance/components/cells'

const taskPageApi = (page: typeof getTaskTodoPage) => ({ page, delete: () => Promise.reject(new Error('任务不能删除')) })

const column = {
  process: { field: 'processInstanceName', label: '流程', minWidth: 180, formatter: (row) => row.processInstance?.name ?? '' },
  summary: { field: 'summary', label: '摘要', minWidth: 180 },
  starter: { field: 'startUserName', label: '发起人', minWidth: 100, formatter: (row) => row.processInstance?.startUser?.nickname ?? '' },
  name: { field: 'name', label: '当前任务', minWidth: 120 },
  taskStart: { field: 'createTime', label: '任务开始时间', kind: 'date' },
  taskEnd: { field: 'endTime', label: '任务结束时间', kind: 'date' },
  status: { field: 'status', label: '审批状态', kind: 'dict', dictType: DICT_TYPE.BPM_TASK_STATUS },
  reason: { field: 'reason', label: '审批建议', minWidth: 160 },
  duration: { field: 'durationInMillis', label: '耗时', minWidth: 140, formatter: (row) => durationText(row.durationInMillis) },
  instanceId: { field: 'processInstanceId', label: '流程编号', minWidth: 120, tooltip: true },
  taskId: { field: 'id', label: '任务编号', minWidth: 120, tooltip: true },
} satisfies Record<string, ColumnSpec<TaskVO>>

const nameFilter = { field: 'name', label: '任务名称', kind: 'input', placeholder: '请输入任务名称', initial: '' } as const

export function todoTaskList(categories: () => FieldOption[]): CrudListDescriptor<TaskVO> {
  return {
    name: '待办任务',
    api: taskPageApi(getTaskTodoPage),
    permission: 'bpm:task',
    actions: { create: false, edit: false, delete: false },
    filters: [nameFilter, { field: 'category', label: '流程分类', kind: 'select', placeholder: '请选择流程分类', options: categories }],
    columns: [
      column.process,
      column.summary,
      column.starter,
      // Both times of this list are the task's creation, as the list has always shown them.
      { field: 'startTime', label: '发起时间', width: 180, formatter: (row) => timeText(row.createTime) },
      { field: 'taskTime', label: '任务时间', width: 180, formatter: (row) => timeText(row.createTime) },
      column.name,
      column.instanceId,
      column.taskId,
    ],
    actionsWidth: 100,
    actionsFixed: true,
  }
}

export function doneTaskList(categories: () => FieldOption[]): CrudListDescriptor<TaskVO> {
  return {
    name: '已办任务',
    api: taskPageApi(getTaskDonePage),
    permission: 'bpm:task',
    actions: { create: false, edit: false, delete: false },
    filters: [
      nameFilter,
      { field: 'category', label: '流程分类', kind: 'select', placeholder: '请选择流程分类', options: categories },
      { field: 'status', label: '流程状态', kind: 'dictSelect', dictType: DICT_TYPE.BPM_TASK_STATUS, placeholder: '请选择流程状态' },
    ],
    columns: [
      column.process,
      column.summary,
      column.starter,
      { field: 'startTime', label: '发起时间', width: 180, formatter: (row) => timeText(row.processInstance?.startTime) },
      column.name,
      column.taskStart,
      column.taskEnd,
      column.status,
      column.reason,
      column.duration,
      column.instanceId,
      column.taskId,
    ],
    actionsWidth: 100,
    actionsFixed: true,
  }
}

export const managerTaskList: CrudListDescriptor<TaskVO> = {
  name: '流程任务',
  api: taskPageApi(getTaskManagerPage),
  permission: 'bpm:task',
  actions: { create: false, edit: false, delete: false },
  filters: [nameFilter, { field: 'createTime', label: '创建时间', kind: 'dateRange' }],
  columns: [
    column.process,
    column.starter,
    { field: 'startTime', label: '发起时间', width: 180, formatter: (row) => timeText(row.processInstance?.startTime) },
    column.name,
    column.taskStart,
    column.taskEnd,
    { field: 'assigneeName', label: '审批人', minWidth: 100, formatter: (row) => row.assigneeUser?.nickname ?? '' },
    column.status,
    column.reason,
    column.duration,
    column.instanceId,
    column.taskId,
  ],
  actionsWidth: 100,
  actionsFixed: true,
}

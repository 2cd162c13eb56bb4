// The task list of one variant: the console list family with the task endpoints.

import type { TaskRecord } from '@/api/exam/task'
import { deleteTask, deleteTasks, pageTasks } from '@/api/exam/task'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

import type { TaskVariant } from './variants'
import { TASK_PERMISSION } from './variants'

export function taskListDescriptor(variant: TaskVariant): CrudListDescriptor<TaskRecord> {
  return {
    name: '试卷任务列表',
    api: {
      page: (params) => pageTasks({ ...(params as object), taskType: variant.taskType } as Parameters<typeof pageTasks>[0]),
      delete: async (id) => {
        await deleteTask(String(id))
        return true
      },
      deleteList: async (ids) => {
        await deleteTasks(ids.map(String))
        return true
      },
    },
    permission: TASK_PERMISSION,
    rowKey: 'taskId',
    fixedQuery: { taskType: variant.taskType },
    filters: [
      { field: 'taskName', label: '任务名称', kind: 'input', placeholder: '请输入任务名称' },
      { field: 'status', label: '启用状态', kind: 'dictSelect', dictType: DICT_TYPE.SYS_STATUS, placeholder: '请选择启用状态' },
      { field: 'createTime', label: '创建时间', kind: 'dateRange' },
    ],
    columns: [
      { field: 'taskName', label: '任务名称' },
      { field: 'taskSpecialty', label: '专业' },
      { field: 'taskType', label: '试卷任务模式', kind: 'dict', dictType: DICT_TYPE.TASK_TYPE },
      { field: 'isTemplate', label: '是否为模板', kind: 'dict', dictType: DICT_TYPE.SYS_YES_NO },
      variant.statusSwitches
        ? { field: 'status', label: '启用状态', width: 120 }
        : { field: 'status', label: '启用状态', kind: 'dict', dictType: DICT_TYPE.SYS_STATUS },
      { field: 'createTime', label: '创建时间', kind: 'date' },
    ],
    batchDelete: { disabledWhileEmpty: true, emptyError: '请至少选择一条数据' },
    // " 编辑 " opens the task wizard with the row: the page puts it in the actions.
    actions: { edit: false },
  }
}

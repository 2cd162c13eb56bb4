// Every process instance, for process administrators.
import { getProcessInstanceManagerPage } from '@/api/bpm/processInstance'
import type { ProcessInstanceVO } from '@/api/bpm/processInstance'
import type { CrudListDescriptor, FieldOption } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

import { durationText } from '../components/cells'
import { instancePageApi } from '../processInstanceMy'

export function managerProcessList(users: () => FieldOption[], categories: () => FieldOption[]): CrudListDescriptor<ProcessInstanceVO> {
  return {
    name: '流程实例',
    api: instancePageApi(getProcessInstanceManagerPage),
    permission: 'bpm:process-instance',
    actions: { create: false, edit: false, delete: false },
    filters: [
      { field: 'startUserId', label: '发起人', kind: 'select', placeholder: '请选择发起人', options: users, props: { filterable: true } },
      { field: 'name', label: '流程名称', kind: 'input', placeholder: '请输入流程名称', initial: '' },
      { field: 'processDefinitionId', label: '所属流程', kind: 'input', placeholder: '请输入流程定义的编号' },
      { field: 'category', label: '流程分类', kind: 'select', placeholder: '请选择流程分类', options: categories },
      { field: 'status', label: '流程状态', kind: 'dictSelect', dictType: DICT_TYPE.BPM_PROCESS_INSTANCE_STATUS, placeholder: '请选择流程状态' },
      { field: 'createTime', label: '发起时间', kind: 'dateRange' },
    ],
    columns: [
      { field: 'name', label: '流程名称', minWidth: 200 },
      { field: 'categoryName', label: '流程分类', minWidth: 100 },
      { field: 'startUserName', label: '流程发起人', minWidth: 100, formatter: (row) => row.startUser?.nickname ?? '' },
      { field: 'startUserDept', label: '发起部门', minWidth: 100, formatter: (row) => row.startUser?.deptName ?? '' },
      { field: 'status', label: '流程状态', kind: 'dict', dictType: DICT_TYPE.BPM_PROCESS_INSTANCE_STATUS },
      { field: 'startTime', label: '发起时间', kind: 'date' },
      { field: 'endTime', label: '结束时间', kind: 'date' },
      { field: 'durationInMillis', label: '耗时', minWidth: 140, formatter: (row) => durationText(row.durationInMillis) },
      { field: 'tasks', label: '当前审批任务', minWidth: 140 },
      { field: 'id', label: '流程编号', minWidth: 120, tooltip: true },
    ],
    actionsWidth: 140,
    actionsFixed: true,
  }
}

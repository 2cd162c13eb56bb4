// The workflow list; a workflow is created and changed in the workflow editor page.

import { WorkflowApi } from '@/api/ai/workflow'
import type { WorkflowVO } from '@/api/ai/workflow'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

export const workflowList: CrudListDescriptor<WorkflowVO> = {
  name: '工作流列表',
  api: WorkflowApi,
  permission: 'ai:workflow',
  filters: [
    { field: 'code', label: '流程标识', kind: 'input', placeholder: '请输入流程标识' },
    { field: 'name', label: '流程名称', kind: 'input', placeholder: '请输入流程名称' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择状态' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'code', label: '流程标识' },
    { field: 'name', label: '流程名称' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
    { field: 'remark', label: '备注' },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
  ],
  actions: { edit: false },
}

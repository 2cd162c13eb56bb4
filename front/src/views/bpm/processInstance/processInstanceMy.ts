// The processes the signed-in user started.
import { getProcessInstanceMyPage } from '@/api/bpm/processInstance'
import type { ProcessInstanceVO } from '@/api/bpm/processInstance'
import type { CrudListDescriptor, FieldOption } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

/** Read-only instance lists: nothing is deleted from them. */
export const instancePageApi = (page: (params: object) => ReturnType<typeof getProcessInstanceMyPage>) => ({
  page,
  delete: () => Promise.reject(new Error('流程实例不能删除')),
})

export function myProcessList(categories: () => FieldOption[]): CrudListDescriptor<ProcessInstanceVO> {
  return {
    name: '我的流程',
    api: instancePageApi(getProcessInstanceMyPage),
    permission: 'bpm:process-instance',
    actions: { create: false, edit: false, delete: false },
    filters: [
      { field: 'name', label: '流程名称', kind: 'input', placeholder: '请输入流程名称', initial: '' },
      { field: 'category', label: '流程分类', kind: 'select', placeholder: '请选择流程分类', options: categories },
      { field: 'status', label: '流程状态', kind: 'dictSelect', dictType: DICT_TYPE.BPM_PROCESS_INSTANCE_STATUS, placeholder: '请选择流程状态' },
    ],
    columns: [
      { field: 'name', label: '流程名称', minWidth: 200 },
      { field: 'summary', label: '摘要', minWidth: 200 },
      { field: 'categoryName', label: '流程分类', minWidth: 100 },
      { field: 'status', label: '流程状态', minWidth: 200 },
      { field: 'startTime', label: '发起时间', kind: 'date' },
      { field: 'endTime', label: '结束时间', kind: 'date' },
    ],
    actionsWidth: 180,
    actionsFixed: true,
  }
}

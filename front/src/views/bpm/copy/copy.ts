// The process copies sent to the signed-in user.
import { getProcessInstanceCopyPage } from '@/api/bpm/processInstance'
import type { CopyVO } from '@/api/bpm/processInstance'
import type { CrudListDescriptor } from '@/components/CrudList/types'

export const copyList: CrudListDescriptor<CopyVO> = {
  name: '抄送我的',
  api: { page: getProcessInstanceCopyPage, delete: () => Promise.reject(new Error('抄送记录不能删除')) },
  permission: 'bpm:process-instance-cc',
  actions: { create: false, edit: false, delete: false },
  filters: [
    { field: 'processInstanceName', label: '流程名称', kind: 'input', placeholder: '请输入流程名称', initial: '' },
    { field: 'createTime', label: '抄送时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'processInstanceName', label: '流程名', minWidth: 180 },
    { field: 'summary', label: '摘要', minWidth: 180 },
    { field: 'startUserName', label: '流程发起人', minWidth: 100, formatter: (row) => row.startUser?.nickname ?? '' },
    { field: 'processInstanceStartTime', label: '流程发起时间', kind: 'date' },
    { field: 'activityName', label: '抄送节点', minWidth: 100 },
    // A copy made by a copy node of the process has no copier.
    { field: 'createUserName', label: '抄送人', minWidth: 100, formatter: (row) => row.createUser?.nickname ?? '系统' },
    { field: 'reason', label: '抄送意见', minWidth: 120 },
    { field: 'createTime', label: '抄送时间', kind: 'date' },
  ],
  actionsWidth: 100,
}

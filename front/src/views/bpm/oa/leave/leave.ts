// The leave requests of the signed-in user.
import { getLeavePage } from '@/api/bpm/leave'
import type { LeaveVO } from '@/api/bpm/leave'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

export const leaveList: CrudListDescriptor<LeaveVO> = {
  name: '请假申请',
  api: { page: getLeavePage, delete: () => Promise.reject(new Error('请假申请不能删除')) },
  permission: 'bpm:oa-leave',
  actions: { create: false, edit: false, delete: false },
  filters: [
    { field: 'type', label: '请假类型', kind: 'dictSelect', dictType: DICT_TYPE.BPM_OA_LEAVE_TYPE, placeholder: '请选择请假类型' },
    { field: 'createTime', label: '申请时间', kind: 'dateRange' },
    { field: 'status', label: '审批结果', kind: 'dictSelect', dictType: DICT_TYPE.BPM_PROCESS_INSTANCE_STATUS, placeholder: '请选择审批结果' },
    { field: 'reason', label: '原因', kind: 'input', placeholder: '请输入原因' },
  ],
  columns: [
    { field: 'id', label: '申请编号' },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.BPM_PROCESS_INSTANCE_STATUS },
    { field: 'startTime', label: '开始时间', kind: 'date' },
    { field: 'endTime', label: '结束时间', kind: 'date' },
    { field: 'type', label: '请假类型', kind: 'dict', dictType: DICT_TYPE.BPM_OA_LEAVE_TYPE },
    { field: 'reason', label: '原因' },
    { field: 'createTime', label: '申请时间', kind: 'date' },
  ],
  actionsWidth: 200,
}

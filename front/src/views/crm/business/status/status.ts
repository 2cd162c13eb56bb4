// The stage group list and form.

import { BusinessStatusApi } from '@/api/crm/business/status'
import type { BusinessStatusTypeVO } from '@/api/crm/business/status'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'

/** "应用部门": the departments' names, or "全公司" when the group applies everywhere. */
export function deptNamesText(deptNames: readonly string[] | undefined): string {
  return deptNames && deptNames.length > 0 ? deptNames.join('，') : '全公司'
}

export const businessStatusList: CrudListDescriptor<BusinessStatusTypeVO> = {
  name: '商机状态',
  api: BusinessStatusApi,
  permission: 'crm:business-status',
  filters: [],
  columns: [
    { field: 'name', label: '状态组名' },
    { field: 'deptNames', label: '应用部门', formatter: (row) => deptNamesText(row.deptNames) },
    { field: 'creatorName', label: '创建人' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

export const businessStatusForm: CrudFormDescriptor<BusinessStatusTypeVO> = {
  api: BusinessStatusApi,
  width: '800',
  labelWidth: '100px',
  initial: () => ({ id: undefined, name: '', deptIds: [], statuses: [] }),
  fields: [
    { field: 'name', label: '状态组名', kind: 'input', placeholder: '请输入状态组名' },
    { field: 'deptIds', label: '应用部门', kind: 'select' },
    { field: 'statuses', label: '阶段设置', kind: 'input' },
  ],
  rules: { name: [{ required: true, message: '状态组名不能为空', trigger: 'blur' }] },
}

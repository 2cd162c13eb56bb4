// The tenant package list and form.

import { TenantPackageApi } from '@/api/system/tenantPackage'
import type { TenantPackageVO } from '@/api/system/tenantPackage'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

export const tenantPackageList: CrudListDescriptor<TenantPackageVO> = {
  name: '租户套餐',
  api: TenantPackageApi,
  permission: 'system:tenant-package',
  filters: [
    { field: 'name', label: '套餐名', kind: 'input', placeholder: '请输入套餐名' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择状态' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '套餐编号', width: 120 },
    { field: 'name', label: '套餐名' },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS, width: 100 },
    { field: 'remark', label: '备注' },
    { field: 'createTime', label: '创建时间', kind: 'date', width: 180 },
  ],
  actions: { edit: ' 修改 ' },
}

export const tenantPackageForm: CrudFormDescriptor<TenantPackageVO> = {
  api: TenantPackageApi,
  initial: () => ({ id: undefined, name: '', status: EnableStatus.ENABLE, remark: '', menuIds: [] }),
  fields: [
    { field: 'name', label: '套餐名', kind: 'input', placeholder: '请输入套餐名' },
    { field: 'menuIds', label: '菜单权限', kind: 'input' },
    { field: 'status', label: '状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'remark', label: '备注', kind: 'input', placeholder: '请输入备注' },
  ],
  rules: {
    name: [{ required: true, message: '套餐名不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '状态不能为空', trigger: 'blur' }],
  },
}

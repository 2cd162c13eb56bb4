// The settlement account list and form.

import { AccountApi } from '@/api/erp/finance/account'
import type { ErpAccountVO } from '@/api/erp/finance/account'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

export const accountList: CrudListDescriptor<ErpAccountVO> = {
  name: 'ERP 结算账户',
  api: AccountApi,
  permission: 'erp:account',
  filters: [
    { field: 'name', label: '名称', kind: 'input', placeholder: '请输入名称' },
    { field: 'no', label: '编码', kind: 'input', placeholder: '请输入编码' },
    { field: 'remark', label: '备注', kind: 'input', placeholder: '请输入备注' },
  ],
  columns: [
    { field: 'name', label: '名称' },
    { field: 'no', label: '编码' },
    { field: 'remark', label: '备注' },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'sort', label: '排序' },
    { field: 'defaultStatus', label: '是否默认' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  exportable: true,
}

export const accountForm: CrudFormDescriptor<ErpAccountVO> = {
  api: AccountApi,
  labelWidth: '100px',
  initial: () => ({ id: undefined, name: '', no: '', remark: '', status: EnableStatus.ENABLE, sort: undefined }),
  fields: [
    { field: 'name', label: '名称', kind: 'input', placeholder: '请输入名称' },
    { field: 'no', label: '编码', kind: 'input', placeholder: '请输入编码' },
    { field: 'remark', label: '备注', kind: 'input', placeholder: '请输入备注' },
    { field: 'status', label: '状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'sort', label: '排序', kind: 'number', placeholder: '请输入排序', props: { precision: 0 } },
  ],
  rules: {
    name: [{ required: true, message: '名称不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '开启状态不能为空', trigger: 'blur' }],
    sort: [{ required: true, message: '排序不能为空', trigger: 'blur' }],
  },
}

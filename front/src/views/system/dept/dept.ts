// The department tree list and form.

import { DeptApi } from '@/api/system/dept'
import type { DeptVO } from '@/api/system/dept'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'
import { emailRule, mobileRule } from '@/utils/validators'

export type DeptForm = Omit<DeptVO, 'id' | 'parentId'> & { id?: number; parentId?: number }

export const deptList: CrudListDescriptor<DeptVO> = {
  name: '部门列表',
  api: DeptApi,
  permission: 'system:dept',
  pageSize: 100,
  tree: {},
  filters: [
    { field: 'name', label: '部门名称', kind: 'input', placeholder: '请输入部门名称' },
    { field: 'status', label: '部门状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择部门状态' },
  ],
  columns: [
    { field: 'name', label: '部门名称', minWidth: 220 },
    { field: 'leaderUserId', label: '负责人' },
    { field: 'sort', label: '排序' },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  actions: { edit: ' 修改 ' },
}

export const deptForm: CrudFormDescriptor<DeptForm> = {
  api: DeptApi as unknown as CrudFormDescriptor<DeptForm>['api'],
  initial: () => ({
    id: undefined,
    parentId: undefined,
    name: '',
    sort: undefined,
    leaderUserId: undefined,
    phone: '',
    email: '',
    status: EnableStatus.ENABLE,
  }),
  fields: [
    { field: 'parentId', label: '上级部门', kind: 'select' },
    { field: 'name', label: '部门名称', kind: 'input', placeholder: '请输入部门名称' },
    { field: 'sort', label: '显示排序', kind: 'number', props: { min: 0 } },
    { field: 'leaderUserId', label: '负责人', kind: 'select' },
    { field: 'phone', label: '联系电话', kind: 'input', placeholder: '请输入联系电话', props: { maxlength: 11 } },
    { field: 'email', label: '邮箱', kind: 'input', placeholder: '请输入邮箱', props: { maxlength: 50 } },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择状态' },
  ],
  rules: {
    parentId: [{ required: true, message: '上级部门不能为空', trigger: 'blur' }],
    name: [{ required: true, message: '部门名称不能为空', trigger: 'blur' }],
    sort: [{ required: true, message: '显示排序不能为空', trigger: 'blur' }],
    email: [emailRule()],
    phone: [mobileRule()],
    status: [{ required: true, message: '状态不能为空', trigger: 'blur' }],
  },
}

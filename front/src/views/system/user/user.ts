// The user list and form.

import { UserApi } from '@/api/system/user'
import type { UserVO } from '@/api/system/user'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'
import { emailRule } from '@/utils/validators'

/** The user page lists console staff only. */
export const STAFF_USER_TYPE = '0'

/**
 * A user's mobile number: an optional "+86" or "0086", then 1 and a second digit group of the
 * carriers' ranges, then eight digits.
 */
export const USER_MOBILE_PATTERN = /^(?:(?:\+|00)86)?1(?:3[\d]|4[5-79]|5[0-35-9]|6[5-7]|7[0-8]|8[\d]|9[189])\d{8}$/

export const USER_MOBILE_MESSAGE = '请输入正确的手机号码'

/** The status switch's question: 确认要"停用""<username>"用户吗? */
export function userStatusConfirmText(action: string, username: string): string {
  return `确认要"${action}""${username}"用户吗?`
}

export const userList: CrudListDescriptor<UserVO> = {
  name: '用户数据',
  api: UserApi,
  permission: 'system:user',
  filters: [
    { field: 'username', label: '用户名称', kind: 'input', placeholder: '请输入用户名称' },
    { field: 'mobile', label: '手机号码', kind: 'input', placeholder: '请输入手机号码' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择用户状态' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  fixedQuery: { userType: STAFF_USER_TYPE },
  keepOnReset: ['deptId'],
  columns: [
    { field: 'id', label: '用户编号' },
    { field: 'username', label: '用户名称', tooltip: true },
    { field: 'nickname', label: '用户昵称', tooltip: true },
    { field: 'deptName', label: '部门', tooltip: true },
    { field: 'mobile', label: '手机号码', width: 120 },
    { field: 'status', label: '状态', kind: 'status' },
    { field: 'createTime', label: '创建时间', kind: 'date', width: 180 },
  ],
  statusSwitch: { nameField: 'username', confirmText: userStatusConfirmText, disabledWithoutUpdate: true },
  actions: { edit: '修改 ', delete: false },
  exportable: true,
}

export const userForm: CrudFormDescriptor<UserVO> = {
  api: UserApi,
  initial: () => ({
    id: undefined,
    username: '',
    password: undefined,
    nickname: '',
    deptId: undefined,
    postIds: [],
    roleIds: [],
    mobile: '',
    email: '',
    sex: undefined,
    status: EnableStatus.ENABLE,
    remark: '',
    userType: STAFF_USER_TYPE,
  }),
  fields: [
    { field: 'nickname', label: '用户昵称', kind: 'input', placeholder: '请输入用户昵称' },
    { field: 'deptId', label: '归属部门', kind: 'select', placeholder: '请选择归属部门' },
    { field: 'mobile', label: '手机号码', kind: 'input', placeholder: '请输入手机号码', props: { maxlength: 11 } },
    { field: 'email', label: '邮箱', kind: 'input', placeholder: '请输入邮箱', props: { maxlength: 50 } },
    { field: 'username', label: '用户名称', kind: 'input', placeholder: '请输入用户名称', createOnly: true },
    { field: 'password', label: '用户密码', kind: 'password', placeholder: '请输入用户密码', createOnly: true },
    { field: 'sex', label: '用户性别', kind: 'dictSelect', dictType: DICT_TYPE.SYSTEM_USER_SEX, placeholder: '请选择' },
    { field: 'postIds', label: '岗位', kind: 'select', placeholder: '请选择', props: { multiple: true } },
    { field: 'remark', label: '备注', kind: 'textarea', placeholder: '请输入内容' },
  ],
  rules: {
    nickname: [{ required: true, message: '用户昵称不能为空', trigger: 'blur' }],
    username: [{ required: true, message: '用户名称不能为空', trigger: 'blur' }],
    password: [{ required: true, message: '用户密码不能为空', trigger: 'blur' }],
    mobile: [{ pattern: USER_MOBILE_PATTERN, message: USER_MOBILE_MESSAGE, trigger: 'blur' }],
    email: [emailRule()],
  },
}

// The member list and the edit-only member form.

import { UserApi } from '@/api/member/user'
import type { UserVO } from '@/api/member/user'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

export const userList: CrudListDescriptor<UserVO> = {
  name: '会员用户',
  api: UserApi,
  permission: 'member:user',
  striped: true,
  selectable: true,
  actionsWidth: 100,
  actionsFixed: true,
  actions: { create: false, edit: false, delete: false },
  filters: [
    { field: 'nickname', label: '用户昵称', kind: 'input', placeholder: '请输入用户昵称' },
    { field: 'mobile', label: '手机号', kind: 'input', placeholder: '请输入手机号' },
    { field: 'createTime', label: '注册时间', kind: 'dateRange' },
    { field: 'loginDate', label: '登录时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '用户编号', width: 120 },
    { field: 'avatar', label: '头像', width: 80 },
    { field: 'mobile', label: '手机号', width: 120 },
    { field: 'nickname', label: '昵称', width: 80 },
    { field: 'levelName', label: '等级', width: 100 },
    { field: 'groupName', label: '分组', width: 100 },
    { field: 'tagNames', label: '用户标签', minWidth: 160 },
    { field: 'point', label: '积分', width: 100 },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS, width: 100 },
    { field: 'loginDate', label: '登录时间', kind: 'date', width: 180 },
    { field: 'createTime', label: '注册时间', kind: 'date', width: 180 },
  ],
}

/** The four rights of the " 更多 " menu, each guarding its own entry. */
export const MORE_ACTIONS = [
  { action: 'edit', label: ' 编辑 ', permission: 'member:user:update' },
  { action: 'level', label: ' 修改等级 ', permission: 'member:user:update-level' },
  { action: 'point', label: ' 修改积分 ', permission: 'member:user:update-point' },
  { action: 'balance', label: ' 修改余额 ', permission: 'pay:wallet:update-balance' },
] as const

export type MoreAction = (typeof MORE_ACTIONS)[number]['action']

export const userForm: CrudFormDescriptor<UserVO> = {
  api: UserApi,
  labelWidth: '100px',
  initial: () => ({
    id: 0, mobile: '', status: 0, nickname: '', avatar: '', name: '', sex: undefined, areaId: undefined, birthday: undefined,
    mark: '', tagIds: [], groupId: undefined,
  }),
  fields: [
    { field: 'mobile', label: '手机号', kind: 'input', placeholder: '请输入手机号' },
    { field: 'status', label: '状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'nickname', label: '用户昵称', kind: 'input', placeholder: '请输入用户昵称' },
    { field: 'avatar', label: '头像', kind: 'input' },
    { field: 'name', label: '真实名字', kind: 'input', placeholder: '请输入真实名字' },
    { field: 'sex', label: '用户性别', kind: 'dictRadio', dictType: DICT_TYPE.SYSTEM_USER_SEX },
    { field: 'birthday', label: '出生日期', kind: 'date', placeholder: '选择出生日期', props: { valueFormat: 'x' } },
    { field: 'areaId', label: '所在地', kind: 'input' },
    { field: 'tagIds', label: '用户标签', kind: 'input' },
    { field: 'groupId', label: '用户分组', kind: 'input' },
    { field: 'mark', label: '会员备注', kind: 'textarea', placeholder: '请输入会员备注' },
  ],
  rules: {
    mobile: [{ required: true, message: '手机号不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '状态不能为空', trigger: 'blur' }],
  },
}

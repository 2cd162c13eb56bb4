// The accounts that signed in through a social platform; tokens and codes are shown masked.

import { SocialUserApi } from '@/api/system/social/user'
import type { SocialUserVO } from '@/api/system/social/user'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

export const socialUserList: CrudListDescriptor<SocialUserVO> = {
  name: '社交用户',
  api: SocialUserApi,
  permission: 'system:social-user',
  filters: [
    { field: 'type', label: '社交平台', kind: 'dictSelect', dictType: DICT_TYPE.SYSTEM_SOCIAL_TYPE, placeholder: '请选择社交平台' },
    { field: 'nickname', label: '用户昵称', kind: 'input', placeholder: '请输入用户昵称' },
    { field: 'openid', label: '社交 openid', kind: 'input', placeholder: '请输入社交 openid' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'type', label: '社交平台', kind: 'dict', dictType: DICT_TYPE.SYSTEM_SOCIAL_TYPE },
    { field: 'openid', label: '社交 openid', tooltip: true },
    { field: 'nickname', label: '用户昵称' },
    { field: 'avatar', label: '用户头像' },
    { field: 'createTime', label: '创建时间', kind: 'date', width: '180px' },
    { field: 'updateTime', label: '更新时间', kind: 'date', width: '180px' },
  ],
  actions: { edit: false, delete: false },
}

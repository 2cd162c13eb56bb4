// The issued tokens: both tokens are listed masked; a forced sign-out sends the row's whole token.

import type { Id } from '@/api/crud'
import { getAccessTokenPage } from '@/api/system/oauth2/token'
import type { OAuth2TokenVO } from '@/api/system/oauth2/token'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'
import { maskSecret } from '@/utils/maskSecret'

export const oauth2TokenList: CrudListDescriptor<OAuth2TokenVO> = {
  name: '令牌列表',
  api: {
    page: getAccessTokenPage,
    // A token is ended by " 强退 " with the token itself, never by a row id.
    delete: (id: Id) => Promise.reject(new Error(`tokens are signed out by their access token, not by id ${String(id)}`)),
  },
  permission: 'system:oauth2-token',
  filters: [
    { field: 'userId', label: '用户编号', kind: 'input', placeholder: '请输入用户编号' },
    { field: 'userType', label: '用户类型', kind: 'dictSelect', dictType: DICT_TYPE.USER_TYPE, placeholder: '请选择用户类型' },
    { field: 'clientId', label: '客户端编号', kind: 'input', placeholder: '请输入客户端编号' },
  ],
  columns: [
    { field: 'accessToken', label: '访问令牌', width: 300, formatter: (row) => maskSecret(row.accessToken) },
    { field: 'refreshToken', label: '刷新令牌', width: 300, formatter: (row) => maskSecret(row.refreshToken) },
    { field: 'userId', label: '用户编号' },
    { field: 'userType', label: '用户类型', kind: 'dict', dictType: DICT_TYPE.USER_TYPE },
    { field: 'expiresTime', label: '过期时间', kind: 'date' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  actions: { edit: false, delete: false },
}

// The OAuth2 client list and form. The secret is listed masked and typed into a masked input.

import { OAuth2ClientApi } from '@/api/system/oauth2/client'
import type { OAuth2ClientVO } from '@/api/system/oauth2/client'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'
import { maskSecret } from '@/utils/maskSecret'

const seconds = (value: unknown) => (value === undefined || value === null ? '' : `${String(value)} 秒`)

export const oauth2ClientList: CrudListDescriptor<OAuth2ClientVO> = {
  name: 'OAuth2 客户端',
  api: OAuth2ClientApi,
  permission: 'system:oauth2-client',
  filters: [
    { field: 'name', label: '应用名', kind: 'input', placeholder: '请输入应用名' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择状态' },
  ],
  columns: [
    { field: 'clientId', label: '客户端编号' },
    { field: 'secret', label: '客户端密钥', formatter: (row) => maskSecret(row.secret) },
    { field: 'name', label: '应用名' },
    { field: 'logo', label: '应用图标' },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'accessTokenValiditySeconds', label: '访问令牌的有效期', formatter: (_row, value) => seconds(value) },
    { field: 'refreshTokenValiditySeconds', label: '刷新令牌的有效期', formatter: (_row, value) => seconds(value) },
    { field: 'authorizedGrantTypes', label: '授权类型', kind: 'dict', dictType: DICT_TYPE.SYSTEM_OAUTH2_GRANT_TYPE, minWidth: 180 },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

const typedList = { multiple: true, filterable: true, allowCreate: true, defaultFirstOption: true, style: { width: '500px' } }

export const oauth2ClientForm: CrudFormDescriptor<OAuth2ClientVO> = {
  api: OAuth2ClientApi,
  labelWidth: '160px',
  initial: () => ({
    id: undefined, clientId: '', secret: '', name: '', logo: '', description: '', status: EnableStatus.ENABLE,
    accessTokenValiditySeconds: 1800, refreshTokenValiditySeconds: 43200, authorizedGrantTypes: [], scopes: [],
    autoApproveScopes: [], redirectUris: [], authorities: [], resourceIds: [], additionalInformation: '',
  }),
  fields: [
    { field: 'clientId', label: '客户端编号', kind: 'input', placeholder: '请输入客户端编号' },
    { field: 'secret', label: '客户端密钥', kind: 'password', placeholder: '请输入客户端密钥', props: { showPassword: false, autocomplete: 'new-password' } },
    { field: 'name', label: '应用名', kind: 'input', placeholder: '请输入应用名' },
    { field: 'logo', label: '应用图标', kind: 'input' },
    { field: 'description', label: '应用描述', kind: 'textarea', placeholder: '请输入应用名' },
    { field: 'status', label: '状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'accessTokenValiditySeconds', label: '访问令牌的有效期', kind: 'number', placeholder: '单位：秒', width: 'auto' },
    { field: 'refreshTokenValiditySeconds', label: '刷新令牌的有效期', kind: 'number', placeholder: '单位：秒', width: 'auto' },
    {
      field: 'authorizedGrantTypes', label: '授权类型', kind: 'dictSelect', dictType: DICT_TYPE.SYSTEM_OAUTH2_GRANT_TYPE, valueType: 'str',
      placeholder: '请输入授权类型', width: '500px', props: { multiple: true, filterable: true },
    },
    { field: 'scopes', label: '授权范围', kind: 'select', placeholder: '请输入授权范围', props: typedList },
    { field: 'autoApproveScopes', label: '自动授权范围', kind: 'select', placeholder: '请输入授权范围', props: { multiple: true, filterable: true, style: { width: '500px' } } },
    { field: 'redirectUris', label: '可重定向的 URI 地址', kind: 'select', placeholder: '请输入可重定向的 URI 地址', props: typedList },
    { field: 'authorities', label: '权限', kind: 'select', placeholder: '请输入权限', props: typedList },
    { field: 'resourceIds', label: '资源', kind: 'select', placeholder: '请输入资源', props: typedList },
    { field: 'additionalInformation', label: '附加信息', kind: 'textarea', placeholder: '请输入附加信息，JSON 格式数据' },
  ],
  rules: {
    clientId: [{ required: true, message: '客户端编号不能为空', trigger: 'blur' }],
    secret: [{ required: true, message: '客户端密钥不能为空', trigger: 'blur' }],
    name: [{ required: true, message: '应用名不能为空', trigger: 'blur' }],
    logo: [{ required: true, message: '应用图标不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '状态不能为空', trigger: 'blur' }],
    accessTokenValiditySeconds: [{ required: true, message: '访问令牌的有效期不能为空', trigger: 'blur' }],
    refreshTokenValiditySeconds: [{ required: true, message: '刷新令牌的有效期不能为空', trigger: 'blur' }],
    redirectUris: [{ required: true, message: '可重定向的 URI 地址不能为空', trigger: 'blur' }],
    authorizedGrantTypes: [{ required: true, message: '授权类型不能为空', trigger: 'blur' }],
  },
}

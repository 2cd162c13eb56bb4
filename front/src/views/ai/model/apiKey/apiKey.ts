// The API keys of the AI platforms: the key is listed masked and typed into a masked input.

import { ApiKeyApi } from '@/api/ai/model/apiKey'
import type { ApiKeyVO } from '@/api/ai/model/apiKey'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'
import { maskSecret } from '@/utils/maskSecret'

export const apiKeyList: CrudListDescriptor<ApiKeyVO> = {
  name: 'API 密钥列表',
  api: ApiKeyApi,
  permission: 'ai:api-key',
  filters: [
    { field: 'name', label: '名称', kind: 'input', placeholder: '请输入名称' },
    { field: 'platform', label: '平台', kind: 'dictSelect', dictType: DICT_TYPE.AI_PLATFORM, valueType: 'str', placeholder: '请输入平台' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择状态' },
  ],
  columns: [
    { field: 'platform', label: '所属平台', kind: 'dict', dictType: DICT_TYPE.AI_PLATFORM },
    { field: 'name', label: '名称' },
    { field: 'apiKey', label: '密钥', formatter: (row) => maskSecret(row.apiKey) },
    { field: 'url', label: '自定义 API URL' },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
  ],
}

export const apiKeyForm: CrudFormDescriptor<ApiKeyVO> = {
  api: ApiKeyApi,
  labelWidth: '120px',
  initial: () => ({ id: undefined, platform: '', name: '', apiKey: '', url: '', status: EnableStatus.ENABLE }),
  fields: [
    { field: 'platform', label: '所属平台', kind: 'dictSelect', dictType: DICT_TYPE.AI_PLATFORM, valueType: 'str', placeholder: '请输入平台' },
    { field: 'name', label: '名称', kind: 'input', placeholder: '请输入名称' },
    // Masked without the eye: the key is never shown whole.
    { field: 'apiKey', label: '密钥', kind: 'password', placeholder: '请输入密钥', props: { showPassword: false, autocomplete: 'off' } },
    { field: 'url', label: '自定义 API URL', kind: 'input', placeholder: '请输入自定义 API URL' },
    { field: 'status', label: '状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
  ],
  rules: {
    platform: [{ required: true, message: '平台不能为空', trigger: 'blur' }],
    name: [{ required: true, message: '名称不能为空', trigger: 'blur' }],
    apiKey: [{ required: true, message: '密钥不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '状态不能为空', trigger: 'blur' }],
  },
}

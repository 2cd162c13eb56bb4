// The models of the AI platforms, each bound to one of the platform keys; chat models also carry
// their sampling settings.

import { ref } from 'vue'

import { getApiKeySimpleList } from '@/api/ai/model/apiKey'
import { ModelApi } from '@/api/ai/model/model'
import type { ModelVO } from '@/api/ai/model/model'
import type { SimpleOption } from '@/api/crud'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { AiModelTypeEnum } from '@/views/ai/utils/constants'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

/** The API keys, for the key column and the key picker. */
export const apiKeys = ref<SimpleOption[]>([])

export async function loadApiKeys(): Promise<void> {
  apiKeys.value = await getApiKeySimpleList()
}

const isChat = (form: Record<string, unknown>) => Number(form.type) === AiModelTypeEnum.CHAT

export const modelList: CrudListDescriptor<ModelVO> = {
  name: '模型列表',
  api: ModelApi,
  permission: 'ai:model',
  filters: [
    { field: 'name', label: '模型名字', kind: 'input', placeholder: '请输入模型名字' },
    { field: 'model', label: '模型标识', kind: 'input', placeholder: '请输入模型标识' },
    { field: 'platform', label: '模型平台', kind: 'dictSelect', dictType: DICT_TYPE.AI_PLATFORM, valueType: 'str', placeholder: '请输入模型平台' },
  ],
  columns: [
    { field: 'platform', label: '所属平台', kind: 'dict', dictType: DICT_TYPE.AI_PLATFORM, minWidth: 100 },
    { field: 'type', label: '模型类型', kind: 'dict', dictType: DICT_TYPE.AI_MODEL_TYPE },
    { field: 'name', label: '模型名字', minWidth: 180 },
    { field: 'model', label: '模型标识', minWidth: 180 },
    { field: 'keyId', label: 'API 秘钥', minWidth: 140, formatter: (row) => apiKeys.value.find((key) => key.id === row.keyId)?.name ?? '' },
    { field: 'sort', label: '排序' },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'temperature', label: '温度参数' },
    { field: 'maxTokens', label: '回复数 Token 数', minWidth: 140 },
    { field: 'maxContexts', label: '上下文数量' },
  ],
}

export const modelForm: CrudFormDescriptor<ModelVO> = {
  api: ModelApi,
  labelWidth: '120px',
  initial: () => ({
    id: undefined, keyId: undefined, name: '', model: '', platform: '', type: undefined, sort: undefined,
    status: EnableStatus.ENABLE, temperature: undefined, maxTokens: undefined, maxContexts: undefined,
  }),
  fields: [
    { field: 'platform', label: '所属平台', kind: 'dictSelect', dictType: DICT_TYPE.AI_PLATFORM, valueType: 'str', placeholder: '请输入平台' },
    { field: 'type', label: '模型类型', kind: 'dictSelect', dictType: DICT_TYPE.AI_MODEL_TYPE, placeholder: '请输入模型类型' },
    {
      field: 'keyId', label: 'API 秘钥', kind: 'select', placeholder: '请选择 API 秘钥',
      options: () => apiKeys.value.map((key) => ({ label: key.name, value: key.id })),
    },
    { field: 'name', label: '模型名字', kind: 'input', placeholder: '请输入模型名字' },
    { field: 'model', label: '模型标识', kind: 'input', placeholder: '请输入模型标识' },
    { field: 'sort', label: '模型排序', kind: 'number', placeholder: '请输入模型排序', props: { min: 0 } },
    { field: 'status', label: '开启状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'temperature', label: '温度参数', kind: 'number', placeholder: '请输入温度参数', shownWhen: isChat, props: { min: 0, max: 2, precision: 2 } },
    { field: 'maxTokens', label: '回复数 Token 数', kind: 'number', placeholder: '请输入回复数 Token 数', shownWhen: isChat, props: { min: 0, max: 8192 } },
    { field: 'maxContexts', label: '上下文数量', kind: 'number', placeholder: '请输入上下文数量', shownWhen: isChat, props: { min: 0, max: 20 } },
  ],
  rules: {
    platform: [{ required: true, message: '所属平台不能为空', trigger: 'blur' }],
    type: [{ required: true, message: '模型类型不能为空', trigger: 'blur' }],
    keyId: [{ required: true, message: 'API 秘钥不能为空', trigger: 'blur' }],
    name: [{ required: true, message: '模型名字不能为空', trigger: 'blur' }],
    model: [{ required: true, message: '模型标识不能为空', trigger: 'blur' }],
    sort: [{ required: true, message: '排序不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '状态不能为空', trigger: 'blur' }],
  },
}

// Chat roles: a model with a setting, the knowledge bases it quotes and the tools it may call.
// Users keep their own roles through the chat page's role repository, with fewer fields.

import { ref } from 'vue'

import { ChatRoleApi, createMy, updateMy } from '@/api/ai/model/chatRole'
import type { ChatRoleVO } from '@/api/ai/model/chatRole'
import { getSimpleKnowledgeList } from '@/api/ai/knowledge/knowledge'
import { getModelSimpleList } from '@/api/ai/model/model'
import type { ModelOption } from '@/api/ai/model/model'
import { getToolSimpleList } from '@/api/ai/model/tool'
import type { SimpleOption } from '@/api/crud'
import type { CrudFormDescriptor, CrudListDescriptor, FieldSpec } from '@/components/CrudList/types'
import { AiModelTypeEnum } from '@/views/ai/utils/constants'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

/** "引用 2 个", or "-" when the role quotes none. */
export function quotedCount(ids: readonly unknown[] | null | undefined): string {
  return ids && ids.length > 0 ? `引用 ${ids.length} 个` : '-'
}

export const chatRoleList: CrudListDescriptor<ChatRoleVO> = {
  name: '聊天角色列表',
  api: ChatRoleApi,
  permission: 'ai:chat-role',
  filters: [
    { field: 'name', label: '角色名称', kind: 'input', placeholder: '请输入角色名称' },
    { field: 'category', label: '角色类别', kind: 'input', placeholder: '请输入角色类别' },
    {
      field: 'publicStatus', label: '是否公开', kind: 'dictSelect', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING, valueType: 'bool',
      placeholder: '请选择是否公开', initial: true,
    },
  ],
  columns: [
    { field: 'name', label: '角色名称' },
    { field: 'modelName', label: '绑定模型', minWidth: 120 },
    { field: 'avatar', label: '角色头像' },
    { field: 'category', label: '角色类别' },
    { field: 'description', label: '角色描述', tooltip: true },
    { field: 'systemMessage', label: '角色设定', tooltip: true },
    { field: 'knowledgeIds', label: '知识库', formatter: (row) => quotedCount(row.knowledgeIds) },
    { field: 'toolIds', label: '工具', formatter: (row) => quotedCount(row.toolIds) },
    { field: 'publicStatus', label: '是否公开', kind: 'dict', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'sort', label: '角色排序' },
  ],
}

/** The pickers of the form, loaded when it opens. */
export const chatModels = ref<ModelOption[]>([])
export const knowledgeBases = ref<SimpleOption[]>([])
export const tools = ref<SimpleOption[]>([])

export async function loadRolePickers(): Promise<void> {
  const [models, bases, toolList] = await Promise.all([
    getModelSimpleList(AiModelTypeEnum.CHAT),
    getSimpleKnowledgeList(),
    getToolSimpleList(),
  ])
  chatModels.value = models
  knowledgeBases.value = bases
  tools.value = toolList
}

const optionsOf = (source: { value: Array<{ id: number; name: string }> }) => () => source.value.map((item) => ({ label: item.name, value: item.id }))

const FIELDS: FieldSpec[] = [
  { field: 'name', label: '角色名称', kind: 'input', placeholder: '请输入角色名称' },
  { field: 'avatar', label: '角色头像', kind: 'input' },
  { field: 'modelId', label: '绑定模型', kind: 'select', placeholder: '请选择模型', options: optionsOf(chatModels) },
  { field: 'category', label: '角色类别', kind: 'input', placeholder: '请输入角色类别' },
  { field: 'description', label: '角色描述', kind: 'textarea', placeholder: '请输入角色描述' },
  { field: 'systemMessage', label: '角色设定', kind: 'textarea', placeholder: '请输入角色设定' },
  { field: 'knowledgeIds', label: '引用知识库', kind: 'select', placeholder: '请选择知识库', options: optionsOf(knowledgeBases), props: { multiple: true } },
  { field: 'toolIds', label: '引用工具', kind: 'select', placeholder: '请选择工具', options: optionsOf(tools), props: { multiple: true } },
  { field: 'publicStatus', label: '是否公开', kind: 'dictRadio', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING, valueType: 'bool' },
  { field: 'sort', label: '角色排序', kind: 'number', placeholder: '请输入角色排序', props: { min: 0 } },
  { field: 'status', label: '开启状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
]

/** The fields a user keeps on a role of their own. */
const MY_FIELDS = new Set(['name', 'avatar', 'description', 'systemMessage', 'knowledgeIds', 'toolIds'])

const initial = (): ChatRoleVO => ({
  id: undefined, modelId: undefined, name: '', avatar: '', category: '', sort: undefined, description: '', systemMessage: '',
  publicStatus: true, status: EnableStatus.ENABLE, knowledgeIds: [], toolIds: [],
})

const RULES = {
  name: [{ required: true, message: '角色名称不能为空', trigger: 'blur' }],
  avatar: [{ required: true, message: '角色头像不能为空', trigger: 'blur' }],
  category: [{ required: true, message: '角色类别不能为空', trigger: 'blur' }],
  sort: [{ required: true, message: '角色排序不能为空', trigger: 'blur' }],
  description: [{ required: true, message: '角色描述不能为空', trigger: 'blur' }],
  systemMessage: [{ required: true, message: '角色设定不能为空', trigger: 'blur' }],
  publicStatus: [{ required: true, message: '是否公开不能为空', trigger: 'blur' }],
}

export const chatRoleForm: CrudFormDescriptor<ChatRoleVO> = {
  api: ChatRoleApi,
  labelWidth: '100px',
  initial,
  fields: FIELDS,
  rules: RULES,
}

/** The same form for a user's own roles: fewer fields, saved through the "my" endpoints. */
export const myChatRoleForm: CrudFormDescriptor<ChatRoleVO> = {
  api: { get: ChatRoleApi.get, create: createMy, update: updateMy },
  labelWidth: '100px',
  initial,
  fields: FIELDS.filter((field) => MY_FIELDS.has(field.field)),
  rules: RULES,
}

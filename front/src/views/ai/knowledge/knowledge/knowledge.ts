// Knowledge bases: their documents are split into segments and embedded by the chosen model.

import { ref } from 'vue'

import { KnowledgeApi } from '@/api/ai/knowledge/knowledge'
import type { KnowledgeVO } from '@/api/ai/knowledge/knowledge'
import { getModelSimpleList } from '@/api/ai/model/model'
import type { ModelOption } from '@/api/ai/model/model'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { AiModelTypeEnum } from '@/views/ai/utils/constants'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

export const knowledgeList: CrudListDescriptor<KnowledgeVO> = {
  name: '知识库列表',
  api: KnowledgeApi,
  permission: 'ai:knowledge',
  filters: [
    { field: 'name', label: '知识库名称', kind: 'input', placeholder: '请输入知识库名称' },
    { field: 'status', label: '是否启用', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择是否启用' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'name', label: '知识库名称', minWidth: 140 },
    { field: 'description', label: '知识库描述', minWidth: 200 },
    { field: 'embeddingModel', label: '向量化模型' },
    { field: 'status', label: '是否启用', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

/** The embedding models of the form's picker, loaded when it opens. */
export const embeddingModels = ref<ModelOption[]>([])

export async function loadEmbeddingModels(): Promise<void> {
  embeddingModels.value = await getModelSimpleList(AiModelTypeEnum.EMBEDDING)
}

export const knowledgeForm: CrudFormDescriptor<KnowledgeVO> = {
  api: KnowledgeApi,
  labelWidth: '130px',
  initial: () => ({
    id: undefined, name: '', description: '', embeddingModelId: undefined, topK: undefined, similarityThreshold: undefined,
    status: EnableStatus.ENABLE,
  }),
  fields: [
    { field: 'name', label: '知识库名称', kind: 'input', placeholder: '请输入知识库名称' },
    { field: 'description', label: '知识库描述', kind: 'textarea', placeholder: '请输入知识库描述', props: { rows: 3 } },
    {
      field: 'embeddingModelId', label: '向量模型', kind: 'select', placeholder: '请输入向量模型',
      options: () => embeddingModels.value.map((model) => ({ label: model.name, value: model.id })),
    },
    { field: 'topK', label: '检索 topK', kind: 'number', placeholder: '请输入检索 topK', props: { min: 0, max: 10 } },
    {
      field: 'similarityThreshold', label: '检索相似度阈值', kind: 'number', placeholder: '请输入检索相似度阈值',
      props: { min: 0, max: 1, step: 0.01, precision: 2 },
    },
    { field: 'status', label: '是否启用', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
  ],
  rules: {
    name: [{ required: true, message: '请输入知识库名称', trigger: 'blur' }],
    embeddingModelId: [{ required: true, message: '请输入向量模型', trigger: 'blur' }],
    topK: [{ required: true, message: '请输入检索 topK', trigger: 'blur' }],
    similarityThreshold: [{ required: true, message: '请输入检索相似度阈值', trigger: 'blur' }],
    status: [{ required: true, message: '请选择是否启用', trigger: 'blur' }],
  },
}

import { crudApi } from '@/api/crud'
import type { SimpleOption } from '@/api/crud'
import { request } from '@/config/axios'

/** A knowledge base: documents split into segments and turned into vectors by an embedding model. */
export interface KnowledgeVO {
  id?: number
  name: string
  description: string
  embeddingModelId?: number
  embeddingModel?: string
  topK?: number
  similarityThreshold?: number
  status: number
  createTime?: number
}

export const KnowledgeApi = crudApi<KnowledgeVO>('/ai/knowledge')

export const getSimpleKnowledgeList = () => request.get<SimpleOption[]>({ url: '/ai/knowledge/simple-list' })

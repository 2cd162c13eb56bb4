import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

/** A model of an AI platform, bound to one of the platform's keys. */
export interface ModelVO {
  id?: number
  keyId?: number
  name: string
  model: string
  platform: string
  /** `AI_MODEL_TYPE`: 1 chat, 2 image, 3 voice, 4 video, 5 embedding, 6 rerank. */
  type?: number
  sort?: number
  status: number
  temperature?: number | null
  maxTokens?: number | null
  maxContexts?: number | null
}

/** An entry of the model pickers. */
export interface ModelOption {
  id: number
  name: string
  model: string
  platform: string
}

export const ModelApi = crudApi<ModelVO>('/ai/model')

/** The enabled models of one type (chat 1, image 2, embedding 5, …). */
export const getModelSimpleList = (type: number) => request.get<ModelOption[]>({ url: '/ai/model/simple-list', params: { type } })

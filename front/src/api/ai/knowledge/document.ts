import { crudApi } from '@/api/crud'
import type { Id } from '@/api/crud'
import { request } from '@/config/axios'

/** A document of a knowledge base. */
export interface KnowledgeDocumentVO {
  id?: number
  knowledgeId: number
  name: string
  url: string
  contentLength?: number
  tokens?: number
  segmentMaxTokens?: number
  retrievalCount?: number
  status: number
  createTime?: number
}

export const KnowledgeDocumentApi = crudApi<KnowledgeDocumentVO>('/ai/knowledge/document')

export const getKnowledgeDocumentPage = (params: object) => KnowledgeDocumentApi.page(params)
export const getKnowledgeDocument = (id: Id) => KnowledgeDocumentApi.get(id)
export const updateKnowledgeDocument = (data: Partial<KnowledgeDocumentVO> & { id: Id }) =>
  request.put<boolean>({ url: '/ai/knowledge/document/update', data })
export const deleteKnowledgeDocument = (id: Id) => KnowledgeDocumentApi.delete(id)
export const updateKnowledgeDocumentStatus = (id: Id, status: number) => KnowledgeDocumentApi.updateStatus(id, status)

/** Creates the documents of a list in one call; answers their ids in list order. */
export const createKnowledgeDocumentList = (data: { knowledgeId: Id; segmentMaxTokens: number; list: Array<{ name: string; url: string }> }) =>
  request.post<number[]>({ url: '/ai/knowledge/document/create-list', data })

import { crudApi } from '@/api/crud'
import type { Id } from '@/api/crud'
import { request } from '@/config/axios'

/** A segment of a knowledge document. */
export interface KnowledgeSegmentVO {
  id?: number
  documentId?: number
  content: string
  contentLength?: number
  tokens?: number
  retrievalCount?: number
  status?: number
  createTime?: number
  /** Retrieval results only. */
  score?: number
  documentName?: string
}

/** How far a document's segments are embedded. */
export interface SegmentProcess {
  documentId: number
  count: number
  embeddingCount: number
}

export const KnowledgeSegmentApi = crudApi<KnowledgeSegmentVO>('/ai/knowledge/segment')

export const updateKnowledgeSegmentStatus = (id: Id, status: number) => KnowledgeSegmentApi.updateStatus(id, status)

/** The segments a file would be split into. */
export const splitContent = (url: string, segmentMaxTokens: number) =>
  request.get<KnowledgeSegmentVO[]>({ url: '/ai/knowledge/segment/split', params: { url, segmentMaxTokens } })

export const getKnowledgeSegmentProcessList = (documentIds: Id[]) =>
  request.get<SegmentProcess[]>({ url: '/ai/knowledge/segment/get-process-list', params: { documentIds: documentIds.join(',') } })

export const searchKnowledgeSegment = (params: { knowledgeId: Id; content: string; topK: number; similarityThreshold: number }) =>
  request.get<KnowledgeSegmentVO[]>({ url: '/ai/knowledge/segment/search', params })

import type { MessageSegment } from '@/api/ai/chat/message'

export interface DocumentQuote {
  documentId: number
  documentName: string
  segments: MessageSegment[]
}

/** An answer's quoted segments by document, in order of first appearance. */
export function groupSegmentsByDocument(segments: readonly MessageSegment[] | undefined): DocumentQuote[] {
  const groups = new Map<number, DocumentQuote>()
  for (const segment of segments ?? []) {
    let group = groups.get(segment.documentId)
    if (!group) {
      group = { documentId: segment.documentId, documentName: segment.documentName, segments: [] }
      groups.set(segment.documentId, group)
    }
    group.segments.push(segment)
  }
  return [...groups.values()]
}

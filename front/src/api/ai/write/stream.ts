import { postEventStream } from '../stream'
import type { StreamHandlers } from '../stream'

/** What the writing page asks for: 1 writing, 2 a reply; the four choices are dictionary codes. */
export interface WriteRequest {
  type: number
  prompt: string
  originalContent?: string
  length: number
  format: number
  tone: number
  language: number
}

export const writeStream = (data: WriteRequest, signal: AbortSignal, handlers: StreamHandlers) =>
  postEventStream('/ai/write/generate-stream', data, signal, handlers)

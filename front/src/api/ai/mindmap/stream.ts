import { postEventStream } from '../stream'
import type { StreamHandlers } from '../stream'

export const generateMindMap = (data: { prompt: string }, signal: AbortSignal, handlers: StreamHandlers) =>
  postEventStream('/ai/mind-map/generate-stream', data, signal, handlers)

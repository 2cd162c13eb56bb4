// The exam server's pushes: frames {type, content} whose "InTheExam" content is itself JSON text
// of {time, network, upload, endStatus}. What a push changes on the page, and what it triggers.

import { isRecord } from '@/utils/typeGuards'

import type { ExamPageState } from '../page/examPageState'

export const IN_THE_EXAM = 'InTheExam'
export const FRAME_PARSE_FAILURE_TEXT = '解析WebSocket消息失败:'

/** Content of an "InTheExam" push; `upload` and `endStatus` come as numbers or numeric texts. */
export interface ExamPushContent {
  time?: unknown
  network?: unknown
  upload?: unknown
  endStatus?: unknown
}

/** Some servers encode the content twice: a JSON text whose value is again JSON text. */
const MAX_CONTENT_DECODINGS = 3

function decodeContent(content: unknown): ExamPushContent {
  let value = content
  for (let round = 0; typeof value === 'string' && round < MAX_CONTENT_DECODINGS; round++) {
    value = JSON.parse(value)
  }
  if (!isRecord(value)) throw new Error('推送内容不是对象')
  return value
}

/**
 * The push content of an exam-socket frame, or null for a frame to ignore: other types, binary
 * data, and malformed frames (logged).
 */
export function parseExamFrame(data: unknown): ExamPushContent | null {
  if (typeof data !== 'string') return null
  try {
    const frame: unknown = JSON.parse(data)
    if (!isRecord(frame) || frame.type !== IN_THE_EXAM) return null
    return decodeContent(frame.content)
  } catch (error) {
    console.error(FRAME_PARSE_FAILURE_TEXT, error, data)
    return null
  }
}

/** A number, or the integer a numeric text starts with; null when absent or unreadable. */
export function pushInteger(value: unknown): number | null {
  if (typeof value === 'number') return Number.isFinite(value) ? value : null
  if (typeof value !== 'string') return null
  const parsed = Number.parseInt(value, 10)
  return Number.isNaN(parsed) ? null : parsed
}

export interface PushReactions {
  onSilentUploadRequest(): void
  onEndSignal(): void
}

type PushState = Pick<ExamPageState, 'formattedTime' | 'networkStatus' | 'uploadStatus'>

/** Applies one push to the page: clock, network label, upload state; then upload and end. */
export function handleWebSocketMessage(
  push: ExamPushContent,
  state: PushState,
  reactions: PushReactions,
): void {
  if (typeof push.time === 'string' && push.time !== '') state.formattedTime.value = push.time
  if (typeof push.network === 'string' && push.network !== '') {
    state.networkStatus.value = push.network
  }
  if (push.upload !== 1) {
    const upload = pushInteger(push.upload)
    if (upload !== null) {
      state.uploadStatus.value = upload
      if (upload === 0) reactions.onSilentUploadRequest()
    }
  }
  if (pushInteger(push.endStatus) === 0) reactions.onEndSignal()
}

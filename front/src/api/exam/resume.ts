// An exam left unfinished (the client closed, the PC changed): asking whether there is one,
// fetching it again, or finishing it on the server.

import { request, service } from '@/config/axios'
import type { ServerEnvelope } from '@/config/axios'
import { isRecord } from '@/utils/typeGuards'
import type {
  CandidateCard,
  ExamQuestion,
  ExamSession,
  PaperParams,
  SchemeRecord,
} from '@/views/examPaper/workspace/types'

import type { PaperContent } from './paper'

/** The paper of the unfinished attempt, with what is needed to carry on where it stopped. */
export interface ResumeBundle extends PaperContent {
  paperId?: string
  /** Address of the attempt's last uploaded workspace archive; null when none was uploaded. */
  fileUrl: string | null
  /** Temporary id of the resumed attempt. */
  temporaryId: string | null
  /** Token of the exam WebSocket for the resumed attempt. */
  wsToken: string | null
}

/** The reply did not carry a paper the client can work with. */
export class ResumeBundleError extends Error {
  constructor(detail: string) {
    super(`服务器返回的考试数据格式不符: ${detail}`)
    this.name = 'ResumeBundleError'
  }
}

function textOrNull(value: unknown): string | null {
  if (typeof value === 'string') return value
  if (typeof value === 'number') return String(value)
  return null
}

/** Checks the parts the resume writes into the store; the rest passes through as sent. */
export function toResumeBundle(reply: unknown): ResumeBundle {
  if (!isRecord(reply)) throw new ResumeBundleError('不是对象')
  const { examQuestionList, educationPaperSchemeList, stuInfoPaper, educationPaperParam } = reply
  if (!Array.isArray(examQuestionList) || !examQuestionList.every(isRecord)) {
    throw new ResumeBundleError('examQuestionList 不是题目列表')
  }
  if (!Array.isArray(educationPaperSchemeList) || !educationPaperSchemeList.every(isRecord)) {
    throw new ResumeBundleError('educationPaperSchemeList 不是列表')
  }
  if (!isRecord(stuInfoPaper)) throw new ResumeBundleError('stuInfoPaper 不是对象')
  if (!isRecord(educationPaperParam)) throw new ResumeBundleError('educationPaperParam 不是对象')
  const session = reply.educationPaperSession
  return {
    ...(reply as Partial<ResumeBundle>),
    examQuestionList: examQuestionList as ExamQuestion[],
    educationPaperSchemeList: educationPaperSchemeList as SchemeRecord[],
    stuInfoPaper: stuInfoPaper as CandidateCard,
    educationPaperParam: educationPaperParam as PaperParams,
    educationPaperSession: isRecord(session) ? (session as unknown as ExamSession) : null,
    fileUrl: textOrNull(reply.fileUrl) || null,
    temporaryId: textOrNull(reply.temporaryId),
    wsToken: textOrNull(reply.wsToken),
  }
}

/** "0" when nothing is unfinished, else "<user id>_<task id>_<paper id>" (as the server sent it). */
export async function getReStartExamStatus(): Promise<unknown> {
  const reply = await service.get<ServerEnvelope<unknown>>('/tool/reStartExamStatus')
  return reply.data
}

export async function reStartExam(paperId: string, taskId: string): Promise<ResumeBundle> {
  return toResumeBundle(await request.post<unknown>({ url: '/tool/reStartExam', data: { paperId, taskId } }))
}

/** Finishes the attempt on the server (closes its sockets). */
export async function stopExam(taskId: string, paperId: string): Promise<unknown> {
  const reply = await service.get<ServerEnvelope<unknown>>('/tool/stopExam', {
    params: { taskId, paperId },
  })
  return reply.data
}

/** "0" none, "1" running, "2" finished. */
export async function stopExamStatus(taskId: string): Promise<unknown> {
  const reply = await service.get<ServerEnvelope<unknown>>('/tool/stopExamStatus', {
    params: { taskId },
  })
  return reply.data
}

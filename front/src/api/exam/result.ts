// Exam-server calls of the result page: the end of the monitoring and the score details.

import { request } from '@/config/axios'
import { getTemporaryId } from '@/utils/temporaryId'

export interface AttemptQuery {
  stuId: string
  paperId: string
}

function withTemporaryId(query: AttemptQuery): AttemptQuery & { temporaryId?: string } {
  const temporaryId = getTemporaryId()
  return temporaryId === null ? query : { ...query, temporaryId }
}

export function endMonitor(query: AttemptQuery): Promise<unknown> {
  return request.post({ url: '/exam/monitor/endMonitor', data: withTemporaryId(query) })
}

/** Reply {stuInfoReqVo, stuPaperScoreDOList, paperAnalysis, examQuestionList}. */
export function getStuScoreInfo(query: AttemptQuery): Promise<unknown> {
  return request.get({ url: '/tool/getStuScoreInfo', params: withTemporaryId(query) })
}

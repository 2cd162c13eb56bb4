// The agent's check that the programs the exam needs are installed on this PC.

import { checkEnvironment } from '@/api/exam/agent'
import { useExamStore } from '@/store/modules/exam'
import { ALL_PASS, AppCheckReplyError, formatAppCheckResult } from '@/views/examPaper/paperText'

/** Local-storage key of the bare server address, which the agent checks against. */
const SERVER_IP_KEY = 'serverIP'

/**
 * "allPass" when nothing is missing (an empty reply counts as passed), else the HTML line naming
 * the missing programs. Rejects when the agent fails or answers something unreadable.
 */
export async function runEnvironmentCheck(): Promise<string> {
  const data = await checkEnvironment(
    localStorage.getItem(SERVER_IP_KEY) ?? '',
    useExamStore().setExamId,
  )
  if (data === undefined || data === null || data === '') return ALL_PASS
  if (Array.isArray(data)) return formatAppCheckResult(JSON.stringify(data))
  if (typeof data !== 'string') throw new AppCheckReplyError('环境检测结果无法识别')
  return formatAppCheckResult(data)
}

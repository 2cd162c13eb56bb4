// Fetching a paper and keeping it in the exam store, for the task lists and paper practice.

import type { PaperBundle } from '@/api/exam/paper'
import { ElMessage } from '@/plugins/elementFeedback'
import { formatExamQuestions, formatWarnInfo } from '@/views/examPaper/paperText'
import { storePaperBundle } from '@/views/examPaper/workspace/paperBundle'

/**
 * The paper `fetchBundle` gives, stored; null when the call failed (the HTTP client has shown
 * its message), the paper could not be stored (shown here), or `stillWanted` says the student has
 * moved on to another paper meanwhile (then the store keeps the newer one).
 */
export async function fetchAndStorePaper(
  fetchBundle: () => Promise<PaperBundle>,
  stillWanted: () => boolean = () => true,
): Promise<PaperBundle | null> {
  let bundle: PaperBundle
  try {
    bundle = await fetchBundle()
  } catch (error) {
    console.warn('[试卷] 加载试卷失败:', error)
    return null
  }
  if (!stillWanted()) return null
  try {
    storePaperBundle(bundle)
  } catch (error) {
    console.error('[试卷] 保存试卷失败:', error)
    ElMessage.error(error instanceof Error ? error.message : String(error))
    return null
  }
  return bundle
}

/** The paper's questions as preview HTML; render it only through the sanitiser. */
export function paperPreviewHtml(bundle: PaperBundle): string {
  return formatWarnInfo(formatExamQuestions(bundle.examQuestionList, bundle.educationPaperSchemeList))
}

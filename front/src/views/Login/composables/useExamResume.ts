// Offering and carrying out the resume of an unfinished exam after sign-in: the paper back into
// the store (and its keys, for the other windows), the workspace restored, the recorded marks and
// choices read back from the local judge, then the information page. The steps after the offer
// (and the local services' HTTP client they use) load once a student resumes, not with the page.

import { ElLoading } from 'element-plus'
import 'element-plus/es/components/loading/style/css'
import type { Router } from 'vue-router'

import type { RecordQuery } from '@/api/exam/judge'
import { reStartExam, stopExam, stopExamStatus } from '@/api/exam/resume'
import type { ResumeBundle } from '@/api/exam/resume'
import { loadFeedback, showFeedback } from '@/plugins/feedbackOnDemand'
import { useExamStore } from '@/store/modules/exam'
import type * as WorkspaceFolder from '@/views/examPaper/workspace/workspaceFolder'

import { removeKey, writeKey } from '../loginStorage'
import type { LoginKey } from '../loginStorage'
import { LOGIN_TEXTS } from '../loginTexts'
import { normaliseChoices, normaliseMarks } from '../resumeRecords'
import type { UnfinishedExam } from '../resumeRecords'

export const INFO_ENTER_PATH = '/examPaper/infoEnter'

function writeOrRemove(key: LoginKey, value: string | null): void {
  // A stale id of an earlier attempt must not be sent with this one.
  if (value === null || value === '') removeKey(key)
  else writeKey(key, value)
}

/** Steps that must all succeed: the paper, the workspace number and the workspace. */
async function loadResumedExam({ taskId, paperId }: UnfinishedExam): Promise<ResumeBundle> {
  const exam = useExamStore()
  const bundle = await reStartExam(paperId, taskId)
  exam.getFileRandomNum(true)
  exam.setStuInfoPaper(bundle.stuInfoPaper)
  exam.setExamQuestionList(bundle.examQuestionList)
  exam.setEducationPaperSchemeList(bundle.educationPaperSchemeList)
  exam.setButtonEnable(bundle.educationPaperParam)
  if (bundle.educationPaperSession) exam.setExamTime(bundle.educationPaperSession)
  writeOrRemove('temporaryIdForPcExam', bundle.temporaryId)
  writeOrRemove('wsToken', bundle.wsToken)
  const { restoreWorkspace } = await import('../resumeMaterials')
  await restoreWorkspace(bundle.fileUrl, bundle.examQuestionList)
  return bundle
}

/** Each read-back may fail on its own; the exam goes on without what it could not read. */
async function readBackRecords(query: RecordQuery): Promise<void> {
  const exam = useExamStore()
  const judge = import('@/api/exam/judge')
  try {
    exam.pushClickedButton(normaliseMarks(await (await judge).getButtonInfo(query)))
  } catch (error) {
    console.error('[续考] 读取已打开题目失败:', error)
  }
  try {
    exam.choiceAnswer = normaliseChoices(await (await judge).getChoiceInfo(query))
  } catch (error) {
    console.error('[续考] 读取选择题答案失败:', error)
  }
  try {
    const { getDummyInfo } = await judge
    await getDummyInfo('Edge', query)
    await getDummyInfo('Email', query)
  } catch (error) {
    console.error('[续考] 读取模拟应用答案失败:', error)
  }
}

export interface ResumeContext {
  router: Router
  /** The signed-in user's id, asked for when the student chooses to resume. */
  studentId: () => string
}

/** "继续考试": resolves with whether the information page was reached. */
export async function resumeExam(unfinished: UnfinishedExam, context: ResumeContext): Promise<boolean> {
  const exam = useExamStore()
  exam.isBackPcExam = true
  const mask = ElLoading.service({ fullscreen: true, text: LOGIN_TEXTS.loadingExam })
  let workspace: typeof WorkspaceFolder
  try {
    await loadResumedExam(unfinished)
    workspace = await import('@/views/examPaper/workspace/workspaceFolder')
  } catch (error) {
    console.error('[续考] 加载考试数据失败:', error)
    mask.close()
    await showFeedback(({ ElMessage }) => ElMessage.error(LOGIN_TEXTS.resumeFailed), LOGIN_TEXTS.resumeFailed)
    exam.isBackPcExam = false
    return false
  }
  await readBackRecords({
    filePath: workspace.currentWorkspaceRoot(),
    stuId: context.studentId(),
    paperId: unfinished.paperId,
  })
  mask.close()
  await context.router.push(INFO_ENTER_PATH)
  return true
}

/** "结束考试": the server finishes the attempt. */
export async function endUnfinishedExam({ taskId, paperId }: UnfinishedExam): Promise<void> {
  try {
    await stopExam(taskId, paperId)
    await stopExamStatus(taskId)
  } catch (error) {
    console.error('[续考] 结束未完成考试失败:', error)
  } finally {
    useExamStore().isBackPcExam = false
  }
}

type ResumeChoice = 'resume' | 'end' | 'none'

/**
 * The student's answer to the offer. Ending the exam cannot be undone, so only its own button
 * ends it: the box has no close control and ignores Escape and clicks beside it, and a box closed
 * any other way leaves the attempt as it is (the next sign-in offers it again).
 */
async function askResume(): Promise<ResumeChoice> {
  const { ElMessageBox } = await loadFeedback()
  try {
    await ElMessageBox.confirm(LOGIN_TEXTS.resumeQuestion, LOGIN_TEXTS.resumePrompt, {
      confirmButtonText: LOGIN_TEXTS.resumeContinue,
      cancelButtonText: LOGIN_TEXTS.resumeEnd,
      type: 'warning',
      showClose: false,
      closeOnPressEscape: false,
      closeOnClickModal: false,
      closeOnHashChange: false,
      distinguishCancelAndClose: true,
    })
    return 'resume'
  } catch (action) {
    if (action === 'cancel') return 'end'
    console.warn('[续考] 续考提示未经选择而关闭，考试保持未完成:', action)
    return 'none'
  }
}

/**
 * Puts the unfinished exam's task and paper into the store (and their keys), then asks the
 * student whether to resume it; the caller does not wait for the answer.
 */
export async function offerResume(unfinished: UnfinishedExam, context: ResumeContext): Promise<void> {
  const exam = useExamStore()
  exam.setSetExamId(unfinished.taskId)
  exam.setSelectedPaper(unfinished.paperId)
  const choice = await askResume()
  if (choice === 'resume') await resumeExam(unfinished, context)
  else if (choice === 'end') await endUnfinishedExam(unfinished)
}

/** The resume steps bound to the page's router and signed-in user. */
export function useExamResume(context: ResumeContext) {
  return {
    offerResume: (unfinished: UnfinishedExam) => offerResume(unfinished, context),
    resumeExam: (unfinished: UnfinishedExam) => resumeExam(unfinished, context),
    endUnfinishedExam,
  }
}

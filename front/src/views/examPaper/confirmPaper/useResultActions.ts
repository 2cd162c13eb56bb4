// The result page's ways out: back to the paper (continue or restart), sign in again, or leave
// the application. The workspace is removed (when the paper parameters ask for it) only when its
// work reached the server; otherwise it is kept for the proctor.

import { useRouter } from 'vue-router'

import { deleteMysql } from '@/api/exam/judge'
import { getExamPaperList } from '@/api/exam/paper'
import { getCurrentWindow } from '@/host'
import { ElMessage, ElMessageBox } from '@/plugins/elementFeedback'
import { useExamStore } from '@/store/modules/exam'
import { useTagsViewStore } from '@/store/modules/tagsView'
import { useUserStore } from '@/store/modules/user'
import { storePaperBundle } from '@/views/examPaper/workspace/paperBundle'
import { removeDirectory, workspaceBase } from '@/views/examPaper/workspace/workspaceFolder'

import { forgetHandedIn, isHandedIn } from '../submit/handInRecord'

import { RESULT_TEXT } from './resultTexts'

const LOGIN_ROUTE = '/login?redirect=/index'

async function confirmed(text: string): Promise<boolean> {
  return ElMessageBox.confirm(text, RESULT_TEXT.systemPrompt, {
    confirmButtonText: RESULT_TEXT.ok,
    cancelButtonText: RESULT_TEXT.cancel,
    closeOnClickModal: false,
    type: 'warning',
  }).then(
    () => true,
    () => false,
  )
}

/** `workspaceRoot` is the attempt's root, or null when it cannot be named. */
export function useResultActions(workspaceRoot: () => string | null) {
  const router = useRouter()
  const exam = useExamStore()

  async function closeDatabaseConnections(): Promise<void> {
    await deleteMysql(exam.mysqlQuestionList).catch((error: unknown) =>
      console.error('[考试结果] 关闭数据库连接失败:', error),
    )
  }

  async function removeWorkspace(): Promise<void> {
    if (exam.buttonEnable.isDelete !== '0') return
    const root = workspaceRoot()
    if (root === null) return
    if (!isHandedIn(root)) {
      console.error(RESULT_TEXT.workspaceKeptLog, root)
      return
    }
    try {
      await removeDirectory(root, workspaceBase(exam.buttonEnable))
      console.info(RESULT_TEXT.workspaceRemovedLog, root)
      forgetHandedIn()
    } catch (error) {
      console.error(RESULT_TEXT.workspaceRemoveFailedLog, error)
    }
  }

  function reloadPaper(): void {
    getExamPaperList(exam.selectedPaper)
      .then(storePaperBundle)
      .catch((error: unknown) => {
        console.error('[考试结果] 获取试卷失败:', error)
        ElMessage.error(RESULT_TEXT.paperFailed)
      })
  }

  function paperEntryRoute(): string {
    return exam.examEnterMode === 'infoEnter' ? '/examPaper/infoEnter' : '/examPaper/paperInfo'
  }

  async function backPaper(resume: boolean): Promise<void> {
    if (!(await confirmed(resume ? RESULT_TEXT.askContinue : RESULT_TEXT.askRestart))) return
    if (resume) {
      exam.isBackExam = true
      // The student works on in this workspace: what the server has is no longer all of it.
      forgetHandedIn()
    } else {
      await closeDatabaseConnections()
      await removeWorkspace()
      exam.isBackExam = false
    }
    reloadPaper()
    if (!resume) {
      localStorage.removeItem('clickedButtons')
      exam.clickedButtons = {}
      exam.choiceAnswer = {}
    }
    await router.push(paperEntryRoute())
  }

  /** What both ways out share: database connections closed, workspace, exam data cleared. */
  async function leaveExam(): Promise<void> {
    exam.isBackExam = false
    await closeDatabaseConnections()
    await removeWorkspace()
    exam.clearExamData()
  }

  async function signOut(): Promise<void> {
    const user = useUserStore()
    try {
      await user.loginOut()
    } catch (error) {
      // The server could not be told; forget the sign-in here so the student is not held back.
      console.error('[考试结果] 退出登录失败:', error)
      user.clearLocalSignIn()
    }
    useTagsViewStore().delAllViews()
  }

  async function goLogin(): Promise<void> {
    if (!(await confirmed(RESULT_TEXT.askLogin))) return
    await leaveExam()
    await signOut()
    await router.replace(LOGIN_ROUTE)
  }

  async function Exit(): Promise<void> {
    if (!(await confirmed(RESULT_TEXT.askExit))) return
    await leaveExam()
    localStorage.removeItem('token')
    await signOut()
    await getCurrentWindow()
      .close()
      .catch((error: unknown) => console.error('[考试结果] 关闭窗口失败:', error))
  }

  return { backPaper, goLogin, Exit }
}

// The paper-practice page: the student's practice tasks page by page, and a dialog that lets the
// student pick one paper of a task with several.

import { ref } from 'vue'
import type { Router } from 'vue-router'

import type { PaperRow, TaskRow } from '@/api/exam/paper'
import {
  getExamPaperList,
  getExamPaperListIsOne,
  getPaperPracticeList,
  getSelfTrainingList,
} from '@/api/exam/paper'
import { useExamStore } from '@/store/modules/exam'
import { formatExamQuestions } from '@/views/examPaper/paperText'
import { confirmBox } from '@/views/index/confirmBox'
import { enterFullScreen } from '@/views/index/fullScreen'
import { fetchAndStorePaper } from '@/views/index/paperLoading'
import { INFO_ENTER_PATH } from '@/views/index/practiceRoutes'
import {
  CHOOSE_PAPER_FIRST,
  CHOOSE_TASK_FIRST,
  HINT_TITLE,
  START_PRACTICE_QUESTION,
} from '@/views/index/practiceTexts'
import { hasSeveralPapers } from '@/views/selfTraining/trainingList/taskListRules'

const PRACTICE_MODE = 0
export const FIRST_PAGE_SIZE = 5
const ALL_PAPERS = 999

export function usePaperPractice(router: Pick<Router, 'push'>) {
  const store = useExamStore()
  const tasks = ref<TaskRow[]>([])
  const total = ref(0)
  const pageNo = ref(1)
  const pageSize = ref(FIRST_PAGE_SIZE)
  const selectedTask = ref<TaskRow | null>(null)
  const dialogVisible = ref(false)
  const papers = ref<PaperRow[]>([])
  const chosenPaper = ref<PaperRow | null>(null)
  const paperText = ref('')
  // Counts the papers chosen, so a late answer for an earlier choice is recognised.
  let choiceCount = 0

  async function loadTasks(): Promise<void> {
    try {
      const page = await getSelfTrainingList({
        pageNo: pageNo.value,
        pageSize: pageSize.value,
        taskType: PRACTICE_MODE,
        status: 0,
      })
      tasks.value = page?.list ?? []
      total.value = Number(page?.total ?? 0)
    } catch (error) {
      console.warn('[练习] 加载任务失败:', error)
    }
  }

  function changePage(page: number): Promise<void> {
    pageNo.value = page
    return loadTasks()
  }

  function changeSize(size: number): Promise<void> {
    pageSize.value = size
    pageNo.value = 1
    return loadTasks()
  }

  async function goPractise(): Promise<void> {
    await enterFullScreen()
    await router.push(INFO_ENTER_PATH)
  }

  async function openPaperDialog(task: TaskRow): Promise<void> {
    dialogVisible.value = true
    papers.value = []
    try {
      const page = await getPaperPracticeList({
        taskId: String(task.taskId),
        pageNo: 0,
        pageSize: ALL_PAPERS,
      })
      papers.value = page?.list ?? []
    } catch (error) {
      console.warn('[练习] 加载试卷列表失败:', error)
    }
  }

  /** A row's " 开始练习 ", a double-click, or " 进入练习 " on the selected row. */
  async function startPractice(task: TaskRow | null | undefined): Promise<void> {
    if (!task) {
      await confirmBox(CHOOSE_TASK_FIRST, HINT_TITLE)
      return
    }
    if (hasSeveralPapers(task)) {
      await openPaperDialog(task)
      return
    }
    if (!(await confirmBox(START_PRACTICE_QUESTION, HINT_TITLE))) return
    // The information entry shows the paper in the store, so the task's paper goes there first.
    const taskId = String(task.taskId)
    const bundle = await fetchAndStorePaper(() => getExamPaperListIsOne(taskId))
    if (!bundle) return
    store.setSetExamId(taskId)
    await goPractise()
  }

  async function choosePaper(row: PaperRow | null | undefined): Promise<void> {
    if (!row?.paperId) return
    chosenPaper.value = row
    const choice = ++choiceCount
    const bundle = await fetchAndStorePaper(
      () => getExamPaperList(String(row.paperId)),
      () => choice === choiceCount,
    )
    if (!bundle) return
    store.setSetExamId(String(row.taskId))
    paperText.value = formatExamQuestions(bundle.examQuestionList, bundle.educationPaperSchemeList)
  }

  /** " 开始 " in the dialog: the chosen paper is already in the store. */
  async function startChosenPaper(): Promise<void> {
    if (!chosenPaper.value || paperText.value === '') {
      await confirmBox(CHOOSE_PAPER_FIRST, HINT_TITLE)
      return
    }
    if (!(await confirmBox(START_PRACTICE_QUESTION, HINT_TITLE))) return
    await goPractise()
  }

  function closePaperDialog(): void {
    choiceCount++
    dialogVisible.value = false
    chosenPaper.value = null
    paperText.value = ''
    papers.value = []
    store.clearExamData()
  }

  return {
    tasks,
    total,
    pageNo,
    pageSize,
    selectedTask,
    dialogVisible,
    papers,
    chosenPaper,
    paperText,
    loadTasks,
    changePage,
    changeSize,
    startPractice,
    choosePaper,
    startChosenPaper,
    closePaperDialog,
  }
}

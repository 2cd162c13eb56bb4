// The task list's state and steps: the student's tasks for the exam mode, the paper chooser of a
// task with several papers, and loading the chosen paper before its entry page opens.

import { ref } from 'vue'
import type { Router } from 'vue-router'

import type { PaperRow, TaskRow } from '@/api/exam/paper'
import {
  getExamPaperList,
  getExamPaperListIsOne,
  getPaperPracticeList,
  getRandomExamPaper,
  getSelfTrainingList,
} from '@/api/exam/paper'
import { useExamStore } from '@/store/modules/exam'
import { confirmBox } from '@/views/index/confirmBox'
import { exitApplication } from '@/views/index/exitSequence'
import { enterFullScreen } from '@/views/index/fullScreen'
import { fetchAndStorePaper, paperPreviewHtml } from '@/views/index/paperLoading'
import { INFO_ENTER_PATH } from '@/views/index/practiceRoutes'
import { CHOOSE_PAPER_FIRST, CHOOSE_TASK_FIRST, HINT_TITLE } from '@/views/index/practiceTexts'

import { backTarget, hasSeveralPapers, singlePaperRoute } from './taskListRules'

export const NO_PAPERS = '暂无试卷数据'
export const START_TASK_QUESTION = '确定开始任务吗？'
export const NO_PREVIEW = '暂无试题数据,请先选择试卷'

const ALL_ROWS = 9999
const ALL_PAPERS = 999

export function useTaskList(router: Pick<Router, 'push'>) {
  const store = useExamStore()
  const tasks = ref<TaskRow[]>([])
  const selectedTask = ref<TaskRow | null>(null)
  const choosingPaper = ref(false)
  const chosenTask = ref<TaskRow | null>(null)
  const papers = ref<PaperRow[]>([])
  const currentPaper = ref<PaperRow | null>(null)
  const preview = ref('')
  // Counts the papers chosen, so a late answer for an earlier choice is recognised.
  let choiceCount = 0

  async function loadTasks(): Promise<void> {
    try {
      const page = await getSelfTrainingList({
        pageNo: 1,
        pageSize: ALL_ROWS,
        taskType: store.examMode,
        status: 0,
      })
      tasks.value = page?.list ?? []
    } catch (error) {
      console.warn('[任务列表] 加载任务失败:', error)
    }
  }

  function clearStoreTaskAndPaper(): void {
    store.setSetExamId('')
    store.setSelectedPaper('')
  }

  async function enterLoadedPaper(path: string): Promise<void> {
    await router.push(path)
    store.setIsAnswerView(false)
    await enterFullScreen()
  }

  /** A task with one paper: fetch it (by task, or drawn for the self-training modes) and go. */
  async function startSingleTask(): Promise<void> {
    const route = singlePaperRoute(store.examMode)
    const taskId = store.setExamId
    const bundle = await fetchAndStorePaper(() =>
      route.byTask ? getExamPaperListIsOne(taskId) : getRandomExamPaper(taskId),
    )
    if (bundle) await enterLoadedPaper(route.path)
  }

  /** The chosen paper of the chooser: confirm, load it afresh and go to the information entry. */
  async function startChosenPaper(): Promise<void> {
    const paperId = store.selectedPaper
    if (!paperId) {
      await confirmBox(CHOOSE_PAPER_FIRST, HINT_TITLE)
      return
    }
    if (!(await confirmBox(START_TASK_QUESTION, HINT_TITLE))) return
    const bundle = await fetchAndStorePaper(() => getExamPaperList(paperId))
    if (bundle) await enterLoadedPaper(INFO_ENTER_PATH)
  }

  async function handleChoosePaper(row: PaperRow | null | undefined): Promise<void> {
    if (!row?.paperId) return
    currentPaper.value = row
    const choice = ++choiceCount
    store.setSetExamId(String(row.taskId))
    store.setSelectedPaper(String(row.paperId))
    // A slower answer for a paper the student has already left must not replace the newer one.
    const bundle = await fetchAndStorePaper(
      () => getExamPaperList(String(row.paperId)),
      () => choice === choiceCount,
    )
    if (!bundle) return
    preview.value = paperPreviewHtml(bundle)
  }

  async function openPaperChooser(task: TaskRow): Promise<void> {
    chosenTask.value = task
    choosingPaper.value = true
    clearStoreTaskAndPaper()
    preview.value = ''
    let rows: PaperRow[]
    try {
      const page = await getPaperPracticeList({
        taskId: String(task.taskId),
        pageNo: 0,
        pageSize: ALL_PAPERS,
      })
      rows = page?.list ?? []
    } catch (error) {
      console.warn('[任务列表] 加载试卷列表失败:', error)
      return
    }
    if (rows.length === 0) {
      await confirmBox(NO_PAPERS, HINT_TITLE)
      return
    }
    papers.value = rows
    await handleChoosePaper(rows[0])
  }

  async function practice(task: TaskRow | null | undefined): Promise<void> {
    if (!task) {
      await confirmBox(CHOOSE_TASK_FIRST, HINT_TITLE)
      return
    }
    if (hasSeveralPapers(task)) {
      await openPaperChooser(task)
      return
    }
    clearStoreTaskAndPaper()
    // The task id stands in for the paper until the task's paper is loaded.
    store.setSelectedPaper(String(task.taskId))
    store.setSetExamId(String(task.taskId))
    await startSingleTask()
  }

  function closePaperChooser(): void {
    choiceCount++
    choosingPaper.value = false
    papers.value = []
    currentPaper.value = null
    preview.value = ''
    chosenTask.value = null
  }

  async function handleBack(): Promise<void> {
    if (choosingPaper.value) {
      closePaperChooser()
      return
    }
    await router.push(backTarget(store.examMode))
  }

  /** The main button: the chosen paper in the chooser, else the selected task. */
  function mainAction(): Promise<void> {
    return choosingPaper.value ? startChosenPaper() : practice(selectedTask.value)
  }

  function handleClose(): Promise<boolean> {
    return exitApplication(() => {
      closePaperChooser()
      store.clearExamData()
    })
  }

  return {
    tasks,
    selectedTask,
    choosingPaper,
    chosenTask,
    papers,
    currentPaper,
    preview,
    loadTasks,
    practice,
    handleChoosePaper,
    startChosenPaper,
    handleBack,
    mainAction,
    handleClose,
  }
}

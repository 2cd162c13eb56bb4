import { beforeEach, describe, expect, it, vi } from 'vitest'

import type { PaperBundle, TaskRow } from '@/api/exam/paper'
import {
  getExamPaperList,
  getExamPaperListIsOne,
  getPaperPracticeList,
  getRandomExamPaper,
  getSelfTrainingList,
} from '@/api/exam/paper'
import { useExamStore } from '@/store/modules/exam'
import { confirmBox } from '@/views/index/confirmBox'
import { paperBundle, usePracticeTestBed } from '@/views/index/__tests__/practiceTestBed'

import { useTaskList } from '../useTaskList'

vi.mock('@/api/exam/paper', () => ({
  getSelfTrainingList: vi.fn(),
  getPaperPracticeList: vi.fn(),
  getExamPaperList: vi.fn(),
  getExamPaperListIsOne: vi.fn(),
  getRandomExamPaper: vi.fn(),
}))
vi.mock('@/views/index/confirmBox', () => ({ confirmBox: vi.fn() }))

const confirm = vi.mocked(confirmBox)

const SINGLE: TaskRow = { taskId: 'T101', taskName: '正式考试', isOne: '1' }
const SEVERAL: TaskRow = { taskId: 'T102', taskName: '练习任务', isOne: '0' }

const bed = usePracticeTestBed()
beforeEach(() => {
  vi.spyOn(console, 'warn').mockImplementation(() => undefined)
})

describe('loading the tasks', () => {
  it('asks for every task of the exam mode that is still open', async () => {
    useExamStore().setExamMode(3)
    vi.mocked(getSelfTrainingList).mockResolvedValue({ list: [SINGLE], total: 1 })
    const list = useTaskList(bed.router)
    await list.loadTasks()
    expect(getSelfTrainingList).toHaveBeenCalledWith({ pageNo: 1, pageSize: 9999, taskType: 3, status: 0 })
    expect(list.tasks.value).toEqual([SINGLE])
  })
})

describe('practice on a task', () => {
  it('asks for a task first when none is selected', async () => {
    const list = useTaskList(bed.router)
    await list.practice(null)
    expect(confirm).toHaveBeenCalledWith('请先选择任务', '提示')
    expect(bed.router.push).not.toHaveBeenCalled()
  })

  it.each([
    [1, getExamPaperListIsOne, '/examPaper/infoEnter'],
    [0, getExamPaperListIsOne, '/examPaper/infoEnter'],
    [2, getRandomExamPaper, '/examPaper/paperInfo'],
    [6, getRandomExamPaper, '/examPaper/paperInfo'],
  ])('mode %i: a single paper comes by task id, is stored, and its page opens full screen', async (mode, call, page) => {
    const store = useExamStore()
    store.setExamMode(mode)
    store.setIsAnswerView(true)
    vi.mocked(call).mockResolvedValue(paperBundle('P201'))
    const list = useTaskList(bed.router)
    await list.practice(SINGLE)
    expect(call).toHaveBeenCalledWith('T101')
    expect(store.setExamId).toBe('T101')
    expect(store.selectedPaper).toBe('P201')
    expect(store.examQuestionList.map((q) => q.quId)).toEqual(['P201-1'])
    expect(bed.router.push).toHaveBeenCalledWith(page)
    expect(store.isAnswerView).toBe(false)
    expect(bed.shim.callsOf('window|set_fullscreen').map((c) => c.args)).toEqual([{ label: 'home', value: true }])
    expect(list.choosingPaper.value).toBe(false)
  })

  it('stays on the list when the paper call fails', async () => {
    useExamStore().setExamMode(1)
    vi.mocked(getExamPaperListIsOne).mockRejectedValue(new Error('试卷不存在'))
    const list = useTaskList(bed.router)
    await list.practice(SINGLE)
    expect(bed.router.push).not.toHaveBeenCalled()
    expect(bed.shim.callsOf('window|set_fullscreen')).toEqual([])
  })

  it('opens the chooser for several papers and loads the first paper at once', async () => {
    const store = useExamStore()
    store.setExamMode(0)
    store.setSelectedPaper('OLD')
    vi.mocked(getPaperPracticeList).mockResolvedValue({
      list: [
        { paperId: 'P202', taskId: 'T102', num: '1' },
        { paperId: 'P203', taskId: 'T102', num: '2' },
      ],
      total: 2,
    })
    vi.mocked(getExamPaperList).mockResolvedValue(paperBundle('P202', '<img src=x onerror=alert(1)>第一份'))
    const list = useTaskList(bed.router)
    await list.practice(SEVERAL)
    expect(getPaperPracticeList).toHaveBeenCalledWith({ taskId: 'T102', pageNo: 0, pageSize: 999 })
    expect(list.choosingPaper.value).toBe(true)
    expect(list.currentPaper.value?.paperId).toBe('P202')
    expect(getExamPaperList).toHaveBeenCalledWith('P202')
    expect(store.setExamId).toBe('T102')
    expect(store.selectedPaper).toBe('P202')
    expect(list.preview.value).toContain('第一份')
    expect(bed.router.push).not.toHaveBeenCalled()

    // "确定" confirms and enters the chosen paper.
    await list.mainAction()
    expect(confirm).toHaveBeenLastCalledWith('确定开始任务吗？', '提示')
    expect(bed.router.push).toHaveBeenCalledWith('/examPaper/infoEnter')
    expect(store.isAnswerView).toBe(false)
  })

  it('says so when a task with several papers has none', async () => {
    vi.mocked(getPaperPracticeList).mockResolvedValue({ list: [], total: 0 })
    const list = useTaskList(bed.router)
    await list.practice(SEVERAL)
    expect(confirm).toHaveBeenCalledWith('暂无试卷数据', '提示')
    expect(getExamPaperList).not.toHaveBeenCalled()
  })

  it('keeps the newer paper when an older answer arrives late', async () => {
    let answerFirst: (value: PaperBundle) => void = () => undefined
    vi.mocked(getExamPaperList)
      .mockImplementationOnce(() => new Promise((resolve) => (answerFirst = resolve)))
      .mockResolvedValueOnce(paperBundle('P203'))
    const list = useTaskList(bed.router)
    const first = list.handleChoosePaper({ paperId: 'P202', taskId: 'T102' })
    await list.handleChoosePaper({ paperId: 'P203', taskId: 'T102' })
    answerFirst(paperBundle('P202'))
    await first
    expect(useExamStore().selectedPaper).toBe('P203')
    expect(list.preview.value).toContain('P203')
  })

  it('asks for a paper first when the chooser has none chosen', async () => {
    const list = useTaskList(bed.router)
    list.choosingPaper.value = true
    await list.mainAction()
    expect(confirm).toHaveBeenCalledWith('请先选择试卷', '提示')
    expect(getExamPaperList).not.toHaveBeenCalled()
  })
})

describe('"返回"', () => {
  it.each([
    [1, '/index'],
    [0, '/index'],
    [3, '/index'],
    [2, '/selfTraining'],
    [5, '/selfTraining'],
  ])('in mode %i leads to %s', async (mode, path) => {
    useExamStore().setExamMode(mode)
    const list = useTaskList(bed.router)
    await list.handleBack()
    expect(bed.router.push).toHaveBeenCalledWith(path)
  })

  it('first closes the paper chooser and forgets its papers', async () => {
    const list = useTaskList(bed.router)
    list.choosingPaper.value = true
    list.papers.value = [{ paperId: 'P202', taskId: 'T102' }]
    list.preview.value = '<p>x</p>'
    list.chosenTask.value = SEVERAL
    await list.handleBack()
    expect(bed.router.push).not.toHaveBeenCalled()
    expect(list.choosingPaper.value).toBe(false)
    expect(list.papers.value).toEqual([])
    expect(list.preview.value).toBe('')
    expect(list.chosenTask.value).toBeNull()
  })
})

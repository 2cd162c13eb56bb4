import { describe, expect, it, vi } from 'vitest'

import type { TaskRow } from '@/api/exam/paper'
import {
  getExamPaperList,
  getExamPaperListIsOne,
  getPaperPracticeList,
  getSelfTrainingList,
} from '@/api/exam/paper'
import { useExamStore } from '@/store/modules/exam'
import { confirmBox } from '@/views/index/confirmBox'
import { paperBundle, usePracticeTestBed } from '@/views/index/__tests__/practiceTestBed'

import { usePaperPractice } from '../usePaperPractice'

vi.mock('@/api/exam/paper', () => ({
  getSelfTrainingList: vi.fn(),
  getPaperPracticeList: vi.fn(),
  getExamPaperList: vi.fn(),
  getExamPaperListIsOne: vi.fn(),
  getRandomExamPaper: vi.fn(),
}))
vi.mock('@/views/index/confirmBox', () => ({ confirmBox: vi.fn() }))

const confirm = vi.mocked(confirmBox)

const SINGLE: TaskRow = { taskId: 'T110', isOne: '1' }
const SEVERAL: TaskRow = { taskId: 'T102', isOne: '0' }

const bed = usePracticeTestBed()

describe('paper practice', () => {
  it('pages through the practice tasks, a new size starting at page 1', async () => {
    vi.mocked(getSelfTrainingList).mockResolvedValue({ list: [SINGLE], total: 12 })
    const practice = usePaperPractice(bed.router)
    await practice.loadTasks()
    await practice.changePage(3)
    await practice.changeSize(10)
    expect(vi.mocked(getSelfTrainingList).mock.calls.map(([query]) => query)).toEqual([
      { pageNo: 1, pageSize: 5, taskType: 0, status: 0 },
      { pageNo: 3, pageSize: 5, taskType: 0, status: 0 },
      { pageNo: 1, pageSize: 10, taskType: 0, status: 0 },
    ])
    expect(practice.total.value).toBe(12)
  })

  it('loads the only paper of a task into the store before the information entry opens', async () => {
    vi.mocked(getExamPaperListIsOne).mockResolvedValue(paperBundle('P210', 'P210 的题目'))
    const practice = usePaperPractice(bed.router)
    await practice.startPractice(SINGLE)
    expect(confirm).toHaveBeenCalledWith('是否开始练习？', '提示')
    expect(getExamPaperListIsOne).toHaveBeenCalledWith('T110')
    const store = useExamStore()
    expect(store.selectedPaper).toBe('P210')
    expect(store.setExamId).toBe('T110')
    expect(bed.shim.callsOf('window|set_fullscreen')).toHaveLength(1)
    expect(bed.router.push).toHaveBeenCalledWith('/examPaper/infoEnter')
  })

  it('does nothing when the student cancels', async () => {
    confirm.mockResolvedValue(false)
    const practice = usePaperPractice(bed.router)
    await practice.startPractice(SINGLE)
    expect(getExamPaperListIsOne).not.toHaveBeenCalled()
    expect(bed.router.push).not.toHaveBeenCalled()
  })

  it('" 进入练习 " without a selected task asks for one', async () => {
    const practice = usePaperPractice(bed.router)
    await practice.startPractice(practice.selectedTask.value)
    expect(confirm).toHaveBeenCalledWith('请先选择任务', '提示')
  })

  it('lets the student choose one of several papers, then starts it', async () => {
    vi.mocked(getPaperPracticeList).mockResolvedValue({
      list: [{ paperId: 'P202', taskId: 'T102', num: '1' }],
      total: 1,
    })
    vi.mocked(getExamPaperList).mockResolvedValue(paperBundle('P202', 'P202 的题目'))
    const practice = usePaperPractice(bed.router)
    await practice.startPractice(SEVERAL)
    expect(practice.dialogVisible.value).toBe(true)
    expect(getPaperPracticeList).toHaveBeenCalledWith({ taskId: 'T102', pageNo: 0, pageSize: 999 })
    await practice.startChosenPaper()
    expect(confirm).toHaveBeenLastCalledWith('请先选择试卷', '提示')

    await practice.choosePaper(practice.papers.value[0])
    expect(practice.paperText.value).toContain('P202 的题目')
    expect(useExamStore().selectedPaper).toBe('P202')
    await practice.startChosenPaper()
    expect(bed.router.push).toHaveBeenCalledWith('/examPaper/infoEnter')
  })

  it('closing the dialog forgets the chosen paper and the exam data', async () => {
    vi.mocked(getExamPaperList).mockResolvedValue(paperBundle('P202', 'P202 的题目'))
    const practice = usePaperPractice(bed.router)
    await practice.choosePaper({ paperId: 'P202', taskId: 'T102' })
    practice.closePaperDialog()
    expect(practice.chosenPaper.value).toBeNull()
    expect(practice.paperText.value).toBe('')
    expect(useExamStore().selectedPaper).toBe('')
    expect(localStorage.getItem('examQuestionList')).toBeNull()
  })
})

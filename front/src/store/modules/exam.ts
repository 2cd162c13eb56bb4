import { defineStore } from 'pinia'
import { ref } from 'vue'

import { isRecord } from '@/utils/typeGuards'
import type {
  CandidateCard,
  ExamQuestion,
  ExamSession,
  PaperParams,
  SchemeRecord,
} from '@/views/examPaper/workspace/types'

import { readJson, readText, removeKeys, writeJson, writeText } from './examStorage'

/** The paper parameters a store starts with; a flag of "0" means on. */
export function defaultPaperParams(): PaperParams {
  return { isContent: '0', isRepeat: '0', isAnswer: '0', driver: 'D', directory: 'KSWJ', warn: '' }
}

/**
 * The parameters as local storage keeps them: without the proctor's password, which a student
 * could read there (the profile persists) before the proctor arrives. Only this window's memory
 * holds it, for the password prompt; no other window needs it.
 */
function storedPaperParams(params: PaperParams): PaperParams {
  const stored = { ...params }
  delete stored.examPassword
  return stored
}

function defaultExamTime(): ExamSession {
  return { startTime: '', endTime: '', allowSubmission: '0' }
}

/** Keys `clearExamData` removes; the others stay for the pages that still show them. */
export const EXAM_DATA_KEYS = [
  'selectedPaper',
  'setExamId',
  'examQuestionList',
  'educationPaperSchemeList',
  'isAnswerView',
  'isMinView',
  'buttonEnable',
  'examTime',
  'clickedButtons',
  'fileRandomNum',
  'lastExamKey',
  'isWorkspaceRestored',
] as const

const FILE_RANDOM_NUM_KEY = 'fileRandomNum'
/** "true" while the workspace of a resumed exam holds restored materials and answers. */
const WORKSPACE_RESTORED_KEY = 'isWorkspaceRestored'
const LAST_EXAM_KEY = 'lastExamKey'

function isRecordList<T>(value: unknown): value is T[] {
  return Array.isArray(value) && value.every(isRecord)
}

function isStringMap(value: unknown): value is Record<string, string> {
  return isRecord(value) && Object.values(value).every((entry) => typeof entry === 'string')
}

function isCandidateCard(value: unknown): value is CandidateCard | unknown[] {
  return isRecord(value) || Array.isArray(value)
}

function readExamMode(): number {
  const text = readText('examMode')
  if (text === null) return -1
  const mode = Number.parseInt(text, 10)
  return Number.isNaN(mode) ? -1 : mode
}

/** A whole number from 100000 to 999999, both included. */
function drawWorkspaceNumber(): number {
  return 100000 + Math.floor(Math.random() * 900000)
}

export const useExamStore = defineStore('exam', () => {
  const userName = ref<string | null>(readText('refreshLogoutName'))
  const compressPath = ref(readText('compressPath') ?? '')
  const examMode = ref(readExamMode())
  const selectedPaper = ref(readText('selectedPaper') ?? '')
  const setExamId = ref(readText('setExamId') ?? '')
  const examQuestionList = ref<ExamQuestion[]>(
    readJson('examQuestionList', isRecordList<ExamQuestion>, []),
  )
  const educationPaperSchemeList = ref<SchemeRecord[]>(
    readJson('educationPaperSchemeList', isRecordList<SchemeRecord>, []),
  )
  // Some pages put a question list here directly (not stored); the stored form is text.
  const showExamPaper = ref<unknown>(readText('showExamPaper') ?? '')
  const stuInfoPaper = ref<CandidateCard | unknown[]>(readJson('stuInfoPaper', isCandidateCard, []))
  const clickedButtons = ref<Record<string, string>>(readJson('clickedButtons', isStringMap, {}))

  // Read back so that a reload during the resumed exam still uploads the restored workspace.
  const isWorkspaceRestored = ref(readText(WORKSPACE_RESTORED_KEY) === 'true')

  const isAnswerView = ref(false)
  const isMinView = ref(false)
  const buttonEnable = ref<PaperParams>(defaultPaperParams())
  const examTime = ref<ExamSession>(defaultExamTime())

  const isFirstLogin = ref(true)
  const isBackExam = ref(false)
  const isBackPcExam = ref(false)
  const choiceAnswer = ref<Record<string, string>>({})
  const mysqlQuestionList = ref<string[]>([])
  const wrongNum = ref(0)
  const examEnterMode = ref<'infoEnter' | 'paperInfo'>('infoEnter')
  const DirPath = ref('')
  const filePathNumber = ref(0)
  const stuInfoReqVo = ref<Record<string, unknown>>({})
  const stuPaperScoreDOList = ref<unknown[]>([])
  const paperAnalysis = ref<Record<string, unknown> | string>({})
  const remainingTime = ref<string | number>(0)

  function setExamMode(mode: number): void {
    examMode.value = mode
    writeText('examMode', String(mode))
  }
  function setSelectedPaper(paperId: string): void {
    selectedPaper.value = paperId
    writeText('selectedPaper', paperId)
  }
  function setSetExamId(taskId: string): void {
    setExamId.value = taskId
    writeText('setExamId', taskId)
  }
  /** Throws `ExamStorageWriteError` when a large paper does not fit into local storage. */
  function setExamQuestionList(list: ExamQuestion[]): void {
    examQuestionList.value = list
    writeJson('examQuestionList', list)
  }
  function setEducationPaperSchemeList(list: SchemeRecord[]): void {
    educationPaperSchemeList.value = list
    writeJson('educationPaperSchemeList', list)
  }
  function setShowExamPaper(text: string): void {
    showExamPaper.value = text
    writeText('showExamPaper', text)
  }
  function setStuInfoPaper(card: CandidateCard): void {
    stuInfoPaper.value = card
    writeJson('stuInfoPaper', card)
  }
  /** Callers pass the complete map each time. */
  function pushClickedButton(map: Record<string, string>): void {
    clickedButtons.value = { ...map }
    writeJson('clickedButtons', map)
  }
  function setIsAnswerView(value: boolean): void {
    isAnswerView.value = value
    writeText('isAnswerView', String(value))
  }
  function setIsMinView(value: boolean): void {
    isMinView.value = value
    writeText('isMinView', String(value))
  }
  function setButtonEnable(params: PaperParams): void {
    buttonEnable.value = params
    writeJson('buttonEnable', storedPaperParams(params))
  }
  function setExamTime(session: ExamSession): void {
    examTime.value = session
    writeJson('examTime', session)
  }
  /** Marks the workspace as filled by a resume, so the submission uploads it. */
  function setWorkspaceRestored(value: boolean): void {
    isWorkspaceRestored.value = value
    writeText(WORKSPACE_RESTORED_KEY, String(value))
  }
  function setChoiceAnswer(questionId: string, answerId: string): void {
    choiceAnswer.value = { ...choiceAnswer.value, [questionId]: answerId }
  }
  function pushMysqlQuestion(name: string): void {
    if (!mysqlQuestionList.value.includes(name)) mysqlQuestionList.value.push(name)
  }

  function clearExamData(): void {
    selectedPaper.value = ''
    setExamId.value = ''
    examQuestionList.value = []
    educationPaperSchemeList.value = []
    isAnswerView.value = false
    choiceAnswer.value = {}
    clickedButtons.value = {}
    isWorkspaceRestored.value = false
    buttonEnable.value = defaultPaperParams()
    removeKeys(EXAM_DATA_KEYS)
  }

  /**
   * The workspace number of the chosen task and paper. Read from local storage rather than the
   * fields, so that every window agrees on the number the main window stored.
   */
  function getFileRandomNum(force = false): string {
    const examKey = `${readText('setExamId')}_${readText('selectedPaper')}`
    const lastExamKey = readText(LAST_EXAM_KEY)
    const stored = readText(FILE_RANDOM_NUM_KEY)
    if (force || examKey !== lastExamKey || stored === null || stored === '') {
      const drawn = String(drawWorkspaceNumber())
      writeText(FILE_RANDOM_NUM_KEY, drawn)
      writeText(LAST_EXAM_KEY, examKey)
      console.info('[exam] 新的工作目录编号:', drawn, examKey, force)
      return drawn
    }
    console.info('[exam] 沿用工作目录编号:', stored, examKey)
    return stored
  }

  function deleteFileRandomNum(): void {
    removeKeys([FILE_RANDOM_NUM_KEY, LAST_EXAM_KEY])
    console.info('[exam] 已删除工作目录编号')
  }

  return {
    userName,
    compressPath,
    examMode,
    selectedPaper,
    setExamId,
    examQuestionList,
    educationPaperSchemeList,
    showExamPaper,
    stuInfoPaper,
    clickedButtons,
    isWorkspaceRestored,
    isAnswerView,
    isMinView,
    buttonEnable,
    examTime,
    isFirstLogin,
    isBackExam,
    isBackPcExam,
    choiceAnswer,
    mysqlQuestionList,
    wrongNum,
    examEnterMode,
    DirPath,
    filePathNumber,
    stuInfoReqVo,
    stuPaperScoreDOList,
    paperAnalysis,
    remainingTime,
    setExamMode,
    setSelectedPaper,
    setSetExamId,
    setExamQuestionList,
    setEducationPaperSchemeList,
    setShowExamPaper,
    setStuInfoPaper,
    pushClickedButton,
    setIsAnswerView,
    setIsMinView,
    setButtonEnable,
    setExamTime,
    setWorkspaceRestored,
    setChoiceAnswer,
    pushMysqlQuestion,
    clearExamData,
    getFileRandomNum,
    deleteFileRandomNum,
  }
})

// Shapes of the paper as the exam server sends it, and of the sections built from it.

export interface AnswerOption {
  answerId: string
  content: string
  /** "0" marks the correct option. */
  isRight?: string
}

export interface QuestionFile {
  url: string
  /** Base name without extension; may be empty. */
  fileName?: string | null
  /** "1" material to open, "2" standard answer; anything else is downloaded as material. */
  fileType?: string
}

export interface ExamQuestion {
  quId: string
  quNum?: string
  schemeId?: string
  subjectName?: string
  content?: string
  analysis?: string
  answerList?: AnswerOption[]
  fileUploads?: QuestionFile[]
  tname?: string
  [field: string]: unknown
}

export interface SchemeRecord {
  schemeId: string
  spName?: string
  quTitle?: string
  subtotalScore?: string | number
  quNumbers?: string | number
  quScores?: string | number
  sort?: string | number
  [field: string]: unknown
}

export interface QuestionOption {
  value: string
  text: string
}

export type PreparedQuestion = ExamQuestion & { options: QuestionOption[] }

export interface QuestionSection {
  /** The first scheme id of the section. */
  name: string
  title: string
  count: number
  quScores: string | number
  questions: ExamQuestion[]
}

/** Teacher's paper parameters: flags are texts where "0" means on. */
export interface PaperParams {
  usb?: string
  isFile?: string
  isNet?: string
  isScreen?: string
  isRepeat?: string
  isAnswer?: string
  isContent?: string
  isScoreDetail?: string
  isSession?: string
  isScore?: string
  isDelete?: string
  isExamPassword?: string
  examPassword?: string
  driver?: string
  directory?: string
  warn?: string
  [field: string]: unknown
}

/** The candidate card shown on the information and result pages. */
export interface CandidateCard {
  nickName?: string
  schoolName?: string
  batch?: string
  userName?: string
  sfz?: string
  taskName?: string
  paperScore?: string | number
  queNum?: string | number
  answerTime?: string
  sex?: string
  [field: string]: unknown
}

export interface ExamSession {
  startTime: string
  endTime: string
  /** Minutes. */
  allowSubmission: string
}

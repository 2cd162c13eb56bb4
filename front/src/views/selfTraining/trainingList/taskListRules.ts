// How the task list reads for each exam mode.

import { HOME_PATH, INFO_ENTER_PATH, PAPER_INFO_PATH, SELF_TRAINING_PATH } from '@/views/index/practiceRoutes'

import { TRAINING_MODES, isSelfTrainingMode } from '../trainingModes'

export const FORMAL_EXAM_MODE = 1
export const CHOOSE_PAPER_HEADING = '选择试卷'
const OTHER_HEADING = '任务列表'

const HEADINGS: Readonly<Record<number, string>> = {
  0: '请选择训练任务',
  [FORMAL_EXAM_MODE]: '请选择考试任务',
  3: '请选择冲刺任务',
  ...Object.fromEntries(TRAINING_MODES.map((entry) => [entry.mode, entry.name])),
}

/** The page heading; the paper chooser has its own. */
export function taskListHeading(mode: number, choosingPaper: boolean): string {
  if (choosingPaper) return CHOOSE_PAPER_HEADING
  return HEADINGS[mode] ?? OTHER_HEADING
}

const STATUS_TEXTS: Readonly<Record<string, string>> = { '0': '待考', '1': '考试中', '2': '完成' }

export function taskStatusText(status: unknown): string {
  return (typeof status === 'string' && STATUS_TEXTS[status]) || '未知状态'
}

/** The main button: entering an exam, confirming the chosen paper, or starting practice. */
export function mainButtonLabel(mode: number, choosingPaper: boolean): string {
  if (mode === FORMAL_EXAM_MODE) return '进入考试'
  return choosingPaper ? '确定' : '进入练习'
}

/** "返回" from the task list: the self-training modes go back to their page, others home. */
export function backTarget(mode: number): string {
  return isSelfTrainingMode(mode) ? SELF_TRAINING_PATH : HOME_PATH
}

/** Modes whose single paper is fetched by task and entered through the information entry. */
const TASK_PAPER_MODES: readonly number[] = [0, FORMAL_EXAM_MODE, 3]

/** How a single-paper task gets its paper, and which page then opens. */
export function singlePaperRoute(mode: number): { byTask: boolean; path: string } {
  return TASK_PAPER_MODES.includes(mode)
    ? { byTask: true, path: INFO_ENTER_PATH }
    : { byTask: false, path: PAPER_INFO_PATH }
}

/** A task with several papers lets the student choose one. */
export function hasSeveralPapers(task: { isOne?: unknown }): boolean {
  return task.isOne === '0'
}

/** The score column shows 0 for a task never scored. */
export function scoreText(score: unknown): string | number {
  return score === undefined || score === null || score === '' ? 0 : (score as string | number)
}

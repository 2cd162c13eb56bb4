// Texts that several practice pages show.

export const HINT_TITLE = '提示'
export const CHOOSE_TASK_FIRST = '请先选择任务'
export const CHOOSE_PAPER_FIRST = '请先选择试卷'
export const START_PRACTICE_QUESTION = '是否开始练习？'

// The current question as the simulated windows read it: they address their answers with these
// three local-storage keys.

export const CONTEXT_KEYS = {
  questionId: 'currentQuestionId',
  filePath: 'currentFilePath',
  quNum: 'currentQuestionQuNum',
} as const

export function writeQuestionContext(questionId: string, workspaceRoot: string, quNum: unknown) {
  localStorage.setItem(CONTEXT_KEYS.questionId, questionId)
  localStorage.setItem(CONTEXT_KEYS.filePath, workspaceRoot.replace(/[\\/]+$/, ''))
  localStorage.setItem(
    CONTEXT_KEYS.quNum,
    typeof quNum === 'string' || typeof quNum === 'number' ? String(quNum) : '',
  )
}

// The exam page's working surface in one place: navigation, choices, opening, reset, the answer
// strip's keys, zoom and resizing, and releasing all of it when the page is left.

import { storeToRefs } from 'pinia'

import { useExamStore } from '@/store/modules/exam'

import type { ExamPageState } from '../page/examPageState'

import { enterAnswerView } from './answerViewWindow'
import { clickGuard, GUARD_MS } from './clickGuard'
import type { ChoiceRecorder } from './useChoiceRecorder'
import { useQuestionNavigation } from './useQuestionNavigation'
import { useQuestionOpening } from './useQuestionOpening'
import { useQuestionReset } from './useQuestionReset'
import { useStripResize } from './useStripResize'

export interface ExamNavDeps {
  choices: ChoiceRecorder
  stopAlertTimers: () => void
}

export type ExamNav = ReturnType<typeof useExamNav>

/** The function keys of the exam page: F1 previous, F2 next, F3 mark. */
export const NAV_KEYS = { previous: 'F1', next: 'F2', mark: 'F3' } as const

export function useExamNav(state: ExamPageState, deps: ExamNavDeps) {
  const exam = useExamStore()
  const { isAnswerView, isMinView } = storeToRefs(exam)
  const navigation = useQuestionNavigation(state)
  const findQuestion = (questionId: string) =>
    exam.examQuestionList.find((question) => question.quId === questionId)
  const opening = useQuestionOpening({
    state,
    currentQuestionId: () => navigation.currentQuestionId.value,
    findQuestion,
    showChoiceStandardAnswer: navigation.showChoiceStandardAnswer,
    stopAlertTimers: deps.stopAlertTimers,
  })
  const reset = useQuestionReset(state, () => findQuestion(navigation.currentQuestionId.value))
  const resize = useStripResize(isAnswerView)

  async function handleOptionChange(answerId: string): Promise<void> {
    navigation.selectedAnswer.value = answerId
    await deps.choices.recordChoice(navigation.currentQuestionId.value, answerId)
  }

  function handleKeydown(event: KeyboardEvent): void {
    if (event.key === NAV_KEYS.previous) navigation.goToPreviousQuestion()
    else if (event.key === NAV_KEYS.next) navigation.goToNextQuestion()
    else if (event.key === NAV_KEYS.mark) {
      // The browser's F3 is "find"; in the exam it marks the question.
      event.preventDefault()
      navigation.markQuestion()
    }
  }

  /** Ctrl + wheel zooms the question text, in the answer strip only. */
  function handleWheelZoom(event: WheelEvent): void {
    if (!isAnswerView.value || !event.ctrlKey || event.deltaY === 0) return
    event.preventDefault()
    navigation.zoomFont(event.deltaY < 0 ? 2 : -2)
  }

  function attach(): void {
    window.addEventListener('keydown', handleKeydown)
    window.addEventListener('wheel', handleWheelZoom, { passive: false })
    resize.attach()
  }

  function dispose(): void {
    window.removeEventListener('keydown', handleKeydown)
    window.removeEventListener('wheel', handleWheelZoom)
    resize.dispose()
    reset.cancel()
  }

  return {
    ...navigation,
    ...opening,
    isAnswerView,
    isMinView,
    reset,
    openQuestionFile: clickGuard(opening.openQuestionFile, GUARD_MS.openQuestionFile),
    openFiles: clickGuard(opening.openFiles, GUARD_MS.openFiles),
    handleRefresh: clickGuard(reset.handleRefresh, GUARD_MS.handleRefresh),
    getAnswer: clickGuard(opening.getAnswer, GUARD_MS.getAnswer),
    handleBackView: clickGuard(opening.handleBackView, GUARD_MS.handleBackView),
    handleAnswerView: enterAnswerView,
    handleOptionChange,
    handleKeydown,
    handleWheelZoom,
    attach,
    dispose,
  }
}

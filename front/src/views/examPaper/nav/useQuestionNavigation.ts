// Walking through the paper: sections, the current question and its place, the stored choice,
// marks, and the question-context keys the simulated windows read.

import { computed, ref, shallowRef, watch } from 'vue'

import { ElMessage } from '@/plugins/elementFeedback'
import { useExamStore } from '@/store/modules/exam'
import { processPaperData } from '@/views/examPaper/workspace/paperModel'
import type { PreparedQuestion, QuestionSection } from '@/views/examPaper/workspace/types'

import type { ExamPageState } from '../page/examPageState'

import { writeQuestionContext } from './contextKeys'
import { pageWorkspaceRoot } from './examIdentity'
import { TEXT } from './navTexts'
import type { QuestionImage } from './questionContent'
import { isChoiceQuestion, optionLetter, splitQuestionContent } from './questionContent'

export type QuestionNavigation = ReturnType<typeof useQuestionNavigation>

export function useQuestionNavigation(state: ExamPageState) {
  const exam = useExamStore()
  const paper = processPaperData(exam.examQuestionList, exam.educationPaperSchemeList)
  const questionSections: QuestionSection[] = paper.questionSections
  const examQuestionList: PreparedQuestion[] = paper.examQuestionList
  const orderedExamQuestionList = questionSections.flatMap((section) => section.questions)
  state.questionCount.value = examQuestionList.length

  const firstSection = questionSections[0]
  const currentQuestionId = ref(examQuestionList[0]?.quId ?? '')
  const currentSectionTitle = ref(firstSection?.title ?? '')
  const currentSectionScore = ref<string | number>(firstSection?.quScores ?? '')
  const currentSectionIndex = ref(0)
  const currentQuestionInSectionIndex = ref(1)
  const currentQuestionQuNum = ref('')
  const activePanels = ref(questionSections.map((section) => section.name))
  const selectedAnswer = ref<string | undefined>(undefined)
  const markQuestionArray = ref<string[]>([])
  const currentQuestionContent = ref('')
  const imgTagsArr = shallowRef<QuestionImage[]>([])
  const questionFontSize = ref(20)
  const choiceQuestionAnswer = ref('')
  const isShowChoiceQuestionAnswer = ref(false)

  const currentQuestion = computed(() =>
    examQuestionList.find((question) => question.quId === currentQuestionId.value),
  )
  const currentSection = computed(() => questionSections[currentSectionIndex.value])
  const isChoice = computed(() => isChoiceQuestion(currentQuestion.value))

  function showQuestion(): void {
    const question = currentQuestion.value
    const { text, images } = splitQuestionContent(question?.content)
    currentQuestionContent.value = text
    imgTagsArr.value = images
    // Until the start sequence has drawn the workspace number there is no folder to name; the
    // watch below writes the keys as soon as it is set.
    if (question === undefined || state.fileRandomNum.value === '') return
    try {
      writeQuestionContext(question.quId, pageWorkspaceRoot(state), question.quNum)
    } catch (error) {
      console.error('[考试] 写入当前试题信息失败:', error)
    }
  }
  // The workspace number of a new exam is drawn by the start sequence after the page is made.
  watch([currentQuestionId, state.fileRandomNum], showQuestion, { immediate: true })

  function sectionIndexOf(questionId: string): number {
    return questionSections.findIndex((section) =>
      section.questions.some((question) => question.quId === questionId),
    )
  }

  function storedChoice(questionId: string): string | undefined {
    return exam.choiceAnswer[questionId]
  }

  /** Shows the question `questionId`; false when no section holds it. */
  function handleQuestionSwitch(questionId: string): boolean {
    const sectionIndex = sectionIndexOf(questionId)
    const section = questionSections[sectionIndex]
    if (section === undefined) return false
    const position = section.questions.findIndex((question) => question.quId === questionId)
    const question = section.questions[position]
    currentSectionTitle.value = section.title
    currentSectionScore.value = section.quScores
    currentSectionIndex.value = sectionIndex
    currentQuestionInSectionIndex.value = position + 1
    currentQuestionId.value = questionId
    currentQuestionQuNum.value = question?.quNum ?? ''
    selectedAnswer.value = isChoiceQuestion(question) ? storedChoice(questionId) : undefined
    isShowChoiceQuestionAnswer.value = false
    return true
  }

  function step(offset: -1 | 1): void {
    const index = orderedExamQuestionList.findIndex((q) => q.quId === currentQuestionId.value)
    const target = orderedExamQuestionList[index + offset]
    if (index < 0 || target === undefined) return
    if (!handleQuestionSwitch(target.quId)) {
      ElMessage.error(offset < 0 ? TEXT.noPreviousSection : TEXT.noNextSection)
    }
  }
  const goToPreviousQuestion = () => step(-1)
  const goToNextQuestion = () => step(1)

  function markQuestion(): void {
    const id = currentQuestionId.value
    const marks = markQuestionArray.value
    markQuestionArray.value = marks.includes(id) ? marks.filter((m) => m !== id) : [...marks, id]
  }

  /** After the start sequence restored the choices: show the first question's stored choice. */
  function selectStoredChoiceOfFirstQuestion(): void {
    const first = exam.examQuestionList[0]
    if (first === undefined || first.quId !== currentQuestionId.value) return
    if (isChoiceQuestion(first)) selectedAnswer.value = storedChoice(first.quId)
  }

  function showChoiceStandardAnswer(): void {
    const options = currentQuestion.value?.answerList ?? []
    const right = options.findIndex((option) => option.isRight === '0')
    choiceQuestionAnswer.value = right < 0 ? '' : optionLetter(right)
    isShowChoiceQuestionAnswer.value = true
  }

  function zoomFont(stepPx: number): void {
    questionFontSize.value = Math.min(48, Math.max(12, questionFontSize.value + stepPx))
  }

  return {
    questionSections,
    examQuestionList,
    orderedExamQuestionList,
    currentQuestionId,
    currentQuestion,
    currentSection,
    currentSectionTitle,
    currentSectionScore,
    currentSectionIndex,
    currentQuestionInSectionIndex,
    currentQuestionQuNum,
    activePanels,
    selectedAnswer,
    markQuestionArray,
    currentQuestionContent,
    imgTagsArr,
    questionFontSize,
    choiceQuestionAnswer,
    isShowChoiceQuestionAnswer,
    isChoice,
    handleQuestionSwitch,
    goToPreviousQuestion,
    goToNextQuestion,
    markQuestion,
    selectStoredChoiceOfFirstQuestion,
    showChoiceStandardAnswer,
    zoomFont,
  }
}

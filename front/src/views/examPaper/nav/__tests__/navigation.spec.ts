import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { useExamStore } from '@/store/modules/exam'

import { createExamPageState } from '../../page/examPageState'
import { CONTEXT_KEYS } from '../contextKeys'
import { TEXT } from '../navTexts'
import { useChoiceRecorder } from '../useChoiceRecorder'
import { useExamNav } from '../useExamNav'
import { useQuestionNavigation } from '../useQuestionNavigation'

import { ROOT, seedPaper } from './paperFixture'

const errorToast = vi.hoisted(() => vi.fn())
vi.mock('@/plugins/elementFeedback', () => ({
  ElMessage: Object.assign(vi.fn(), { error: errorToast, success: vi.fn() }),
}))

function contextKeys() {
  return Object.values(CONTEXT_KEYS).map((key) => localStorage.getItem(key))
}

beforeEach(() => {
  localStorage.clear()
  setActivePinia(createPinia())
  seedPaper()
})
afterEach(() => vi.clearAllMocks())

describe('walking through the paper', () => {
  it('starts on the first question and writes its context keys', () => {
    const state = createExamPageState()
    const nav = useQuestionNavigation(state)
    expect(nav.currentQuestionId.value).toBe('q1')
    expect(nav.currentSectionTitle.value).toBe(nav.questionSections[0]?.title)
    expect(state.questionCount.value).toBe(4)
    expect(contextKeys()).toEqual(['q1', ROOT, '1'])
  })

  it('steps through sections and stops at both ends', async () => {
    const nav = useQuestionNavigation(createExamPageState())
    nav.goToPreviousQuestion()
    expect(nav.currentQuestionId.value).toBe('q1')
    for (const expected of ['q2', 'q3', 'q4', 'q4']) {
      nav.goToNextQuestion()
      expect(nav.currentQuestionId.value).toBe(expected)
    }
    expect(nav.currentSectionIndex.value).toBe(1)
    expect(nav.currentQuestionInSectionIndex.value).toBe(2)
    expect(nav.currentSectionScore.value).toBe('10')
    await Promise.resolve()
    // A question without a number clears the number key.
    expect(contextKeys()).toEqual(['q4', ROOT, ''])
    nav.goToPreviousQuestion()
    await Promise.resolve()
    expect(contextKeys()).toEqual(['q3', ROOT, '3'])
    expect(errorToast).not.toHaveBeenCalled()
  })

  it('splits the pictures from the text and drops their other attributes', async () => {
    const nav = useQuestionNavigation(createExamPageState())
    nav.handleQuestionSwitch('q3')
    await Promise.resolve()
    expect(nav.currentQuestionContent.value).toBe('<p>打开素材</p><p>后</p>')
    expect(nav.imgTagsArr.value).toEqual([{ src: '/m/a.png', alt: '样张', style: 'width:10px', href: '' }])
    nav.handleQuestionSwitch('q4')
    await Promise.resolve()
    expect(nav.currentQuestionContent.value).toBe('')
    expect(nav.imgTagsArr.value).toEqual([])
  })

  it('selects a choice question\'s stored choice and hides its standard answer', () => {
    const nav = useQuestionNavigation(createExamPageState())
    useExamStore().setChoiceAnswer('q2', 'a21')
    nav.showChoiceStandardAnswer()
    expect(nav.choiceQuestionAnswer.value).toBe('B')
    nav.handleQuestionSwitch('q2')
    expect(nav.selectedAnswer.value).toBe('a21')
    expect(nav.isShowChoiceQuestionAnswer.value).toBe(false)
    nav.handleQuestionSwitch('q3')
    expect(nav.selectedAnswer.value).toBeUndefined()
  })

  it('tells that a question outside every section cannot be reached', () => {
    const nav = useQuestionNavigation(createExamPageState())
    expect(nav.handleQuestionSwitch('nowhere')).toBe(false)
    expect(nav.currentQuestionId.value).toBe('q1')
    expect(TEXT.noNextSection).toBe('无法找到下一题的分组信息！')
  })
})

describe('keys and zoom of the page', () => {
  function makeNav() {
    const state = createExamPageState()
    const nav = useExamNav(state, { choices: useChoiceRecorder(state), stopAlertTimers: vi.fn() })
    nav.attach()
    return nav
  }

  function press(key: string): KeyboardEvent {
    const event = new KeyboardEvent('keydown', { key, cancelable: true })
    window.dispatchEvent(event)
    return event
  }

  it('F1, F2 walk and F3 marks without the browser\'s own F3', () => {
    const nav = makeNav()
    press('F2')
    expect(nav.currentQuestionId.value).toBe('q2')
    const f3 = press('F3')
    expect(f3.defaultPrevented).toBe(true)
    expect(nav.markQuestionArray.value).toEqual(['q2'])
    press('F3')
    expect(nav.markQuestionArray.value).toEqual([])
    press('F1')
    expect(nav.currentQuestionId.value).toBe('q1')
    nav.dispose()
    press('F2')
    expect(nav.currentQuestionId.value).toBe('q1')
  })

  it('Ctrl + wheel zooms only in the answer view, between 12 and 48', () => {
    const nav = makeNav()
    const wheel = (deltaY: number) => {
      const event = new WheelEvent('wheel', { deltaY, ctrlKey: true, cancelable: true })
      window.dispatchEvent(event)
      return event
    }
    expect(wheel(-100).defaultPrevented).toBe(false)
    expect(nav.questionFontSize.value).toBe(20)
    useExamStore().setIsAnswerView(true)
    expect(wheel(-100).defaultPrevented).toBe(true)
    expect(nav.questionFontSize.value).toBe(22)
    for (let i = 0; i < 30; i++) wheel(-100)
    expect(nav.questionFontSize.value).toBe(48)
    for (let i = 0; i < 30; i++) wheel(100)
    expect(nav.questionFontSize.value).toBe(12)
    nav.dispose()
  })
})

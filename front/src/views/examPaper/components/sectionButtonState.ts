// What each question button of the section list needs to know about the page. Handed down once by
// the list, so that a switch re-renders only the buttons whose state changed, not all of them.

import type { InjectionKey, Ref } from 'vue'

export interface SectionButtonState {
  currentQuestionId: Readonly<Ref<string>>
  clickedButtons: Readonly<Ref<Record<string, string>>>
  marks: Readonly<Ref<string[]>>
  select(questionId: string): void
}

export const SECTION_BUTTON_STATE: InjectionKey<SectionButtonState> = Symbol('sectionButtonState')

// The proctor's exam password, asked before an exam whose parameters want one. The typed text
// lives only in the page's `inputCode`: it is never logged nor written to any storage.

import type { Ref } from 'vue'

import { ElMessage, ElMessageBox } from '@/plugins/elementFeedback'
import type { PaperParams } from '@/views/examPaper/workspace/types'

import { ENTRY_TEXT } from './entryTexts'
import './examPassword.css'

/** "1" means that no password is asked; any other value, a missing one too, asks for it. */
export function passwordRequired(params: PaperParams): boolean {
  return params.isExamPassword !== '1'
}

/** The typed text must equal the paper's password exactly; an empty password wants empty input. */
export function passwordMatches(typed: string, params: PaperParams): boolean {
  const expected = params.examPassword
  return typed === (typeof expected === 'string' || typeof expected === 'number' ? String(expected) : '')
}

/**
 * Resolves true once the right password was typed (or none is asked), false when the student
 * cancels. A wrong password keeps the box open with an error toast.
 */
export async function askExamPassword(params: PaperParams, inputCode: Ref<string>): Promise<boolean> {
  if (!passwordRequired(params)) return true
  try {
    await ElMessageBox.prompt(ENTRY_TEXT.passwordPrompt, ENTRY_TEXT.passwordTitle, {
      inputValue: inputCode.value,
      inputType: 'password',
      confirmButtonText: ENTRY_TEXT.confirm,
      cancelButtonText: ENTRY_TEXT.cancel,
      closeOnClickModal: false,
      customClass: 'exam-password-box',
      beforeClose: (action, instance, done) => {
        inputCode.value = instance.inputValue ?? ''
        if (action !== 'confirm' || passwordMatches(inputCode.value, params)) {
          done()
          return
        }
        ElMessage.error(ENTRY_TEXT.wrongPassword)
      },
    })
    return true
  } catch {
    return false
  }
}

// "创建附件": the student names a plain-text file and writes its text in two prompts.

import { ElMessageBox } from '@/plugins/elementFeedback'

import { DEFAULT_CREATED_TEXT, textAttachment } from './attachments'
import type { MailAttachment } from './mailForm'

const PROMPT_TITLE = '创建附件'

/** Resolves with the text typed, or null when the prompt was cancelled or closed. */
async function promptText(message: string, inputValue: string): Promise<string | null> {
  try {
    const { value } = await ElMessageBox.prompt(message, PROMPT_TITLE, {
      confirmButtonText: '确定',
      cancelButtonText: '取消',
      inputValue,
    })
    return value ?? ''
  } catch {
    // The box rejects on 取消 and on closing it; both end the action.
    return null
  }
}

/** The new attachment, or null when the student gave no name or cancelled. */
export async function askCustomAttachment(): Promise<MailAttachment | null> {
  const name = (await promptText('请输入要创建的附件文件名（例如：讲座资料.txt）', ''))?.trim()
  if (name === undefined || name === '') return null
  const text = await promptText('请输入文件内容：', DEFAULT_CREATED_TEXT)
  if (text === null) return null
  return textAttachment(name, text)
}

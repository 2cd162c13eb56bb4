// Rich-text fields: the editor leaves "<p><br></p>" (or only blanks) when its content is erased,
// so a required rule must read that as empty.

import type { FormItemRule } from 'element-plus'

/** The text of the HTML without its tags (a table cell's view of a rich-text field). */
export function richTextPlain(html: unknown): string {
  if (typeof html !== 'string') return ''
  return html
    .replace(/<[^>]*>/g, '')
    .replace(/&nbsp;/gi, ' ')
    .trim()
}

/** Whether the HTML holds no text and no picture or video. */
export function isBlankHtml(html: unknown): boolean {
  if (typeof html !== 'string') return true
  if (/<(img|video|iframe)\b/i.test(html)) return false
  return richTextPlain(html) === ''
}

/** A required rule of a rich-text field. */
export function richTextRequired(message: string, trigger: 'blur' | 'change' = 'blur'): FormItemRule {
  return {
    required: true,
    trigger,
    validator: (_rule, value: unknown, callback: (error?: Error) => void) => {
      if (isBlankHtml(value)) callback(new Error(message))
      else callback()
    },
  }
}

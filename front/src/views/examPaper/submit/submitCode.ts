// The input that shows the four-digit code a student types before handing in.

import { ElInput } from 'element-plus'
import 'element-plus/theme-chalk/el-input.css'
import { h } from 'vue'
import type { Ref, VNode } from 'vue'

import { SUBMIT_TEXT } from './submitTexts'

/** The prompt and an input with the code at its right end; disabled while `disabled` is set. */
export function codeInputMessage(code: string, typed: Ref<string>, disabled: Ref<boolean>): () => VNode {
  return () =>
    h('div', { class: 'submit-code' }, [
      h('p', { class: 'submit-code__prompt' }, SUBMIT_TEXT.codePrompt),
      h(
        ElInput,
        {
          modelValue: typed.value,
          'onUpdate:modelValue': (value: string) => (typed.value = value),
          disabled: disabled.value,
          placeholder: SUBMIT_TEXT.codePlaceholder,
          maxlength: 4,
          'data-testid': 'submit-code-input',
        },
        { suffix: () => h('span', { class: 'submit-code__code', 'data-testid': 'submit-code' }, code) },
      ),
    ])
}

// What the editor page offers the panels: the model form's field texts and the form type.
import { computed, inject, ref, type InjectionKey, type Ref } from 'vue'

import { FORM_TYPE_NORMAL } from '@/components/SimpleProcessDesignerV2/src/consts'
import { formFieldsOf } from '@/utils/formCreate'

import type { FormFieldInfo } from '../rules/userTaskSettings'

export const FORM_FIELDS_KEY: InjectionKey<Ref<string[]>> = Symbol('formFields')
export const FORM_TYPE_KEY: InjectionKey<Ref<number | undefined>> = Symbol('formType')

export function useModelForm(): { fields: Ref<FormFieldInfo[]>; isNormalForm: Ref<boolean> } {
  const texts = inject(FORM_FIELDS_KEY, ref<string[]>([]))
  const formType = inject(FORM_TYPE_KEY, ref<number | undefined>(undefined))
  const fields = computed(() =>
    formFieldsOf(texts.value).map(({ field, title, type, required }) => ({ field, title, type: String(type ?? ''), required })),
  )
  return { fields, isNormalForm: computed(() => formType.value === FORM_TYPE_NORMAL) }
}

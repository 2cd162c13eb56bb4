// The behaviour of every console form dialog: open for a new or an existing record (loaded from
// the server, not from the table row), validate, save, report and tell the list to reload.

import type { FormInstance } from 'element-plus'
import type { Ref } from 'vue'
import { nextTick, ref } from 'vue'

import type { Id } from '@/api/crud'
import type { CrudFormDescriptor, FormType } from '@/components/CrudList/types'
import { t } from '@/hooks/web/useI18n'
import { useMessage } from '@/hooks/web/useMessage'

export interface UseCrudFormOptions<Form> {
  /** Tells the list page that a record was saved. */
  onSuccess: () => void
  /** Called after the record is reset and (for an update) loaded, with the extra open arguments. */
  onOpen?: (formData: Form, type: FormType, extra: unknown[]) => void | Promise<void>
  /** Further checks after the form's rules (rows of a sub-table); false keeps the dialog open unsaved. */
  beforeSave?: (formData: Form) => boolean | Promise<boolean>
}

export function useCrudForm<Form extends object>(
  descriptor: CrudFormDescriptor<Form>,
  options: UseCrudFormOptions<Form>,
) {
  const message = useMessage()
  const dialogVisible = ref(false)
  const dialogTitle = ref('')
  const formLoading = ref(false)
  const formType = ref<FormType>('create')
  const formData = ref(descriptor.initial()) as Ref<Form>
  const formRules = descriptor.rules ?? {}
  const formRef = ref<FormInstance>()

  /** The record back to its initial values, the validation marks cleared. */
  function resetForm(): void {
    formData.value = descriptor.initial()
    formRef.value?.resetFields()
    // resetFields restores the values the form saw first; the fresh record is what counts.
    formData.value = descriptor.initial()
    void nextTick(() => formRef.value?.clearValidate())
  }

  async function open(type: FormType, id?: Id, ...extra: unknown[]): Promise<void> {
    dialogVisible.value = true
    dialogTitle.value = descriptor.titles?.[type] ?? t(`action.${type}`)
    formType.value = type
    resetForm()
    if (id !== undefined && id !== null) {
      formLoading.value = true
      try {
        formData.value = { ...descriptor.initial(), ...(await descriptor.api.get(id)) }
      } catch (error) {
        // Without the record the dialog would offer to save an empty one over it.
        dialogVisible.value = false
        throw error
      } finally {
        formLoading.value = false
      }
    }
    await options.onOpen?.(formData.value, type, extra)
  }

  // Set before validating, so a second click while the first is validated or sent sends nothing.
  let submitting = false

  /** Validates; when valid saves and closes. A failed save keeps the dialog open. */
  async function submitForm(): Promise<void> {
    if (!formRef.value || submitting) return
    submitting = true
    try {
      await validateAndSave(formRef.value)
    } finally {
      submitting = false
    }
  }

  async function validateAndSave(form: FormInstance): Promise<void> {
    const valid = await form.validate().catch(() => false)
    if (!valid) return
    if (options.beforeSave && !(await options.beforeSave(formData.value))) return
    formLoading.value = true
    try {
      if (formType.value === 'create') {
        await descriptor.api.create(formData.value)
        message.success(t('common.createSuccess'))
      } else {
        await descriptor.api.update(formData.value)
        message.success(t('common.updateSuccess'))
      }
      dialogVisible.value = false
      options.onSuccess()
    } catch (error) {
      // The HTTP client has shown the server's message; the dialog stays open with the input.
      console.warn('[表单] 保存失败:', error instanceof Error ? error.message : error)
    } finally {
      formLoading.value = false
    }
  }

  return { dialogVisible, dialogTitle, formLoading, formType, formData, formRules, formRef, open, resetForm, submitForm }
}

export type CrudForm = ReturnType<typeof useCrudForm>

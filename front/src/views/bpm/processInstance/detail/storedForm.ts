// A stored form as this page renders it (the instance's form, a node's own form, a past task's
// form): options and rules read as data, with any function text left out, and without the
// form's own submit and reset buttons.
import { loadFormPreview, type FormPreview } from '@/utils/formCreate'

/** The form of `conf` and `fields` with `values`; `readOnly` shows it disabled throughout. */
export function storedFormPreview(
  conf: string | null | undefined,
  fields: readonly string[] | null | undefined,
  values: Record<string, unknown> | null | undefined,
  { readOnly = false }: { readOnly?: boolean } = {},
): FormPreview {
  const preview: FormPreview = { rule: [], option: {} }
  loadFormPreview(preview, conf || '{}', fields ?? [], { ...(values ?? {}) })
  preview.option = { ...preview.option, submitBtn: false, resetBtn: false }
  if (readOnly) {
    const form = preview.option.form
    preview.option.form = { ...(typeof form === 'object' && form !== null ? form : {}), disabled: true }
  }
  return preview
}

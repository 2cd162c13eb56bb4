// A CRM settings page: one record read when the page opens, saved whole with " 保存 " and read
// again after a save the server accepted. A refused save keeps what the user chose (the request
// layer has shown the server's message).
import { ref, type Ref } from 'vue'

import { t } from '@/hooks/web/useI18n'
import { useMessage } from '@/hooks/web/useMessage'

export interface SettingsFormOptions<T> {
  /** The form's record before the first read answers. */
  initial: T
  /** The stored record as the form shows it. */
  read: () => Promise<T>
  write: (record: T) => Promise<unknown>
  /** Name used in the log line of a refused save. */
  label: string
  /** A check before saving; false leaves the form as it is and sends nothing. */
  validate?: () => Promise<boolean>
}

export function useSettingsForm<T>(options: SettingsFormOptions<T>) {
  const message = useMessage()
  const formData = ref(options.initial) as Ref<T>
  const loading = ref(false)

  async function load(): Promise<void> {
    loading.value = true
    try {
      formData.value = await options.read()
    } finally {
      loading.value = false
    }
  }

  async function save(): Promise<void> {
    if (loading.value || (options.validate && !(await options.validate()))) return
    loading.value = true
    try {
      await options.write(formData.value)
      message.success(t('common.updateSuccess'))
    } catch (error) {
      console.warn(`[${options.label}] 保存失败:`, error instanceof Error ? error.message : error)
      return
    } finally {
      loading.value = false
    }
    await load()
  }

  return { formData, loading, load, save }
}

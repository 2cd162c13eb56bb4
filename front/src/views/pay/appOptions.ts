// The app choices of the record lists' "应用编号" filters, loaded once the list's first page is asked for.

import { ref } from 'vue'

import { getAppList } from '@/api/pay/app'
import type { FieldOption } from '@/components/CrudList/types'

const options = ref<FieldOption[]>([])

/** The apps as select options (read on every render). */
export function appOptions(): FieldOption[] {
  return options.value
}

/** Loads the apps; a failure leaves the select empty (the HTTP client has shown it). */
export async function loadAppOptions(): Promise<void> {
  try {
    options.value = (await getAppList()).map((app) => ({ label: app.name, value: app.id }))
  } catch (error) {
    console.warn('[支付] 应用列表加载失败:', error instanceof Error ? error.message : error)
  }
}

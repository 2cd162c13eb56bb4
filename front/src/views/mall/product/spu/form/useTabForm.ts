// What every tab of the product editor shares: its own copy of its fields, filled from the product
// whenever another product is loaded, and a `validate` that checks the tab, copies its fields
// back into the product, or shows the tab's message, brings the tab forward and rethrows.

import type { FormInstance } from 'element-plus'
import { ref, watch } from 'vue'
import type { Ref } from 'vue'

import { useMessage } from '@/hooks/web/useMessage'
import { copyValueToTarget } from '@/utils'

import type { SpuForm } from './spuForm'

/** The editor's tabs in their order, with the message shown when one is incomplete. */
export const SPU_TABS = [
  { name: 'info', label: '基础设置', failure: '【基础设置】不完善，请填写相关信息' },
  { name: 'sku', label: '价格库存', failure: '【库存价格】不完善，请填写相关信息' },
  { name: 'delivery', label: '物流设置', failure: '【物流设置】不完善，请填写相关信息' },
  { name: 'description', label: '商品详情', failure: '【商品详情】不完善，请填写相关信息' },
  { name: 'other', label: '其它设置', failure: '【其它设置】不完善，请填写相关信息' },
] as const

export type SpuTabName = (typeof SPU_TABS)[number]['name']

export interface TabFormProps {
  propFormData: SpuForm
  isDetail?: boolean
}

/** The failure of a tab's own check beyond its form rules. */
export class TabIncompleteError extends Error {}

/** `formRef` is the tab's form (bound in its template with ref="formRef"). */
export function useTabForm<T extends object>(
  props: TabFormProps,
  emitTab: (tab: SpuTabName) => void,
  tab: SpuTabName,
  formRef: Ref<FormInstance | undefined>,
  fields: T,
  extraCheck?: () => boolean,
) {
  const message = useMessage()
  const formData = ref(fields) as Ref<T>

  watch(
    () => props.propFormData,
    (product) => copyValueToTarget(formData.value, product),
    { immediate: true },
  )

  async function validate(): Promise<void> {
    try {
      if (extraCheck && !extraCheck()) throw new TabIncompleteError(tab)
      await formRef.value?.validate()
      Object.assign(props.propFormData, formData.value)
    } catch (error) {
      message.warning(SPU_TABS.find((entry) => entry.name === tab)!.failure)
      emitTab(tab)
      throw error
    }
  }

  return { formData, validate }
}

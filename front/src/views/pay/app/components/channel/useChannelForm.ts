// Opening and saving one channel configuration of an app: the config is an object in the form and
// JSON text on the wire; stored secrets stay masked and are kept unless replaced.

import type { FormInstance } from 'element-plus'
import { computed, nextTick, ref } from 'vue'
import type { Ref } from 'vue'

import { createChannel, getChannel, updateChannel } from '@/api/pay/channel'
import type { ChannelVO } from '@/api/pay/channel'
import { t } from '@/hooks/web/useI18n'
import { useMessage } from '@/hooks/web/useMessage'
import { EnableStatus } from '@/utils/constants'

import { maskSecrets, restoreSecrets } from './secrets'

export interface ChannelForm<Config> {
  id?: number
  appId: number
  code: string
  status: number
  feeRate?: number | string
  remark?: string
  config: Config
}

export interface ChannelFormOptions<Config> {
  /** A fresh default config. */
  defaults: () => Config
  /** Fee rate of a new configuration (wallet and mock: 0). */
  feeRate?: number
  onSuccess: () => void
}

function parsedConfig(text: string): Record<string, unknown> {
  const value: unknown = JSON.parse(text)
  if (!value || typeof value !== 'object' || Array.isArray(value)) throw new Error('渠道配置不是 JSON 对象')
  return value as Record<string, unknown>
}

export function useChannelForm<Config extends object>(options: ChannelFormOptions<Config>) {
  const message = useMessage()
  const dialogVisible = ref(false)
  const formLoading = ref(false)
  const formRef = ref<FormInstance>()
  const fresh = (appId: number, code: string): ChannelForm<Config> => ({
    appId,
    code,
    status: EnableStatus.ENABLE,
    feeRate: options.feeRate,
    remark: '',
    config: options.defaults(),
  })
  const formData = ref(fresh(0, '')) as Ref<ChannelForm<Config>>
  let kept = new Map<string, string>()
  const title = computed(() => (formData.value.id ? '编辑支付渠道' : '创建支付渠道'))

  async function open(appId: number, code: string): Promise<void> {
    dialogVisible.value = true
    kept = new Map()
    formData.value = fresh(appId, code)
    void nextTick(() => formRef.value?.clearValidate())
    formLoading.value = true
    try {
      const channel = await getChannel(appId, code)
      if (channel?.id) {
        const masked = maskSecrets({ ...options.defaults(), ...parsedConfig(channel.config) })
        kept = masked.kept
        formData.value = { ...channel, config: masked.shown as Config }
      }
    } catch (error) {
      dialogVisible.value = false
      message.error(`读取支付渠道失败：${error instanceof Error ? error.message : String(error)}`)
    } finally {
      formLoading.value = false
    }
  }

  let submitting = false

  async function submitForm(): Promise<void> {
    if (!formRef.value || submitting) return
    submitting = true
    try {
      const valid = await formRef.value.validate().catch(() => false)
      if (!valid) return
      formLoading.value = true
      const form = formData.value
      const data: ChannelVO = {
        ...form,
        feeRate: form.feeRate === undefined || form.feeRate === '' ? undefined : Number(form.feeRate),
        config: JSON.stringify(restoreSecrets(form.config as Record<string, unknown>, kept)),
      }
      if (form.id) {
        await updateChannel(data)
        message.success(t('common.updateSuccess'))
      } else {
        await createChannel(data)
        message.success(t('common.createSuccess'))
      }
      dialogVisible.value = false
      options.onSuccess()
    } catch (error) {
      // The HTTP client has shown the server's message; the dialog keeps the input.
      console.warn('[支付渠道] 保存失败:', error instanceof Error ? error.message : 'unknown')
    } finally {
      formLoading.value = false
      submitting = false
    }
  }

  /** Template ref setter of the dialog's form. */
  function setForm(element: unknown): void {
    formRef.value = (element ?? undefined) as FormInstance | undefined
  }

  return { dialogVisible, formLoading, formData, title, open, submitForm, setForm }
}

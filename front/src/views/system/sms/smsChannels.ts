// The channel pickers of the SMS pages: the channel simple list, labelled "签名【 渠道】".

import { reactive } from 'vue'

import { getSimpleSmsChannelList } from '@/api/system/sms/smsChannel'
import type { SmsChannelSimpleVO } from '@/api/system/sms/smsChannel'
import type { FieldOption } from '@/components/CrudList/types'
import { DICT_TYPE, getDictLabel } from '@/utils/dict'

/** "星河职校【 阿里云】": the signature, then the dictionary label of the channel code. */
export function channelLabel(channel: Pick<SmsChannelSimpleVO, 'signature' | 'code'>, codeLabel = getDictLabel(DICT_TYPE.SYSTEM_SMS_CHANNEL_CODE, channel.code)): string {
  return `${channel.signature}【 ${codeLabel}】`
}

/** The channels of the selects, filled by `loadChannelOptions`. */
const smsChannels = reactive<SmsChannelSimpleVO[]>([])

/** The options of every channel select. */
export const channelOptions = (): FieldOption[] => smsChannels.map((channel) => ({ label: channelLabel(channel), value: channel.id }))

/** The signature of a channel of the list; empty when it is not listed. */
export const channelSignature = (id: unknown): string => smsChannels.find((channel) => channel.id === Number(id))?.signature ?? ''

/** The channels the selects offer; the select stays empty when they cannot be read. */
export async function loadChannelOptions(): Promise<void> {
  try {
    const channels = await getSimpleSmsChannelList()
    smsChannels.splice(0, smsChannels.length, ...(channels ?? []))
  } catch (error) {
    console.warn('[短信] 渠道列表加载失败:', error instanceof Error ? error.message : error)
  }
}

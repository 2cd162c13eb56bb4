// The recorder of the settings window: every judged page reports a change through the wrapper of
// its category, which fixes the category's title and key.

import { useSettingsStore } from '@/store/modules/settings'

import type { SettingValue } from './kaodianRecord'
import { buildKaodianRecord, contentKeyPrefix, upsertKaodianRecord } from './kaodianRecord'

export type { SettingValue } from './kaodianRecord'

export function updateWindowsSetting(
  categoryTitle: string,
  itemLabel: string,
  categoryKey: string,
  itemKey: string,
  value: SettingValue,
): void {
  const store = useSettingsStore()
  const record = buildKaodianRecord(categoryTitle, itemLabel, categoryKey, itemKey, value)
  upsertKaodianRecord(store.settingsFormList, record, contentKeyPrefix(categoryKey, itemKey))
  console.info('Updated Windows settings data:', record)
  console.info('Current form list:', store.settingsFormList)
}

export type CategoryRecorder = (itemLabel: string, itemKey: string, value: SettingValue) => void

function categoryRecorder(categoryTitle: string, categoryKey: string): CategoryRecorder {
  return (itemLabel, itemKey, value) =>
    updateWindowsSetting(categoryTitle, itemLabel, categoryKey, itemKey, value)
}

// Titles and keys are what the judging expects; some differ from the category table on purpose
// (apps, Cortana, and the multitasking records kept apart from the system category).
export const updateSystemSetting = categoryRecorder('系统', 'system')
export const updateDevicesSetting = categoryRecorder('设备', 'devices')
export const updateNetworkSetting = categoryRecorder('网络和Internet', 'network')
export const updatePersonalizationSetting = categoryRecorder('个性化', 'personalization')
export const updateAppsSetting = categoryRecorder('应用', 'apps')
export const updateTimeSetting = categoryRecorder('时间和语言', 'time')
export const updateSearchSetting = categoryRecorder('搜索', 'search')
export const updateCortanaSetting = categoryRecorder('Cortana', 'cortana')
export const updatePrivacySetting = categoryRecorder('隐私', 'privacy')
export const updatePhoneSetting = categoryRecorder('手机', 'phone')
export const updateMultitaskingSetting = categoryRecorder('多任务', 'multitasking')

import { defineStore } from 'pinia'
import { ref } from 'vue'

/**
 * One changed setting of the simulated settings application, as the judging reads it.
 * `content` is the machine key ("windows@<category>@<item>@<value>"), `contentIn` the readable line.
 */
export interface KaodianRecord {
  contentIn: string
  content: string
  scoreRate: string
}

/**
 * The exam-point records of the settings window. Held in memory only: every opening of the window
 * starts with an empty list, so nothing of an earlier question can leak into the next one.
 */
export const useSettingsStore = defineStore('settings', () => {
  const settingsFormList = ref<KaodianRecord[]>([])

  function clearSettingData(): void {
    settingsFormList.value = []
  }

  return { settingsFormList, clearSettingData }
})

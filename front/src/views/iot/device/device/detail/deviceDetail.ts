// Pure rules of the device detail page: the tabs, the log's types, the simulator's messages and
// the history's default range.

import dayjs from 'dayjs'

import { formatDate } from '@/utils/formatTime'

/** The tab named by the query `tab`, or "info". */
export function initialTab(tab: unknown): string {
  return typeof tab === 'string' && tab !== '' ? tab : 'info'
}

/** The type select of a device log: 所有 is the empty value. */
export const DEVICE_LOG_TYPES: ReadonlyArray<{ label: string; value: string }> = [
  { label: '所有', value: '' },
  { label: '状态', value: 'state' },
  { label: '事件', value: 'event' },
  { label: '属性', value: 'property' },
  { label: '服务', value: 'service' },
]

/** How often 定时刷新 reloads the log. */
export const LOG_REFRESH_MS = 5_000

/** What the server gives back for a missing connection parameter. */
export const mqttValue = (value: string | undefined | null): string => (value ? value : 'N/A')

/** The property report's `data`: the identifier of every row with a value, mapped to the value as typed. */
export function propertyReportData(rows: ReadonlyArray<{ identifier?: string; simulateValue?: string }>): Record<string, string> {
  const data: Record<string, string> = {}
  for (const row of rows) {
    if (row.identifier && row.simulateValue !== undefined && row.simulateValue !== '') data[row.identifier] = row.simulateValue
  }
  return data
}

/** The state report's `data`: 1 online, 2 offline. */
export const DEVICE_STATE_REPORT = { online: 1, offline: 2 } as const

/** "设备上线成功", "设备下线失败", … */
export function stateReportText(state: keyof typeof DEVICE_STATE_REPORT, succeeded: boolean): string {
  return `设备${state === 'online' ? '上线' : '下线'}${succeeded ? '成功' : '失败'}`
}

/** The history's default range: 00:00:00 seven days before today to 23:59:59 today. */
export function defaultHistoryTimes(today: Date = new Date()): [string, string] {
  const day = dayjs(today)
  return [formatDate(day.subtract(7, 'day').startOf('day').toDate()), formatDate(day.endOf('day').toDate())]
}

/** Whether `text` is JSON the configuration may be saved as. */
export function isJsonText(text: string): boolean {
  try {
    JSON.parse(text)
    return true
  } catch {
    return false
  }
}

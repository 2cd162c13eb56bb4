// What each card of the cron editor offers: its title, the types it may take, the bounds of its
// numbers and the words around its interval inputs.

import type { CronFieldName, CronType } from './cronModel'

export interface CronFieldView {
  title: string
  types: Array<{ value: CronType; label: string }>
  min?: number
  max?: number
  loopStart: string
  loopEnd: string
}

const BASIC: Array<{ value: CronType; label: string }> = [
  { value: '0', label: '任意值' },
  { value: '1', label: '范围' },
  { value: '2', label: '间隔' },
  { value: '3', label: '指定' },
]

const numeric = (title: string, min: number, max: number, loopStart: string, loopEnd: string): CronFieldView => ({
  title,
  types: BASIC,
  min,
  max,
  loopStart,
  loopEnd,
})

export const CRON_FIELD_VIEWS: Record<CronFieldName, CronFieldView> = {
  second: numeric('秒', 0, 59, ' 秒开始，每 ', ' 秒执行一次 '),
  minute: numeric('分钟', 0, 59, ' 分钟开始，每 ', ' 分钟执行一次 '),
  hour: numeric('小时', 0, 23, ' 小时开始，每 ', ' 小时执行一次 '),
  day: {
    ...numeric('日', 1, 31, ' 号开始，每 ', ' 天执行一次 '),
    types: [...BASIC, { value: '4', label: '本月最后一天' }, { value: '5', label: '不指定' }],
  },
  month: numeric('月', 1, 12, ' 月开始，每 ', ' 月执行一次 '),
  week: {
    title: '周',
    types: [...BASIC, { value: '4', label: '本月最后一周' }, { value: '5', label: '不指定' }],
    loopStart: '',
    loopEnd: '',
  },
  year: {
    title: '年',
    types: [{ value: '-1', label: '忽略' }, ...BASIC],
    loopStart: ' 年开始，每 ',
    loopEnd: ' 年执行一次 ',
  },
}

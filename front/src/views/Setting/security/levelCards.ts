import type { ProtectionLevel } from './edgeAnswers'

export interface LevelCard<V extends string = string> {
  value: V
  title: string
  tag?: string
  items: string[]
}

export const trackingLevels: LevelCard<ProtectionLevel>[] = [
  {
    value: 'basic',
    title: '基本',
    items: ['允许所有站点中的大多数跟踪器', '内容和广告可能会经过个性化处理', '站点将按预期工作', '阻止已知的有害跟踪器'],
  },
  {
    value: 'balance',
    title: '平衡',
    tag: '(推荐)',
    items: ['阻止来自你尚未访问的站点的跟踪器', '内容和广告的个性化程度可能降低', '站点将按预期工作', '阻止已知的有害跟踪器'],
  },
  {
    value: 'strict',
    title: '严格',
    items: ['阻止来自所有站点的大多数跟踪器', '内容和广告的个性化程度可能降至最低', '部分站点可能无法工作', '阻止已知的有害跟踪器'],
  },
]

export type WebSafeLevel = 'balance' | 'strict'

export const webSafeLevels: LevelCard<WebSafeLevel>[] = [
  {
    value: 'balance',
    title: '平衡',
    tag: '(推荐)',
    items: ['为不常访问的站点添加安全缓解措施', '大多数站点按预期工作', '阻止安全威胁'],
  },
  {
    value: 'strict',
    title: '严格',
    items: ['为所有站点添加安全缓解措施', '部分站点可能无法工作', '阻止安全威胁'],
  },
]

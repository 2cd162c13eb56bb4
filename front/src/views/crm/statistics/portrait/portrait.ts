// Charts and tables of the customer portrait page.

import type { EChartsOption } from 'echarts'

import type { CrmCustomerAreaRespVO } from '@/api/crm/statistics/portrait'
import { CHINA_MAP, trimAreaName } from '@/utils/chinaMap'

import { saveAsImage } from '../components/chart'
import { sharesOf } from '../components/figures'

/** All customers, or only those that made a deal. */
export interface PortraitSide {
  title: '全部客户' | '成交客户'
  field: 'customerCount' | 'dealCount'
}

export const PORTRAIT_SIDES: PortraitSide[] = [
  { title: '全部客户', field: 'customerCount' },
  { title: '成交客户', field: 'dealCount' },
]

/** A China map of one side: each region (by its trimmed name) valued by the side's count, white to blue from 0 to the largest. */
export function areaMapOptions(rows: CrmCustomerAreaRespVO[], side: PortraitSide): EChartsOption {
  const data = rows.map((row) => ({ name: trimAreaName(row.areaName), areaName: row.areaName, value: row[side.field] ?? 0 }))
  return {
    title: { text: side.title, left: 'center' },
    tooltip: { trigger: 'item', formatter: (params: unknown) => {
      const item = (params as { data?: (typeof data)[number] }).data
      return item ? `${item.areaName}<br/>${side.title}：${item.value}` : ''
    } },
    toolbox: saveAsImage(side.title),
    visualMap: {
      text: ['高', '低'],
      realtime: false,
      calculable: true,
      top: 'middle',
      inRange: { color: ['#fff', '#3b82f6'] },
      min: 0,
      max: Math.max(0, ...data.map((item) => item.value)),
    },
    series: [{ name: side.title, type: 'map', map: CHINA_MAP, roam: false, selectedMode: false, data }],
  }
}

/** A ring of one side, each slice named by its dictionary label. */
export function ringOptions<T>(rows: T[], side: PortraitSide, labelOf: (row: T) => string): EChartsOption {
  const count = (row: T) => (row as Record<string, number | undefined>)[side.field] ?? 0
  return {
    title: { text: side.title, left: 'center' },
    tooltip: { trigger: 'item', formatter: '{b} : {c} ({d}%)' },
    legend: { orient: 'vertical', left: 'left', top: 40 },
    toolbox: saveAsImage(side.title),
    series: [
      {
        name: side.title,
        type: 'pie',
        radius: ['40%', '70%'],
        avoidLabelOverlap: false,
        label: { show: false, position: 'center' },
        emphasis: { label: { show: true, fontSize: 16, fontWeight: 'bold' } },
        labelLine: { show: false },
        data: rows.map((row) => ({ name: labelOf(row), value: count(row) })),
      },
    ],
  }
}

/** The table's rows: each with its share of all customers and of all deals. */
export function portraitRows<T extends { customerCount: number; dealCount: number }>(rows: T[]) {
  const customerShares = sharesOf(rows, (row) => row.customerCount)
  const dealShares = sharesOf(rows, (row) => row.dealCount)
  return rows.map((row, i) => ({
    ...row,
    customerPortion: customerShares[i]!,
    // A row without customers has no deals to share in.
    dealPortion: row.customerCount ? dealShares[i]! : 0,
  }))
}

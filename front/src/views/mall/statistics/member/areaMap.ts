import type { MemberAreaStatisticsRespVO } from '@/api/mall/statistics/member'
import { fenToYuan } from '@/utils'
import { CHINA_MAP, trimAreaName } from '@/utils/chinaMap'

/** The member map: each region valued by its paying members, white to blue from 0 to the largest. */
export function areaMapOptions(rows: MemberAreaStatisticsRespVO[]) {
  const data = rows.map((row) => ({ ...row, name: trimAreaName(row.areaName), value: row.orderPayUserCount ?? 0 }))
  const max = Math.max(0, ...data.map((item) => item.value))
  return {
    tooltip: {
      trigger: 'item' as const,
      formatter: (params: { data?: (typeof data)[number] }) => {
        const row = params.data
        if (!row) return ''
        return [
          row.areaName,
          `会员数量：${row.userCount ?? 0}`,
          `订单创建数量：${row.orderCreateUserCount ?? 0}`,
          `订单支付数量：${row.orderPayUserCount ?? 0}`,
          `订单支付金额：${fenToYuan(row.orderPayPrice)}`,
        ].join('<br/>')
      },
    },
    visualMap: {
      text: ['高', '低'],
      realtime: false,
      calculable: true,
      top: 'middle',
      inRange: { color: ['#fff', '#3b82f6'] },
      min: 0,
      max,
    },
    series: [{ name: '会员地域分布', type: 'map' as const, map: CHINA_MAP, roam: false, selectedMode: false as const, data }],
  }
}

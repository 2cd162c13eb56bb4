// The rankings page: one tab per ranking, each a horizontal bar chart above the ranked table.

import type { EChartsOption } from 'echarts'

import type { CrmStatisticsReqVO } from '@/api/crm/statistics/common'
import type { CrmRankRespVO } from '@/api/crm/statistics/rank'
import * as RankApi from '@/api/crm/statistics/rank'

import { saveAsImage } from '../components/chart'

export interface RankTab {
  /** The tab's title and the chart's name. */
  label: string
  /** Who is ranked: the y axis and the table's second column. */
  person: string
  /** What is counted: the x axis and the table's last column. */
  figure: string
  load: (query: CrmStatisticsReqVO) => Promise<CrmRankRespVO[]>
  /** Amounts in yuan are listed with two decimals. */
  amount?: boolean
}

export const RANK_TABS: RankTab[] = [
  { label: '合同金额排行', person: '签订人', figure: '合同金额（元）', load: RankApi.getContractPriceRank, amount: true },
  { label: '回款金额排行', person: '签订人', figure: '回款金额（元）', load: RankApi.getReceivablePriceRank, amount: true },
  { label: '签约合同排行', person: '签订人', figure: '签约合同数（个）', load: RankApi.getContractCountRank },
  { label: '产品销量排行', person: '员工', figure: '产品销量', load: RankApi.getProductSalesRank },
  { label: '新增客户数排行', person: '创建人', figure: '新增客户数（个）', load: RankApi.getCustomerCountRank },
  { label: '新增联系人数排行', person: '创建人', figure: '新增联系人数（个）', load: RankApi.getContactsCountRank },
  { label: '跟进次数排行', person: '员工', figure: '跟进次数（次）', load: RankApi.getFollowCountRank },
  { label: '跟进客户数排行', person: '员工', figure: '跟进客户数（个）', load: RankApi.getFollowCustomerCountRank },
]

/**
 * The bars, first rank at the top: a category axis draws its first entry at the bottom, so the
 * chart takes the list reversed (a copy: the table keeps the server's order).
 */
export function rankOptions(rows: readonly CrmRankRespVO[], tab: RankTab): EChartsOption {
  const bottomUp = [...rows].reverse()
  return {
    grid: { left: 20, right: 40, bottom: 40, containLabel: true },
    legend: { top: 10 },
    toolbox: saveAsImage(tab.label),
    tooltip: { trigger: 'axis', axisPointer: { type: 'shadow' } },
    xAxis: { type: 'value', name: tab.figure, nameLocation: 'middle', nameGap: 30 },
    yAxis: { type: 'category', name: tab.person, data: bottomUp.map((row) => row.nickname) },
    series: [{ name: tab.label, type: 'bar', data: bottomUp.map((row) => row.count) }],
  }
}

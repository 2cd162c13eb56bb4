// The eight tabs of the customer analysis page: charts from the figures by date (or by area and
// product), tables from the figures by person (or the period's contracts).

import type { EChartsOption } from 'echarts'

import * as api from '@/api/crm/statistics/customer'
import { DICT_TYPE, getDictLabel } from '@/utils/dict'
import { DATE_FORMAT, formatDate } from '@/utils/formatTime'
import { moneyText } from '@/utils/money'

import { saveAsImage, twoBarChart } from '../components/chart'
import { chartTab } from '../components/chartTab'
import { percentRate, sharesOf, unreceivedAmount } from '../components/figures'
import type { StatisticsTab } from '../components/StatisticsTabs.vue'
import StatisticsChartTab from '../components/StatisticsChartTab.vue'

/** A product the server names not. */
export const UNKNOWN_PRODUCT = '未知'

const DATE_AXIS = '日期'
const times = (rows: Array<{ time: string }>) => rows.map((row) => row.time)
const ownerColumn = { label: '员工姓名', value: (row: { ownerUserName: string }) => row.ownerUserName }
const cycleColumns = [
  { label: '成交周期(天)', value: (row: api.CrmStatisticsCustomerDealCycleRespVO) => row.customerDealCycle },
  { label: '成交客户数', value: (row: api.CrmStatisticsCustomerDealCycleRespVO) => row.customerDealCount },
]

const customerTotal = chartTab({
  label: '客户总量分析',
  load: async (query) => {
    const [byDate, byUser] = await Promise.all([api.getCustomerSummaryByDate(query), api.getCustomerSummaryByUser(query)])
    return { byDate: byDate ?? [], byUser: byUser ?? [] }
  },
  chart: ({ byDate }) =>
    twoBarChart('客户总量分析', DATE_AXIS, times(byDate), [
      { name: '新增客户数', data: byDate.map((row) => row.customerCreateCount) },
      { name: '成交客户数', data: byDate.map((row) => row.customerDealCount) },
    ]),
  rows: ({ byUser }) => byUser,
  columns: [
    ownerColumn,
    { label: '新增客户数', value: (row) => row.customerCreateCount },
    { label: '成交客户数', value: (row) => row.customerDealCount },
    { label: '客户成交率(%)', value: (row) => percentRate(row.customerDealCount, row.customerCreateCount) },
    { label: '合同总金额', value: (row) => moneyText(row.contractPrice) },
    { label: '回款金额', value: (row) => moneyText(row.receivablePrice) },
    { label: '未回款金额', value: (row) => moneyText(unreceivedAmount(row.contractPrice, row.receivablePrice)) },
    { label: '回款完成率(%)', value: (row) => percentRate(row.receivablePrice, row.contractPrice) },
  ],
})

const followUpCount = chartTab({
  label: '客户跟进次数分析',
  load: async (query) => {
    const [byDate, byUser] = await Promise.all([api.getFollowUpSummaryByDate(query), api.getFollowUpSummaryByUser(query)])
    return { byDate: byDate ?? [], byUser: byUser ?? [] }
  },
  chart: ({ byDate }) =>
    twoBarChart('客户跟进次数分析', DATE_AXIS, times(byDate), [
      { name: '跟进客户数', data: byDate.map((row) => row.followUpCustomerCount) },
      { name: '跟进次数', data: byDate.map((row) => row.followUpRecordCount) },
    ]),
  rows: ({ byUser }) => byUser,
  columns: [
    ownerColumn,
    { label: '跟进次数', value: (row) => row.followUpRecordCount },
    { label: '跟进客户数', value: (row) => row.followUpCustomerCount },
  ],
})

const followUpTypeLabel = (type: number) => getDictLabel(DICT_TYPE.CRM_FOLLOW_UP_TYPE, type)

/** The follow-up types as a pie; the tooltip shows each slice's share of the whole. */
export function followUpTypeChart(rows: api.CrmStatisticsFollowUpSummaryByTypeRespVO[]): EChartsOption {
  return {
    legend: { orient: 'vertical', left: 'left' },
    toolbox: saveAsImage('客户跟进方式分析'),
    tooltip: { trigger: 'item', formatter: '{b} : {d}%' },
    series: [
      {
        name: '客户跟进方式分析',
        type: 'pie',
        radius: '50%',
        data: rows.map((row) => ({ name: followUpTypeLabel(row.followUpType), value: row.followUpRecordCount })),
      },
    ],
  }
}

const followUpType = chartTab({
  label: '客户跟进方式分析',
  load: async (query) => (await api.getFollowUpSummaryByType(query)) ?? [],
  chart: followUpTypeChart,
  rows: (byType) => {
    const shares = sharesOf(byType, (row) => row.followUpRecordCount)
    return byType.map((row, index) => ({ ...row, share: shares[index] }))
  },
  columns: [
    { label: '跟进方式', value: (row) => row.followUpType, dictType: DICT_TYPE.CRM_FOLLOW_UP_TYPE },
    { label: '个数', value: (row) => row.followUpRecordCount },
    { label: '占比(%)', value: (row) => row.share },
  ],
})

/** Deals of each date over the customers created then, in per cent; 0 for a date without new customers. */
export function conversionChart(byDate: api.CrmStatisticsCustomerSummaryByDateRespVO[]): EChartsOption {
  return {
    grid: { left: 20, right: 20, bottom: 40, containLabel: true },
    legend: {},
    series: [{ name: '客户转化率', type: 'line', data: byDate.map((row) => percentRate(row.customerDealCount, row.customerCreateCount)) }],
    toolbox: saveAsImage('客户转化率分析'),
    tooltip: { trigger: 'axis' },
    xAxis: { type: 'category', name: DATE_AXIS, nameLocation: 'middle', nameGap: 30, data: times(byDate) },
    yAxis: { type: 'value', name: '转化率(%)' },
  }
}

const conversion = chartTab({
  label: '客户转化率分析',
  load: async (query) => {
    const [byDate, contracts] = await Promise.all([api.getCustomerSummaryByDate(query), api.getContractSummary(query)])
    return { byDate: byDate ?? [], contracts: contracts ?? [] }
  },
  chart: ({ byDate }) => conversionChart(byDate),
  rows: ({ contracts }) => contracts,
  columns: [
    { label: '客户名称', value: (row) => row.customerName, minWidth: 150 },
    { label: '合同名称', value: (row) => row.contractName, minWidth: 150 },
    { label: '合同总金额', value: (row) => moneyText(row.totalPrice) },
    { label: '回款金额', value: (row) => moneyText(row.receivablePrice) },
    { label: '客户来源', value: (row) => row.source, dictType: DICT_TYPE.CRM_CUSTOMER_SOURCE },
    { label: '客户行业', value: (row) => row.industryId, dictType: DICT_TYPE.CRM_CUSTOMER_INDUSTRY },
    { label: '负责人', value: (row) => row.ownerUserName },
    { label: '创建人', value: (row) => row.creatorUserName },
    { label: '创建时间', value: (row) => formatDate(row.createTime), minWidth: 180 },
    { label: '下单日期', value: (row) => formatDate(row.orderDate, DATE_FORMAT), minWidth: 120 },
  ],
})

const pool = chartTab({
  label: '公海客户分析',
  load: async (query) => {
    const [byDate, byUser] = await Promise.all([api.getPoolSummaryByDate(query), api.getPoolSummaryByUser(query)])
    return { byDate: byDate ?? [], byUser: byUser ?? [] }
  },
  chart: ({ byDate }) =>
    twoBarChart('公海客户分析', DATE_AXIS, times(byDate), [
      { name: '进入公海客户数', data: byDate.map((row) => row.customerPutCount) },
      { name: '公海领取客户数', data: byDate.map((row) => row.customerTakeCount) },
    ]),
  rows: ({ byUser }) => byUser,
  columns: [
    ownerColumn,
    { label: '进入公海客户数', value: (row) => row.customerPutCount },
    { label: '公海领取客户数', value: (row) => row.customerTakeCount },
  ],
})

/** Deal cycle by date beside the deals of the same date from the customer figures (0 where none). */
export function dealCycleByDateChart(
  cycles: api.CrmStatisticsCustomerDealCycleByDateRespVO[],
  customers: api.CrmStatisticsCustomerSummaryByDateRespVO[],
): EChartsOption {
  const deals = new Map(customers.map((row) => [row.time, row.customerDealCount]))
  return twoBarChart('员工客户成交周期分析', DATE_AXIS, times(cycles), [
    { name: '成交周期(天)', data: cycles.map((row) => row.customerDealCycle) },
    { name: '成交客户数', data: cycles.map((row) => deals.get(row.time) ?? 0) },
  ])
}

interface DealCycleByUserData {
  cycles: api.CrmStatisticsCustomerDealCycleByDateRespVO[]
  customers: api.CrmStatisticsCustomerSummaryByDateRespVO[]
  byUser: api.CrmStatisticsCustomerDealCycleByUserRespVO[]
}

const dealCycleByUser = chartTab<DealCycleByUserData, api.CrmStatisticsCustomerDealCycleByUserRespVO>({
  label: '员工客户成交周期分析',
  load: async (query) => {
    const [cycles, customers, byUser] = await Promise.all([
      api.getCustomerDealCycleByDate(query),
      api.getCustomerSummaryByDate(query),
      api.getCustomerDealCycleByUser(query),
    ])
    return { cycles: cycles ?? [], customers: customers ?? [], byUser: byUser ?? [] }
  },
  chart: ({ cycles, customers }) => dealCycleByDateChart(cycles, customers),
  rows: ({ byUser }) => byUser,
  columns: [ownerColumn, ...cycleColumns],
})

/** Deal cycle and deals of each area or product, both bars from the same row. */
function dealCycleChart<R extends api.CrmStatisticsCustomerDealCycleRespVO>(title: string, axis: string, rows: R[], name: (row: R) => string): EChartsOption {
  return twoBarChart(title, axis, rows.map(name), [
    { name: '成交周期(天)', data: rows.map((row) => row.customerDealCycle) },
    { name: '成交客户数', data: rows.map((row) => row.customerDealCount) },
  ])
}

export const productNameOf = (row: api.CrmStatisticsCustomerDealCycleByProductRespVO) => row.productName || UNKNOWN_PRODUCT

const dealCycleByArea = chartTab({
  label: '地区客户成交周期分析',
  load: async (query) => (await api.getCustomerDealCycleByArea(query)) ?? [],
  chart: (rows) => dealCycleChart('地区客户成交周期分析', '区域', rows, (row) => row.areaName),
  rows: (rows) => rows,
  columns: [{ label: '区域', value: (row) => row.areaName }, ...cycleColumns],
})

const dealCycleByProduct = chartTab({
  label: '产品客户成交周期分析',
  load: async (query) => (await api.getCustomerDealCycleByProduct(query)) ?? [],
  chart: (rows) => dealCycleChart('产品客户成交周期分析', '产品名称', rows, productNameOf),
  rows: (rows) => rows,
  columns: [{ label: '产品名称', value: productNameOf }, ...cycleColumns],
})

const tab = (name: string, descriptor: ReturnType<typeof chartTab>): StatisticsTab => ({
  name,
  label: descriptor.label,
  component: StatisticsChartTab,
  props: { tab: descriptor },
})

export const CUSTOMER_TABS: StatisticsTab[] = [
  tab('customerSummary', customerTotal),
  tab('followUpSummary', followUpCount),
  tab('followUpType', followUpType),
  tab('conversionStat', conversion),
  tab('poolSummary', pool),
  tab('dealCycleByUser', dealCycleByUser),
  tab('dealCycleByArea', dealCycleByArea),
  tab('dealCycleByProduct', dealCycleByProduct),
]

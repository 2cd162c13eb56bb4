import { ref, shallowRef } from 'vue'

import type { DataComparisonRespVO, StatisticsTimes, StatisticsTimesReqVO } from '@/api/mall/statistics/common'
import type { ServerEnvelope } from '@/config/axios'

import { confirmAndExport } from './exportFile'
import { widenOneDay } from './times'

export interface TrendPanelCalls<Figures, Row> {
  /** The panel's title, for the messages. */
  title: string
  analyse: (query: StatisticsTimesReqVO) => Promise<DataComparisonRespVO<Figures>>
  list: (query: StatisticsTimesReqVO) => Promise<Row[]>
  exportExcel: (query: StatisticsTimesReqVO) => Promise<Blob | ServerEnvelope>
  fileName: string
}

/**
 * A statistics panel driven by a range picker: its compared figures and its daily rows load
 * together for the picked range (a single day widened to the day before), and it exports that range.
 */
export function useTrendPanel<Figures, Row>(calls: TrendPanelCalls<Figures, Row>) {
  const loading = ref(true)
  const exportLoading = ref(false)
  const analyse = shallowRef<DataComparisonRespVO<Figures>>()
  const rows = shallowRef<Row[]>([])
  let times: StatisticsTimes | undefined

  async function load(picked: StatisticsTimes): Promise<void> {
    times = widenOneDay(picked)
    loading.value = true
    try {
      const query = { times }
      const [analysed, list] = await Promise.all([calls.analyse(query), calls.list(query)])
      analyse.value = analysed
      rows.value = list ?? []
    } catch (error) {
      console.warn(`[${calls.title}] 加载失败:`, error)
    } finally {
      loading.value = false
    }
  }

  async function handleExport(): Promise<void> {
    if (!times) return
    const query = { times }
    exportLoading.value = true
    try {
      await confirmAndExport(() => calls.exportExcel(query), calls.fileName)
    } catch (error) {
      console.warn(`[${calls.title}] 导出失败:`, error)
    } finally {
      exportLoading.value = false
    }
  }

  return { loading, exportLoading, analyse, rows, load, handleExport }
}

/** A figure record of the current period beside the same record of the preceding one. */
export interface DataComparisonRespVO<T> {
  value: T
  reference: T
}

/** Two "YYYY-MM-DD HH:mm:ss" texts: the first day's start and the last day's end. */
export type StatisticsTimes = [string, string]

export interface StatisticsTimesReqVO {
  times: StatisticsTimes
}

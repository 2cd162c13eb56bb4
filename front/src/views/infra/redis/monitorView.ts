// What the cache monitor page shows of the server's figures: the basic information lines, the
// command statistics rose and the memory gauge.

import type { EChartsOption } from 'echarts'

import type { RedisMonitorInfoVO } from '@/api/infra/redis'

export interface InfoLine {
  label: string
  value: string
}

/** The "基本信息" block, in its order. */
export function infoLines({ info, dbSize }: RedisMonitorInfoVO): InfoLine[] {
  return [
    { label: 'Redis版本 :', value: info.redis_version },
    { label: '运行模式 :', value: info.redis_mode === 'standalone' ? '单机' : '集群' },
    { label: '端口 :', value: info.tcp_port },
    { label: '客户端数 :', value: info.connected_clients },
    { label: '运行时间(天) :', value: info.uptime_in_days },
    { label: '使用内存 :', value: info.used_memory_human },
    { label: '使用CPU :', value: Number.parseFloat(info.used_cpu_user_children).toFixed(2) },
    { label: '内存配置 :', value: info.maxmemory_human },
    { label: 'AOF是否开启 :', value: info.aof_enabled === '0' ? '否' : '是' },
    { label: 'RDB是否成功 :', value: info.rdb_last_bgsave_status },
    { label: 'Key数量 :', value: String(dbSize) },
    { label: '网络入口/出口 :', value: `${info.instantaneous_input_kbps}kps/ ${info.instantaneous_output_kbps}kps ` },
  ]
}

/** "命令统计": a rose pie of calls per command. */
export function commandStatsOption({ commandStats }: RedisMonitorInfoVO): EChartsOption {
  return {
    title: { text: '命令统计', left: 'center' },
    tooltip: { trigger: 'item', formatter: '{a} <br/>{b} : {c} ({d}%)' },
    legend: { type: 'scroll', orient: 'vertical', right: 30, top: 10, bottom: 20, data: commandStats.map((stat) => stat.command) },
    series: [
      {
        name: '命令',
        type: 'pie',
        roseType: 'radius',
        radius: [20, 120],
        center: ['40%', '60%'],
        data: commandStats.map((stat) => ({ name: stat.command, value: stat.calls })),
      },
    ],
  }
}

/**
 * "内存使用情况": a gauge of the used memory. The server reports it as a text ("1.50M"): the
 * gauge needs its number, while the label and the tooltip keep the text.
 */
export function memoryGaugeOption({ info }: RedisMonitorInfoVO): EChartsOption {
  const text = info.used_memory_human
  const value = Number.parseFloat(text)
  return {
    title: { text: '内存使用情况', left: 'center' },
    tooltip: { formatter: `{b} <br/>{a} : ${text}` },
    series: [
      {
        name: '峰值',
        type: 'gauge',
        min: 0,
        max: 50,
        splitNumber: 10,
        startAngle: 225,
        endAngle: -45,
        axisLine: {
          lineStyle: {
            color: [
              [0.2, '#7FFF00'],
              [0.8, '#00FFFF'],
              [1, '#FF0000'],
            ],
            width: 10,
          },
        },
        detail: { formatter: text },
        data: [{ value: Number.isNaN(value) ? 0 : value, name: '内存消耗' }],
      },
    ],
  }
}

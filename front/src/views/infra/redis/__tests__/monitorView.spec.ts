import { describe, expect, it } from 'vitest'

import type { RedisMonitorInfoVO } from '@/api/infra/redis'

import { commandStatsOption, infoLines, memoryGaugeOption } from '../monitorView'

function monitor(info: Partial<RedisMonitorInfoVO['info']> = {}): RedisMonitorInfoVO {
  return {
    info: {
      redis_version: '6.2.14',
      redis_mode: 'standalone',
      tcp_port: '6379',
      connected_clients: '12',
      uptime_in_days: '37',
      used_memory_human: '1.50M',
      used_cpu_user_children: '0.416512',
      maxmemory_human: '0B',
      aof_enabled: '0',
      rdb_last_bgsave_status: 'ok',
      instantaneous_input_kbps: '0.84',
      instantaneous_output_kbps: '3.27',
      ...info,
    },
    dbSize: 286,
    commandStats: [
      { command: 'get', calls: 18, usec: 60 },
      { command: 'set', calls: 4, usec: 20 },
    ],
  }
}

const value = (lines: ReturnType<typeof infoLines>, label: string) => lines.find((line) => line.label === label)?.value

describe('the basic information', () => {
  it.each([
    ['运行模式 :', {}, '单机'],
    ['运行模式 :', { redis_mode: 'cluster' }, '集群'],
    ['AOF是否开启 :', {}, '否'],
    ['AOF是否开启 :', { aof_enabled: '1' }, '是'],
    ['使用CPU :', {}, '0.42'],
    ['使用CPU :', { used_cpu_user_children: '3' }, '3.00'],
    ['网络入口/出口 :', {}, '0.84kps/ 3.27kps '],
    ['Key数量 :', {}, '286'],
    ['使用内存 :', {}, '1.50M'],
  ])('%s from %j is %j', (label, info, text) => {
    expect(value(infoLines(monitor(info)), label)).toBe(text)
  })

  it('lists the twelve lines in order', () => {
    expect(infoLines(monitor()).map((line) => line.label)).toEqual([
      'Redis版本 :', '运行模式 :', '端口 :', '客户端数 :', '运行时间(天) :', '使用内存 :',
      '使用CPU :', '内存配置 :', 'AOF是否开启 :', 'RDB是否成功 :', 'Key数量 :', '网络入口/出口 :',
    ])
  })
})

describe('the charts', () => {
  it.each([
    ['1.50M', 1.5],
    ['912.45K', 912.45],
    ['12M', 12],
    ['', 0],
  ])('the gauge of %j has the number %s, the text kept for label and tooltip', (text, number) => {
    const option = memoryGaugeOption(monitor({ used_memory_human: text }))
    const [gauge] = option.series as Array<{ data: Array<{ value: number; name: string }>; detail: { formatter: string } }>
    expect(gauge!.data[0]).toEqual({ value: number, name: '内存消耗' })
    expect(gauge!.detail.formatter).toBe(text)
    expect((option.tooltip as { formatter: string }).formatter).toBe(`{b} <br/>{a} : ${text}`)
  })

  it('the rose pie counts calls per command', () => {
    const option = commandStatsOption(monitor())
    const [pie] = option.series as Array<{ name: string; data: unknown[]; roseType: string }>
    expect(pie).toMatchObject({ name: '命令', roseType: 'radius', data: [{ name: 'get', value: 18 }, { name: 'set', value: 4 }] })
    expect((option.legend as { data: string[] }).data).toEqual(['get', 'set'])
  })
})

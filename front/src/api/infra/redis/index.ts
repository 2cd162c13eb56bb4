import { request } from '@/config/axios'

/** The cache server's INFO fields the monitor page reads (texts, as the server reports them). */
export interface RedisInfo {
  redis_version: string
  redis_mode: string
  tcp_port: string
  connected_clients: string
  uptime_in_days: string
  used_memory_human: string
  used_cpu_user_children: string
  maxmemory_human: string
  aof_enabled: string
  rdb_last_bgsave_status: string
  instantaneous_input_kbps: string
  instantaneous_output_kbps: string
}

export interface RedisCommandStat {
  command: string
  calls: number
  usec: number
}

export interface RedisMonitorInfoVO {
  info: RedisInfo
  dbSize: number
  commandStats: RedisCommandStat[]
}

export const getCache = () => request.get<RedisMonitorInfoVO>({ url: '/infra/redis/get-monitor-info' })

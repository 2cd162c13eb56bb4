// The cache server's monitor figures as the console's cache page reads them: its INFO fields, the
// key count and the command statistics.

/** The cache's INFO fields (texts, as the server reports them). */
const INFO: Record<string, string> = {
  redis_version: '6.2.14',
  redis_mode: 'standalone',
  tcp_port: '6379',
  connected_clients: '12',
  uptime_in_days: '37',
  used_memory_human: '1.50M',
  used_memory_peak_human: '2.31M',
  used_cpu_user_children: '0.416512',
  maxmemory_human: '0B',
  aof_enabled: '0',
  rdb_last_bgsave_status: 'ok',
  instantaneous_input_kbps: '0.84',
  instantaneous_output_kbps: '3.27',
};

const COMMANDS: Array<[string, number, number]> = [
  ['get', 18_422, 61_209],
  ['set', 4_215, 20_871],
  ['del', 962, 4_120],
  ['expire', 3_980, 9_233],
  ['hget', 2_311, 7_402],
  ['hset', 1_104, 4_870],
  ['keys', 57, 3_941],
  ['ping', 9_874, 8_011],
  ['info', 215, 12_004],
  ['select', 1_822, 1_730],
];

export function monitorInfo(dbSize: number): { info: Record<string, string>; dbSize: number; commandStats: Array<{ command: string; calls: number; usec: number }> } {
  return { info: { ...INFO }, dbSize, commandStats: COMMANDS.map(([command, calls, usec]) => ({ command, calls, usec })) };
}

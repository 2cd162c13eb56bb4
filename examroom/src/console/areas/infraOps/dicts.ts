import type { DictRow } from '../../../data/types.js';

function rows(dictType: string, entries: Array<[string, string, string]>): DictRow[] {
  return entries.map(([value, label, colorType]) => ({ dictType, value, label, colorType, cssClass: '' }));
}

/** Job states (0 initialising, 1 running, 2 paused). */
export const JOB_STATUS = { INIT: 0, NORMAL: 1, STOP: 2 } as const;
/** Job run outcomes. */
export const JOB_LOG_STATUS = { RUNNING: 0, SUCCESS: 1, FAILURE: 2 } as const;
/** How far an API error has been dealt with. */
export const ERROR_PROCESS_STATUS = { INIT: 0, DONE: 1, IGNORE: 2 } as const;

export const INFRA_OPS_DICTS: DictRow[] = [
  ...rows('infra_job_status', [['0', '初始化', 'info'], ['1', '开启', 'success'], ['2', '暂停', 'danger']]),
  ...rows('infra_job_log_status', [['0', '运行中', 'primary'], ['1', '成功', 'success'], ['2', '失败', 'warning']]),
  ...rows('infra_api_error_log_process_status', [['0', '未处理', 'primary'], ['1', '已处理', 'success'], ['2', '已忽略', 'danger']]),
  ...rows('infra_operate_type', [
    ['0', '其它', 'default'], ['1', '查询', 'info'], ['2', '新增', 'primary'], ['3', '修改', 'warning'],
    ['4', '删除', 'danger'], ['5', '导出', 'success'], ['6', '导入', 'success'],
  ]),
];

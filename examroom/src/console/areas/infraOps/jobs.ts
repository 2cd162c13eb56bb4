import type { Row, TableDescriptor } from '../../types.js';
import { JOB_LOG_STATUS, JOB_STATUS } from './dicts.js';

export const JOB_PREFIX = '/infra/job';
export const JOB_LOG_PREFIX = '/infra/job-log';

// [name, handlerName, handlerParam, cron, status]: the school's scheduled jobs.
const JOBS: Array<[string, string, string, string, number]> = [
  ['考试成绩汇总', 'examScoreSummaryJob', '', '0 0 2 * * ?', JOB_STATUS.NORMAL],
  ['清理过期考试会话', 'examSessionCleanJob', '7', '0 0/30 * * * ?', JOB_STATUS.NORMAL],
  ['机房电脑开机检查', 'labPowerCheckJob', '机房A301', '0 30 7 ? * 2-6', JOB_STATUS.NORMAL],
  ['访问日志清理', 'accessLogCleanJob', '30', '0 0 3 * * ?', JOB_STATUS.NORMAL],
  ['错误日志清理', 'errorLogCleanJob', '30', '0 10 3 * * ?', JOB_STATUS.NORMAL],
  ['任务日志清理', 'jobLogCleanJob', '14', '0 20 3 * * ?', JOB_STATUS.NORMAL],
  ['课程资源备份', 'courseBackupJob', 'full', '0 0 1 ? * 1', JOB_STATUS.STOP],
  ['月末学分统计', 'creditMonthJob', '', '0 0 0 L * ?', JOB_STATUS.NORMAL],
  ['每月第一个周一排课提醒', 'scheduleReminderJob', '', '0 0 8 ? * 2#1', JOB_STATUS.STOP],
  ['招生数据同步', 'admissionSyncJob', '2026', '0 15 * * * ?', JOB_STATUS.NORMAL],
  ['教材库存预警', 'textbookStockJob', '50', '0 0 9 * * ?', JOB_STATUS.STOP],
  ['实训报告提醒', 'labReportReminderJob', '', '0 0 18 ? * 6', JOB_STATUS.NORMAL],
];

export const JOB_TABLE: TableDescriptor = {
  prefix: JOB_PREFIX,
  noun: '定时任务',
  exportName: '定时任务',
  fields: [
    { name: 'name', label: '任务名称', type: 'text', required: '任务名称不能为空' },
    { name: 'status', label: '任务状态', type: 'dict', dict: 'infra_job_status', defaultValue: JOB_STATUS.NORMAL },
    { name: 'handlerName', label: '处理器的名字', type: 'text', required: '处理器的名字不能为空', unique: '已经存在该处理器的任务' },
    { name: 'handlerParam', label: '处理器的参数', type: 'text' },
    { name: 'cronExpression', label: 'CRON 表达式', type: 'text', required: 'CRON 表达式不能为空' },
    { name: 'retryCount', label: '重试次数', type: 'number', required: '重试次数不能为空' },
    { name: 'retryInterval', label: '重试间隔', type: 'number', required: '重试间隔不能为空' },
    { name: 'monitorTimeout', label: '监控超时时间', type: 'number', defaultValue: 0 },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'status', kind: 'equal' },
    { name: 'handlerName', kind: 'contains' },
  ],
  actions: ['page', 'get', 'delete', 'export-excel'],
  rows: () =>
    JOBS.map(([name, handlerName, handlerParam, cronExpression, status], i) => ({
      name, handlerName, handlerParam, cronExpression, status, retryCount: i % 3, retryInterval: (i % 3) * 1000, monitorTimeout: i % 4 === 0 ? 60_000 : 0,
    })),
};

/** Twenty-five past runs of the first jobs, one an hour, the last an hour ago; every seventh failed. */
function sampleLogs(): Array<Omit<Row, 'id'>> {
  const now = Date.now();
  return Array.from({ length: 25 }, (_, i) => {
    const [, handlerName, handlerParam] = JOBS[i % 4]!;
    const beginTime = now - (25 - i) * 3_600_000;
    const duration = 40 + ((i * 37) % 300);
    const failed = i % 7 === 6;
    return {
      jobId: (i % 4) + 1, handlerName, handlerParam, executeIndex: 1, beginTime, endTime: beginTime + duration, duration,
      status: failed ? JOB_LOG_STATUS.FAILURE : JOB_LOG_STATUS.SUCCESS,
      result: failed ? '执行失败：数据库连接超时' : '执行成功', createTime: beginTime,
    };
  });
}

export const JOB_LOG_TABLE: TableDescriptor = {
  prefix: JOB_LOG_PREFIX,
  permission: 'infra:job',
  noun: '定时任务日志',
  exportName: '定时任务执行日志',
  fields: [
    { name: 'jobId', label: '任务编号', type: 'number' },
    { name: 'handlerName', label: '处理器的名字', type: 'text' },
    { name: 'handlerParam', label: '处理器的参数', type: 'text' },
    { name: 'executeIndex', label: '第几次执行', type: 'number' },
    { name: 'beginTime', label: '开始执行时间', type: 'datetime' },
    { name: 'endTime', label: '结束执行时间', type: 'datetime' },
    { name: 'duration', label: '执行时长', type: 'number' },
    { name: 'status', label: '任务状态', type: 'dict', dict: 'infra_job_log_status' },
    { name: 'result', label: '执行结果', type: 'text' },
  ],
  filters: [
    { name: 'jobId', kind: 'equal' },
    { name: 'handlerName', kind: 'contains' },
    { name: 'status', kind: 'equal' },
  ],
  actions: ['page', 'get', 'export-excel'],
  rows: sampleLogs,
};

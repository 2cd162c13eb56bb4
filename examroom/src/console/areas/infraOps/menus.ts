import { group, hiddenPage, page, type ConsoleMenu } from '../../menus/build.js';
import { INFRA_GROUP_ID } from '../infra/index.js';

const API_LOGS = 12520;

/** The pages this area adds to the infrastructure group (ids 12500–12999). */
export const INFRA_OPS_PAGES: ConsoleMenu[] = [
  page(12501, INFRA_GROUP_ID, '定时任务', 'job', 'infra/job/index', 'InfraJob', 'ep:alarm-clock', 'infra:job:query'),
  page(12530, INFRA_GROUP_ID, 'Redis 监控', 'redis', 'infra/redis/index', 'InfraRedis', 'ep:coin', 'infra:redis:query'),
  page(12531, INFRA_GROUP_ID, 'MySQL 监控', 'druid', 'infra/druid/index', 'InfraDruid', 'ep:data-analysis'),
  page(12532, INFRA_GROUP_ID, 'Java 监控', 'admin-server', 'infra/server/index', 'InfraAdminServer', 'ep:monitor'),
  page(12533, INFRA_GROUP_ID, '链路追踪', 'skywalking', 'infra/skywalking/index', 'InfraSkyWalking', 'ep:aim'),
  page(12534, INFRA_GROUP_ID, 'API 接口', 'swagger', 'infra/swagger/index', 'InfraSwagger', 'ep:document-copy'),
  page(12535, INFRA_GROUP_ID, 'WebSocket', 'websocket', 'infra/webSocket/index', 'InfraWebSocket', 'ep:connection'),
  group(API_LOGS, 'API 日志', 'log', 'ep:document', [
    page(12521, API_LOGS, '访问日志', 'api-access-log', 'infra/apiAccessLog/index', 'InfraApiAccessLog', 'ep:position', 'infra:api-access-log:query'),
    page(12522, API_LOGS, '错误日志', 'api-error-log', 'infra/apiErrorLog/index', 'InfraApiErrorLog', 'ep:warning-filled', 'infra:api-error-log:query'),
  ], INFRA_GROUP_ID),
];

/** The job log list sits at a path of its own, opened from the job list. */
export const INFRA_OPS_MENUS: ConsoleMenu[] = [hiddenPage(12510, 0, '调度日志', '/job/job-log', 'infra/job/logger/index', 'InfraJobLog', 'infra:job:query')];

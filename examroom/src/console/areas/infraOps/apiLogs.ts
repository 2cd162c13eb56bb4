import type { Row, TableDescriptor } from '../../types.js';
import { ERROR_PROCESS_STATUS } from './dicts.js';

export const ACCESS_LOG_PREFIX = '/infra/api-access-log';
export const ERROR_LOG_PREFIX = '/infra/api-error-log';

const AGENT = 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36';

// [method, url, params, response, module, name, operateType, resultCode, resultMsg]. The console's
// own calls carry tokens and passwords, as the real server records them.
const CALLS: Array<[string, string, string, string, string, string, number, number, string]> = [
  ['POST', '/admin-api/system/auth/login', '{"username":"admin","password":"Xh@2026pass","captchaVerification":""}', '{"code":0,"data":{"userId":1,"accessToken":"a1b2c3d4e5access","refreshToken":"f6e5d4c3refresh","expiresTime":1766000000000},"msg":""}', '管理后台 - 认证', '使用账号密码登录', 0, 0, ''],
  ['GET', '/admin-api/infra/job/page?pageNo=1&pageSize=10', '{"pageNo":"1","pageSize":"10"}', '{"code":0,"data":{"list":[],"total":12},"msg":""}', '管理后台 - 定时任务', '获得定时任务分页', 1, 0, ''],
  ['POST', '/admin-api/system/auth/refresh-token?refreshToken=f6e5d4c3refresh', '{"refreshToken":"f6e5d4c3refresh"}', '{"code":0,"data":{"accessToken":"9z8y7x6waccess","refreshToken":"f6e5d4c3refresh"},"msg":""}', '管理后台 - 认证', '刷新令牌', 0, 0, ''],
  ['PUT', '/admin-api/system/user/update-password', '{"oldPassword":"Xh@2026pass","newPassword":"Xh@2027pass"}', '{"code":0,"data":true,"msg":""}', '管理后台 - 用户个人中心', '修改用户个人密码', 3, 0, ''],
  ['POST', '/admin-api/infra/job/create', '{"name":"课程资源备份","handlerName":"courseBackupJob","cronExpression":"0 0 1 ? * 1"}', '{"code":0,"data":7,"msg":""}', '管理后台 - 定时任务', '创建定时任务', 2, 0, ''],
  ['DELETE', '/admin-api/system/post/delete?id=99', '{"id":"99"}', '{"code":1002005000,"data":null,"msg":"岗位不存在"}', '管理后台 - 岗位', '删除岗位', 4, 1002005000, '岗位不存在'],
  ['POST', '/admin-api/infra/file-config/create', '{"name":"校内存储","storage":20,"config":{"endpoint":"http://oss.xinghe.edu.cn","accessKey":"xhkey","accessSecret":"xh-oss-secret-01"}}', '{"code":0,"data":3,"msg":""}', '管理后台 - 文件配置', '创建文件配置', 2, 0, ''],
  ['GET', '/admin-api/system/user/export?username=&status=0', '{"status":"0"}', '', '管理后台 - 用户', '导出用户', 5, 0, ''],
];

/** Sample secrets of the calls above: none may reach the console's screens. */
export const SAMPLE_SECRETS = ['Xh@2026pass', 'Xh@2027pass', 'a1b2c3d4e5access', 'f6e5d4c3refresh', '9z8y7x6waccess', 'xh-oss-secret-01'];

function accessLogs(): Array<Omit<Row, 'id'>> {
  const now = Date.now();
  return Array.from({ length: 26 }, (_, i) => {
    const [requestMethod, requestUrl, requestParams, responseBody, operateModule, operateName, operateType, resultCode, resultMsg] = CALLS[i % CALLS.length]!;
    const beginTime = now - (26 - i) * 1_800_000;
    const duration = 8 + ((i * 53) % 400);
    return {
      traceId: `trace-${(1000 + i).toString(16)}`, applicationName: 'xinghe-server', userId: i % 5 === 4 ? 2 : 1, userType: 2,
      userIp: `10.12.3.${20 + (i % 9)}`, userAgent: AGENT, requestMethod, requestUrl, requestParams, responseBody,
      beginTime, endTime: beginTime + duration, duration, resultCode, resultMsg, operateModule, operateName, operateType, createTime: beginTime,
    };
  });
}

/** What both logs record of the call itself. */
const REQUEST_FIELDS: TableDescriptor['fields'] = [
    { name: 'traceId', label: '链路追踪编号', type: 'text' },
    { name: 'applicationName', label: '应用名', type: 'text' },
    { name: 'userId', label: '用户编号', type: 'number' },
    { name: 'userType', label: '用户类型', type: 'dict', dict: 'user_type' },
    { name: 'userIp', label: '用户 IP', type: 'text' },
    { name: 'userAgent', label: '用户 UA', type: 'text' },
    { name: 'requestMethod', label: '请求方法', type: 'text' },
    { name: 'requestUrl', label: '请求地址', type: 'text' },
    { name: 'requestParams', label: '请求参数', type: 'text', noExport: true },
];

export const ACCESS_LOG_TABLE: TableDescriptor = {
  prefix: ACCESS_LOG_PREFIX,
  noun: 'API 访问日志',
  exportName: 'API 访问日志',
  fields: [
    ...REQUEST_FIELDS,
    { name: 'responseBody', label: '响应结果', type: 'text', noExport: true },
    { name: 'beginTime', label: '请求时间', type: 'datetime' },
    { name: 'endTime', label: '结束时间', type: 'datetime' },
    { name: 'duration', label: '执行时长', type: 'number' },
    { name: 'resultCode', label: '结果码', type: 'number' },
    { name: 'resultMsg', label: '结果提示', type: 'text' },
    { name: 'operateModule', label: '操作模块', type: 'text' },
    { name: 'operateName', label: '操作名', type: 'text' },
    { name: 'operateType', label: '操作类型', type: 'dict', dict: 'infra_operate_type' },
  ],
  filters: [
    { name: 'userId', kind: 'equal' },
    { name: 'userType', kind: 'equal' },
    { name: 'applicationName', kind: 'contains' },
    { name: 'requestUrl', kind: 'contains' },
    { name: 'duration', kind: 'equal' },
    { name: 'resultCode', kind: 'equal' },
    { name: 'beginTime', kind: 'range' },
  ],
  actions: ['page', 'get', 'export-excel'],
  rows: accessLogs,
};

const ERRORS: Array<[string, string, string, string]> = [
  ['POST', '/admin-api/infra/job/create', '{"name":"测试","cronExpression":"0 0 25 * * ?","token":"err-token-77"}', 'java.lang.IllegalArgumentException'],
  ['GET', '/admin-api/system/user/page?pageNo=1&pageSize=10', '{"pageNo":"1"}', 'java.lang.NullPointerException'],
  ['PUT', '/admin-api/system/dept/update', '{"id":3,"parentId":3}', 'org.springframework.dao.DataIntegrityViolationException'],
  ['POST', '/admin-api/infra/file/upload', '{"path":"course/网络基础.pdf"}', 'java.io.IOException'],
];

function errorLogs(): Array<Omit<Row, 'id'>> {
  const now = Date.now();
  return Array.from({ length: 24 }, (_, i) => {
    const [requestMethod, requestUrl, requestParams, exceptionName] = ERRORS[i % ERRORS.length]!;
    const exceptionTime = now - (24 - i) * 5_400_000;
    const processStatus = i % 6 === 1 ? ERROR_PROCESS_STATUS.DONE : i % 6 === 3 ? ERROR_PROCESS_STATUS.IGNORE : ERROR_PROCESS_STATUS.INIT;
    const handled = processStatus !== ERROR_PROCESS_STATUS.INIT;
    return {
      traceId: `trace-e${(2000 + i).toString(16)}`, applicationName: 'xinghe-server', userId: 1, userType: 2, userIp: `10.12.3.${30 + (i % 7)}`,
      userAgent: AGENT, requestMethod, requestUrl, requestParams, exceptionTime, exceptionName,
      exceptionStackTrace: `${exceptionName}: 处理请求失败\n\tat cn.xinghe.server.web.Handler.handle(Handler.java:${40 + i})\n\tat cn.xinghe.server.web.Dispatcher.dispatch(Dispatcher.java:88)`,
      processStatus, processUserId: handled ? 1 : null, processTime: handled ? exceptionTime + 3_600_000 : null, createTime: exceptionTime,
    };
  });
}

export const ERROR_LOG_TABLE: TableDescriptor = {
  prefix: ERROR_LOG_PREFIX,
  noun: 'API 错误日志',
  exportName: '异常日志',
  fields: [
    ...REQUEST_FIELDS,
    { name: 'exceptionTime', label: '异常发生时间', type: 'datetime' },
    { name: 'exceptionName', label: '异常名', type: 'text' },
    { name: 'exceptionStackTrace', label: '异常堆栈', type: 'text', noExport: true },
    { name: 'processStatus', label: '处理状态', type: 'dict', dict: 'infra_api_error_log_process_status' },
    { name: 'processUserId', label: '处理人', type: 'number' },
    { name: 'processTime', label: '处理时间', type: 'datetime' },
  ],
  filters: [
    { name: 'userId', kind: 'equal' },
    { name: 'userType', kind: 'equal' },
    { name: 'applicationName', kind: 'contains' },
    { name: 'requestUrl', kind: 'contains' },
    { name: 'processStatus', kind: 'equal' },
    { name: 'exceptionTime', kind: 'range' },
  ],
  actions: ['page', 'get', 'export-excel'],
  rows: errorLogs,
};

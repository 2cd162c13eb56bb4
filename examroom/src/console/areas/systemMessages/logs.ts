import type { Row, TableDescriptor } from '../../types.js';

const OPERATORS: Array<[number, string]> = [[1, '系统管理员'], [2, '陈老师'], [4, '李伟'], [5, '赵敏']];
const OPERATIONS: Array<[string, string, string, string, string]> = [
  ['岗位', '创建岗位', '创建岗位【考务专员】', 'POST', '/admin-api/system/post/create'],
  ['用户', '修改用户', '修改用户【李伟】的手机号', 'PUT', '/admin-api/system/user/update'],
  ['考试任务', '发布考试任务', '发布正式考试【网络基础期末考试】', 'POST', '/admin-api/exam/task'],
  ['试题', '修改试题', '修改试题【TCP/IP 分层】的答案', 'PUT', '/admin-api/exam/question/update'],
  ['通知公告', '推送公告', '推送公告【机房维护通知】', 'POST', '/admin-api/system/notice/push'],
  ['部门', '删除部门', '删除部门【临时考务组】', 'DELETE', '/admin-api/system/dept/delete'],
];

function operateLogs(): Array<Omit<Row, 'id'>> {
  const now = Date.now();
  return Array.from({ length: 36 }, (_, i) => {
    const [userId, userName] = OPERATORS[i % OPERATORS.length]!;
    const [type, subType, action, requestMethod, requestUrl] = OPERATIONS[i % OPERATIONS.length]!;
    return {
      traceId: `trace-${(i * 2654435761 % 4294967296).toString(16)}`, userId, userName, userIp: `192.168.10.${20 + (i % 30)}`,
      userAgent: 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) Chrome/120.0', type, subType, action, extra: `{"seq":${i + 1}}`,
      requestMethod, requestUrl, bizId: 1000 + i, createTime: now - (36 - i) * 5_400_000,
    };
  });
}

export const OPERATE_LOG_TABLE: TableDescriptor = {
  prefix: '/system/operate-log',
  noun: '操作日志',
  exportName: '操作日志',
  fields: [
    { name: 'traceId', label: '链路追踪', type: 'text' },
    { name: 'userId', label: '操作人编号', type: 'number' },
    { name: 'userName', label: '操作人名字', type: 'text' },
    { name: 'userIp', label: '操作人 IP', type: 'text' },
    { name: 'userAgent', label: '操作人 UA', type: 'text' },
    { name: 'type', label: '操作模块', type: 'text' },
    { name: 'subType', label: '操作名', type: 'text' },
    { name: 'action', label: '操作内容', type: 'text' },
    { name: 'extra', label: '操作拓展参数', type: 'text' },
    { name: 'requestMethod', label: '请求方法', type: 'text' },
    { name: 'requestUrl', label: '请求 URL', type: 'text' },
    { name: 'bizId', label: '业务编号', type: 'number' },
  ],
  filters: [
    { name: 'userId', kind: 'equal' },
    { name: 'type', kind: 'contains' },
    { name: 'subType', kind: 'contains' },
    { name: 'action', kind: 'contains' },
    { name: 'createTime', kind: 'range' },
    { name: 'bizId', kind: 'equal' },
  ],
  actions: ['page', 'export'],
  rows: operateLogs,
};

const LOGINS: Array<[string, number, number]> = [
  ['admin', 100, 0], ['teacher', 100, 0], ['viewer', 100, 0], ['admin', 200, 0], ['liwei', 100, 10], ['teacher', 103, 0],
  ['zhaomin', 101, 0], ['zhoujie', 100, 20], ['admin', 100, 31], ['sunhao', 100, 0], ['teacher', 202, 0], ['unknown', 100, 10],
];

function loginLogs(): Array<Omit<Row, 'id'>> {
  const now = Date.now();
  return Array.from({ length: 36 }, (_, i) => {
    const [username, logType, result] = LOGINS[i % LOGINS.length]!;
    return {
      logType, username, userIp: `192.168.10.${30 + (i % 20)}`, userAgent: i % 2 === 0 ? 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) Chrome/120.0' : 'Kestrova/0.1.0',
      result, createTime: now - (36 - i) * 3_600_000,
    };
  });
}

export const LOGIN_LOG_TABLE: TableDescriptor = {
  prefix: '/system/login-log',
  noun: '登录日志',
  exportName: '登录日志',
  fields: [
    { name: 'logType', label: '操作类型', type: 'dict', dict: 'system_login_type' },
    { name: 'username', label: '用户名称', type: 'text' },
    { name: 'userIp', label: '登录地址', type: 'text' },
    { name: 'userAgent', label: '浏览器', type: 'text' },
    { name: 'result', label: '登陆结果', type: 'dict', dict: 'system_login_result' },
  ],
  filters: [
    { name: 'username', kind: 'contains' },
    { name: 'userIp', kind: 'contains' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'export'],
  rows: loginLogs,
};

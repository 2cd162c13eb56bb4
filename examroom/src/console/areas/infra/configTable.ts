import type { Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { idOf } from '../../table.js';
import type { TableDescriptor } from '../../types.js';
import { allowed } from '../systemMessages/params.js';

export const CONFIG_PREFIX = '/infra/config';

/** Built-in parameters (type 1) are read by the server itself and may not be deleted. */
const BUILT_IN = 1;

// [category, name, key, value, visible, type, remark]
const CONFIGS: Array<[string, string, string, string, boolean, 1 | 2, string]> = [
  ['biz', '用户管理-账号初始密码', 'system.user.init-password', '123456', false, 1, '新建账号时的初始密码'],
  ['ui', '考试客户端-界面主题', 'exam.client.theme', 'light', true, 2, '可选 light、dark'],
  ['exam', '上机考试-默认时长（分钟）', 'exam.default-duration', '90', true, 2, ''],
  ['exam', '上机考试-迟到限制（分钟）', 'exam.late-limit', '15', true, 2, '超过后不允许进入考场'],
  ['exam', '上机考试-自动交卷', 'exam.auto-submit', 'true', true, 2, ''],
  ['exam', '练习任务-每日次数上限', 'practice.daily-limit', '20', true, 2, ''],
  ['file', '上传文件-大小上限（MB）', 'infra.file.max-size', '20', true, 1, ''],
  ['url', 'Druid 监控地址', 'url.druid', '', true, 1, '为空时使用考试服务器地址'],
  ['url', 'Admin 监控地址', 'url.spring-boot-admin', '', true, 1, ''],
  ['url', 'SkyWalking 地址', 'url.skywalking', '', true, 1, ''],
  ['url', 'Swagger 文档地址', 'url.swagger', '', true, 1, ''],
  ['lab', '机房-开放时间', 'lab.open-hours', '08:00-21:30', true, 2, '周末 09:00-17:00'],
  ['lab', '机房-最大座位数', 'lab.seat-count', '60', true, 2, ''],
  ['course', '课程-默认学分', 'course.default-credit', '2', false, 2, ''],
  ['course', '课程-网络技术实训周数', 'course.network.lab-weeks', '4', true, 2, ''],
  ['course', '课程-程序设计实训周数', 'course.programming.lab-weeks', '3', true, 2, ''],
  ['notice', '通知-考试提醒提前天数', 'notice.exam-reminder-days', '3', true, 2, ''],
  ['notice', '通知-成绩发布渠道', 'notice.score-channel', 'site', true, 2, '站内信'],
  ['security', '登录-验证码开关', 'system.captcha.enable', 'true', true, 1, ''],
  ['security', '登录-失败锁定次数', 'system.login.max-failures', '5', true, 1, ''],
  ['security', '登录-会话有效期（小时）', 'system.session.hours', '12', false, 1, ''],
  ['biz', '学校名称', 'school.name', '南湖信息职业技术学院', true, 2, ''],
  ['biz', '学年学期', 'school.term', '2025-2026-1', true, 2, ''],
  ['biz', '成绩-及格线', 'score.pass-line', '60', true, 2, ''],
  ['biz', '成绩-优秀线', 'score.excellent-line', '85', true, 2, ''],
];

export const CONFIG_TABLE: TableDescriptor = {
  prefix: CONFIG_PREFIX,
  noun: '参数配置',
  exportName: '参数配置',
  fields: [
    { name: 'category', label: '参数分类', type: 'text', required: '参数分类不能为空' },
    { name: 'name', label: '参数名称', type: 'text', required: '参数名称不能为空' },
    { name: 'key', label: '参数键名', type: 'text', required: '参数键名不能为空', unique: '参数配置 key 重复' },
    { name: 'value', label: '参数键值', type: 'text', required: '参数键值不能为空' },
    { name: 'visible', label: '是否可见', type: 'boolean', required: '是否可见不能为空' },
    // Set by the server: what an administrator adds is always a custom parameter.
    { name: 'type', label: '系统内置', type: 'dict', dict: 'infra_config_type', defaultValue: 2 },
    { name: 'remark', label: '备注', type: 'text' },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'key', kind: 'contains' },
    { name: 'type', kind: 'equal' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'get', 'create', 'update', 'delete', 'export'],
  order: (a, b) => a.id - b.id,
  rows: () => CONFIGS.map(([category, name, key, value, visible, type, remark]) => ({ category, name, key, value, visible, type, remark })),
};

/** The parameter endpoints beyond the generic ones: reading by key, and built-in parameters kept. */
export function configRoutes(state: ServerState): Route[] {
  const table = () => state.console.mustTable(CONFIG_PREFIX);
  return [
    {
      method: 'GET',
      path: `${API_PREFIX}${CONFIG_PREFIX}/get-value-by-key`,
      handler: (ctx) => {
        allowed(state, ctx, 'infra:config:query');
        const key = ctx.query('key') ?? '';
        const row = table().find((r) => r.key === key);
        return ok(row ? String(row.value ?? '') : null);
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}${CONFIG_PREFIX}/create`,
      handler: (ctx) => {
        allowed(state, ctx, 'infra:config:create');
        const body = ctx.json<Record<string, unknown>>() ?? {};
        return ok(table().create({ ...body, type: 2 }));
      },
    },
    {
      method: 'PUT',
      path: `${API_PREFIX}${CONFIG_PREFIX}/update`,
      handler: (ctx) => {
        allowed(state, ctx, 'infra:config:update');
        const body = ctx.json<Record<string, unknown>>() ?? {};
        const existing = table().get(idOf(body.id, 'id'));
        table().update({ ...body, type: existing.type });
        return ok(true);
      },
    },
    {
      method: 'DELETE',
      path: `${API_PREFIX}${CONFIG_PREFIX}/delete`,
      handler: (ctx) => {
        allowed(state, ctx, 'infra:config:delete');
        const id = idOf(ctx.query('id'), 'id');
        if (Number(table().get(id).type) === BUILT_IN) refuse(CONSOLE_CODES.invalid, '不能删除类型为系统内置的参数配置');
        table().delete(id);
        return ok(true);
      },
    },
  ];
}

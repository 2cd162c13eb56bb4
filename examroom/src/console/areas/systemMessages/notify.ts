import type { Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { identify } from '../../identity.js';
import { idOf } from '../../table.js';
import type { Row, TableDescriptor } from '../../types.js';
import { allowed, bodyOf, fillTemplate, sentParams, templateParams, withFixed } from './params.js';

const TEMPLATES: Array<[string, string, string, string, 1 | 2]> = [
  ['考试安排提醒', 'exam_reminder', '教务处', '{name} 同学，{course} 的考试将于 {time} 开始，请按时进入考场。', 1],
  ['成绩发布通知', 'score_published', '教务处', '{course} 的成绩已经发布，请登录查看。', 2],
  ['作业批改完成', 'homework_checked', '陈老师', '你提交的 {task} 已批改完成，得分 {score}。', 2],
  ['机房预约成功', 'lab_booked', '机房管理员', '你预约的 {room} 已确认，时间 {time}。', 1],
];

const PREFIX = '/system/notify-template';

export const NOTIFY_TEMPLATE_TABLE: TableDescriptor = {
  prefix: PREFIX,
  noun: '站内信模板',
  fields: [
    { name: 'name', label: '模板名称', type: 'text', required: '模板名称不能为空' },
    { name: 'code', label: '模版编码', type: 'text', required: '模板编码不能为空', unique: '已经存在编码为该值的站内信模板' },
    { name: 'nickname', label: '发送人名称', type: 'text', required: '发件人姓名不能为空' },
    { name: 'content', label: '模板内容', type: 'text', required: '模板内容不能为空' },
    { name: 'params', label: '参数数组', type: 'list', defaultValue: [] },
    { name: 'type', label: '类型', type: 'dict', dict: 'system_notify_template_type', required: '消息类型不能为空' },
    { name: 'status', label: '开启状态', type: 'dict', dict: 'common_status', required: '开启状态不能为空' },
    { name: 'remark', label: '备注', type: 'text' },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'code', kind: 'contains' },
    { name: 'status', kind: 'equal' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'get', 'delete'],
  rows: () => TEMPLATES.map(([name, code, nickname, content, type]) => ({ name, code, nickname, content, params: templateParams(content), type, status: 0, remark: '' })),
};

const MESSAGE_PREFIX = '/system/notify-message';

/** Messages of the administrator (user 1) and of a teacher: the newest 16 of the administrator's are unread. */
function sampleMessages(): Array<Omit<Row, 'id'>> {
  const now = Date.now();
  const courses = ['网络基础', 'Python 程序设计', '数据库原理', '网页设计', '办公软件应用', 'C 语言程序设计'];
  const messages: Array<Omit<Row, 'id'>> = [];
  for (let i = 0; i < 30; i++) {
    const course = courses[i % courses.length]!;
    const [templateCode, nickname, content, templateType] =
      i % 2 === 0
        ? ['exam_reminder', '教务处', `${course} 的考试将于第 ${18 + (i % 3)} 周开始，请按时进入考场。`, 1]
        : ['score_published', '教务处', `${course} 的成绩已经发布，请登录查看。`, 2];
    const userId = i % 5 === 4 ? 2 : 1;
    const createTime = now - (30 - i) * 3_600_000;
    const unread = userId === 1 && i >= 10;
    messages.push({
      userType: 2, userId, templateId: i % 2 === 0 ? 1 : 2, templateCode, templateNickname: nickname, templateContent: content,
      templateParams: JSON.stringify({ course }), templateType, readStatus: !unread, readTime: unread ? null : createTime + 600_000, createTime,
    });
  }
  return messages;
}

export const NOTIFY_MESSAGE_TABLE: TableDescriptor = {
  prefix: MESSAGE_PREFIX,
  noun: '站内信',
  fields: [
    { name: 'userType', label: '用户类型', type: 'dict', dict: 'user_type' },
    { name: 'userId', label: '用户编号', type: 'number' },
    { name: 'templateId', label: '模版编号', type: 'number' },
    { name: 'templateCode', label: '模板编码', type: 'text' },
    { name: 'templateNickname', label: '发送人名称', type: 'text' },
    { name: 'templateContent', label: '模版内容', type: 'text' },
    { name: 'templateParams', label: '模版参数', type: 'text' },
    { name: 'templateType', label: '模版类型', type: 'dict', dict: 'system_notify_template_type' },
    { name: 'readStatus', label: '是否已读', type: 'boolean', defaultValue: false },
    { name: 'readTime', label: '阅读时间', type: 'datetime' },
  ],
  filters: [
    { name: 'userId', kind: 'equal' },
    { name: 'userType', kind: 'equal' },
    { name: 'templateCode', kind: 'contains' },
    { name: 'templateType', kind: 'equal' },
    { name: 'readStatus', kind: 'equal' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'get'],
  rows: sampleMessages,
};

/** The user type of a signed-in account: console accounts are administrators, students members. */
const ADMIN = 2;
const MEMBER = 1;

/**
 * Templates keep the parameter names of their content; a test send fills the template and leaves
 * one message for the receiver. The inbox endpoints touch only the signed-in user's messages.
 */
export function notifyRoutes(state: ServerState): Route[] {
  const templates = () => state.console.mustTable(PREFIX);
  const messages = () => state.console.mustTable(MESSAGE_PREFIX);
  const withParams = (body: Record<string, unknown>) => ({ ...body, params: templateParams(body.content) });
  const mine = (identity: { userId: number; account?: unknown }) => ({
    userId: String(identity.userId),
    userType: String(identity.account ? ADMIN : MEMBER),
  });
  return [
    {
      method: 'POST',
      path: `${API_PREFIX}${PREFIX}/create`,
      handler: (ctx) => {
        allowed(state, ctx, 'system:notify-template:create');
        return ok(templates().create(withParams(bodyOf(ctx))));
      },
    },
    {
      method: 'PUT',
      path: `${API_PREFIX}${PREFIX}/update`,
      handler: (ctx) => {
        allowed(state, ctx, 'system:notify-template:update');
        templates().update(withParams(bodyOf(ctx)));
        return ok(true);
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}${PREFIX}/send-notify`,
      handler: (ctx) => {
        allowed(state, ctx, 'system:notify-template:send-notify');
        const body = bodyOf(ctx);
        const template = templates().find((row) => row.code === body.templateCode);
        if (!template) refuse(CONSOLE_CODES.notFound, `站内信模板不存在（编码 ${String(body.templateCode ?? '')}）`);
        if (String(template.status) !== '0') refuse(CONSOLE_CODES.invalid, '站内信模板已关闭，不能发送');
        const userType = Number(body.userType);
        if (userType !== MEMBER && userType !== ADMIN) refuse(CONSOLE_CODES.invalid, '用户类型不正确');
        const userId = idOf(body.userId, 'userId');
        const values = sentParams(body, (template.params as string[]) ?? []);
        return ok(
          messages().create({
            userType, userId, templateId: template.id, templateCode: template.code, templateNickname: template.nickname,
            templateContent: fillTemplate(String(template.content), values), templateParams: JSON.stringify(values), templateType: template.type,
            readStatus: false, readTime: null,
          }),
        );
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}${MESSAGE_PREFIX}/my-page`,
      handler: (ctx) => ok(messages().page(withFixed(ctx, mine(identify(state, ctx))))),
    },
    {
      method: 'PUT',
      path: `${API_PREFIX}${MESSAGE_PREFIX}/update-read`,
      handler: (ctx) => {
        const owner = mine(identify(state, ctx));
        const ids = ctx.queryAll('ids').map((id) => idOf(id, 'ids'));
        if (ids.length === 0) refuse(CONSOLE_CODES.invalid, '缺少参数 ids');
        markRead(messages(), (row) => ids.includes(row.id) && isOwn(row, owner));
        return ok(true);
      },
    },
    {
      method: 'PUT',
      path: `${API_PREFIX}${MESSAGE_PREFIX}/update-all-read`,
      handler: (ctx) => {
        const owner = mine(identify(state, ctx));
        markRead(messages(), (row) => isOwn(row, owner));
        return ok(true);
      },
    },
  ];
}

function isOwn(row: Row, owner: { userId: string; userType: string }): boolean {
  return String(row.userId) === owner.userId && String(row.userType) === owner.userType;
}

function markRead(table: ReturnType<ServerState['console']['mustTable']>, which: (row: Row) => boolean): void {
  const now = Date.now();
  for (const row of table.all()) if (which(row) && row.readStatus !== true) table.patch(row.id, { readStatus: true, readTime: now });
}

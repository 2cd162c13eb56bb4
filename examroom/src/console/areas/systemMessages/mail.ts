import type { Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import type { Row, TableDescriptor } from '../../types.js';
import { allowed, bodyOf, fillTemplate, sentParams, templateParams } from './params.js';

const ACCOUNT_PREFIX = '/system/mail-account';
const TEMPLATE_PREFIX = '/system/mail-template';
const LOG_PREFIX = '/system/mail-log';

export const MAIL_ACCOUNT_TABLE: TableDescriptor = {
  prefix: ACCOUNT_PREFIX,
  noun: '邮箱账号',
  fields: [
    { name: 'mail', label: '邮箱', type: 'text', required: '请输入邮箱地址', unique: '该邮箱账号已存在' },
    { name: 'username', label: '用户名', type: 'text', required: '该项为必填项' },
    { name: 'password', label: '密码', type: 'text', required: '该项为必填项', noExport: true },
    { name: 'host', label: 'SMTP 服务器域名', type: 'text', required: '该项为必填项' },
    { name: 'port', label: 'SMTP 服务器端口', type: 'number', required: '该项为必填项' },
    { name: 'sslEnable', label: '是否开启 SSL', type: 'boolean', required: '该项为必填项' },
    { name: 'starttlsEnable', label: '是否开启 STARTTLS', type: 'boolean', required: '该项为必填项' },
  ],
  filters: [
    { name: 'mail', kind: 'contains' },
    { name: 'username', kind: 'contains' },
  ],
  actions: ['page', 'simple-list', 'get', 'create', 'update', 'delete'],
  simpleFields: ['id', 'mail'],
  order: (a, b) => a.id - b.id,
  rows: () => [
    { mail: 'jiaowu@xinghe.edu.cn', username: 'jiaowu@xinghe.edu.cn', password: 'MailPw-Jw2024!', host: 'smtp.xinghe.edu.cn', port: 465, sslEnable: true, starttlsEnable: false },
    { mail: 'kaowu@xinghe.edu.cn', username: 'kaowu', password: 'MailPw-Kw0816!', host: 'smtp.xinghe.edu.cn', port: 587, sslEnable: false, starttlsEnable: true },
    { mail: 'notice@126.com', username: 'notice', password: 'MailPw-Nt1126!', host: 'smtp.126.com', port: 465, sslEnable: true, starttlsEnable: false },
  ],
};

const TEMPLATES: Array<[string, string, string, string, number, string]> = [
  ['exam-arrangement', '考试安排', '【星河职校】{course} 考试安排', '<p>{name} 同学：</p><p>{course} 考试将于 <b>{time}</b> 在 {room} 进行。</p>', 2, '考务办公室'],
  ['score-report', '成绩单', '【星河职校】{term} 成绩单', '<p>{name} 同学，你的 {term} 成绩单已生成，请登录查看。</p>', 1, '教务处'],
  ['account-activate', '账号激活', '请激活你的考试账号', '<p>点击链接激活账号：{link}</p>', 1, '教务处'],
];

export const MAIL_TEMPLATE_TABLE: TableDescriptor = {
  prefix: TEMPLATE_PREFIX,
  noun: '邮件模版',
  fields: [
    { name: 'name', label: '模板名称', type: 'text', required: '该项为必填项' },
    { name: 'code', label: '模板编码', type: 'text', required: '该项为必填项', unique: '已经存在编码为该值的邮件模版' },
    { name: 'title', label: '模板标题', type: 'text' },
    { name: 'content', label: '模板内容', type: 'text', required: '该项为必填项' },
    { name: 'params', label: '参数数组', type: 'list', defaultValue: [] },
    { name: 'accountId', label: '邮箱账号', type: 'number', required: '该项为必填项' },
    { name: 'nickname', label: '发送人名称', type: 'text' },
    { name: 'status', label: '开启状态', type: 'dict', dict: 'common_status', required: '该项为必填项' },
    { name: 'remark', label: '备注', type: 'text' },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'code', kind: 'contains' },
    { name: 'accountId', kind: 'equal' },
    { name: 'status', kind: 'equal' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'get', 'delete'],
  rows: () =>
    TEMPLATES.map(([code, name, title, content, accountId, nickname]) => ({
      code, name, title, content, params: templateParams(`${title}${content}`), accountId, nickname, status: 0, remark: '',
    })),
};

function sampleLogs(): Array<Omit<Row, 'id'>> {
  const now = Date.now();
  const people = ['王芳', '李强', '张静', '刘洋', '陈晨'];
  return Array.from({ length: 24 }, (_, i) => {
    const name = people[i % people.length]!;
    const [code, , title, content, accountId, nickname] = TEMPLATES[i % 2]!;
    const values = { name, course: '网络基础', time: '6 月 18 日 9:00', room: '3 号机房', term: '2025 学年第一学期' };
    const failed = i % 6 === 5;
    const sendTime = now - (24 - i) * 7_200_000;
    return {
      sendTime, toMail: `student${i + 1}@xinghe.edu.cn`, userId: 100 + i, userType: 1, templateTitle: fillTemplate(title, values),
      templateContent: fillTemplate(content, values), templateParams: JSON.stringify(values), sendStatus: failed ? '20' : '10',
      accountId, fromMail: MAIL_ACCOUNT_TABLE.rows()[accountId - 1]!.mail, templateId: 1 + (i % 2), templateCode: code, templateNickname: nickname,
      sendMessageId: failed ? '' : `<${sendTime}.${i}@xinghe.edu.cn>`, sendException: failed ? '550 Mailbox not found' : '', createTime: sendTime,
    };
  });
}

export const MAIL_LOG_TABLE: TableDescriptor = {
  prefix: LOG_PREFIX,
  noun: '邮件日志',
  fields: [
    { name: 'sendTime', label: '发送时间', type: 'datetime' },
    { name: 'toMail', label: '接收邮箱', type: 'text' },
    { name: 'userId', label: '用户编号', type: 'number' },
    { name: 'userType', label: '用户类型', type: 'dict', dict: 'user_type' },
    { name: 'templateTitle', label: '邮件标题', type: 'text' },
    { name: 'templateContent', label: '邮件内容', type: 'text' },
    { name: 'templateParams', label: '邮箱参数', type: 'text' },
    { name: 'sendStatus', label: '发送状态', type: 'dict', dict: 'system_mail_send_status' },
    { name: 'accountId', label: '邮箱账号', type: 'number' },
    { name: 'fromMail', label: '发送邮箱地址', type: 'text' },
    { name: 'templateId', label: '模板编号', type: 'number' },
    { name: 'templateCode', label: '模板编码', type: 'text' },
    { name: 'templateNickname', label: '模版发送人名称', type: 'text' },
    { name: 'sendMessageId', label: '发送返回的消息编号', type: 'text' },
    { name: 'sendException', label: '发送异常', type: 'text' },
  ],
  filters: [
    { name: 'sendTime', kind: 'range' },
    { name: 'userId', kind: 'equal' },
    { name: 'userType', kind: 'equal' },
    { name: 'sendStatus', kind: 'equal' },
    { name: 'accountId', kind: 'equal' },
    { name: 'templateId', kind: 'equal' },
  ],
  actions: ['page', 'get'],
  rows: sampleLogs,
};

const MAIL_ADDRESS = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

/** Templates keep the parameters of their title and content; a test send leaves a log row. */
export function mailRoutes(state: ServerState): Route[] {
  const accounts = () => state.console.mustTable(ACCOUNT_PREFIX);
  const templates = () => state.console.mustTable(TEMPLATE_PREFIX);
  const logs = () => state.console.mustTable(LOG_PREFIX);
  const withParams = (body: Record<string, unknown>) => {
    if (body.accountId !== undefined && body.accountId !== null && body.accountId !== '' && !accounts().find((row) => String(row.id) === String(body.accountId))) {
      refuse(CONSOLE_CODES.invalid, '邮箱账号不存在');
    }
    return { ...body, params: templateParams(`${String(body.title ?? '')}${String(body.content ?? '')}`) };
  };
  return [
    {
      method: 'POST',
      path: `${API_PREFIX}${TEMPLATE_PREFIX}/create`,
      handler: (ctx) => {
        allowed(state, ctx, 'system:mail-template:create');
        return ok(templates().create(withParams(bodyOf(ctx))));
      },
    },
    {
      method: 'PUT',
      path: `${API_PREFIX}${TEMPLATE_PREFIX}/update`,
      handler: (ctx) => {
        allowed(state, ctx, 'system:mail-template:update');
        templates().update(withParams(bodyOf(ctx)));
        return ok(true);
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}${TEMPLATE_PREFIX}/send-mail`,
      handler: (ctx) => {
        allowed(state, ctx, 'system:mail-template:send-mail');
        const body = bodyOf(ctx);
        const mail = String(body.mail ?? '').trim();
        if (mail === '') refuse(CONSOLE_CODES.invalid, '邮箱不能为空');
        if (!MAIL_ADDRESS.test(mail)) refuse(CONSOLE_CODES.invalid, '邮箱格式不正确');
        const template = templates().find((row) => row.code === body.templateCode);
        if (!template) refuse(CONSOLE_CODES.notFound, `邮件模版不存在（编码 ${String(body.templateCode ?? '')}）`);
        if (String(template.status) !== '0') refuse(CONSOLE_CODES.invalid, '邮件模版已关闭，不能发送');
        const values = sentParams(body, (template.params as string[]) ?? []);
        const account = accounts().find((row) => row.id === template.accountId);
        const now = Date.now();
        return ok(
          logs().create({
            sendTime: now, toMail: mail, userId: null, userType: null, templateTitle: fillTemplate(String(template.title ?? ''), values),
            templateContent: fillTemplate(String(template.content), values), templateParams: JSON.stringify(values), sendStatus: '10',
            accountId: template.accountId, fromMail: account?.mail ?? '', templateId: template.id, templateCode: template.code,
            templateNickname: template.nickname, sendMessageId: `<${now}@xinghe.edu.cn>`, sendException: '',
          }),
        );
      },
    },
  ];
}

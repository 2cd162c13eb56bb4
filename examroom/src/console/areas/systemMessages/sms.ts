import type { Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { SMS_SCENES, type SentSms } from '../../sms.js';
import type { ConsoleTable } from '../../table.js';
import type { Row, TableDescriptor } from '../../types.js';
import { allowed, bodyOf, fillTemplate, sentParams, templateParams } from './params.js';

const CHANNEL_PREFIX = '/system/sms-channel';
const TEMPLATE_PREFIX = '/system/sms-template';
const LOG_PREFIX = '/system/sms-log';

export const SMS_CHANNEL_TABLE: TableDescriptor = {
  prefix: CHANNEL_PREFIX,
  noun: '短信渠道',
  fields: [
    { name: 'signature', label: '短信签名', type: 'text', required: '短信签名不能为空' },
    { name: 'code', label: '渠道编码', type: 'dict', dict: 'system_sms_channel_code', required: '渠道编码不能为空' },
    { name: 'status', label: '启用状态', type: 'dict', dict: 'common_status', required: '启用状态不能为空' },
    { name: 'remark', label: '备注', type: 'text' },
    { name: 'apiKey', label: '短信 API 的账号', type: 'text', required: '短信 API 的账号不能为空' },
    { name: 'apiSecret', label: '短信 API 的密钥', type: 'text', noExport: true },
    { name: 'callbackUrl', label: '短信发送回调 URL', type: 'text' },
  ],
  filters: [
    { name: 'signature', kind: 'contains' },
    { name: 'status', kind: 'equal' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'simple-list', 'get', 'create', 'update', 'delete'],
  simpleFields: ['id', 'signature', 'code'],
  order: (a, b) => a.id - b.id,
  rows: () => [
    { signature: '星河职校', code: 'ALIYUN', status: 0, remark: '招生与考试通知', apiKey: 'LTAI5tXinghe2024', apiSecret: 'aliyunSecret-9fK2mQ7vR', callbackUrl: '' },
    { signature: '星河教务', code: 'TENCENT', status: 0, remark: '', apiKey: 'AKIDxinghe0816', apiSecret: 'tencentSecret-3bN8wL1pZ', callbackUrl: 'http://127.0.0.1:48080/sms/callback' },
    { signature: '星河调试', code: 'DEBUG_DING_TALK', status: 1, remark: '开发调试', apiKey: 'ding-debug-robot', apiSecret: 'dingSecret-7hJ4tY6cX', callbackUrl: '' },
  ],
};

/** [type, code, name, content, channel id, API template id]: the sign-in codes come first. */
const TEMPLATES: Array<[1 | 2 | 3, string, string, string, number, string]> = [
  [1, 'user-sms-login', '短信登录验证码', '您的验证码为{code}，10 分钟内有效，请勿泄露。', 1, 'SMS_2024001'],
  [1, 'user-reset-password', '找回密码验证码', '您正在找回密码，验证码{code}，10 分钟内有效。', 1, 'SMS_2024002'],
  [2, 'exam-notice', '考试安排通知', '{name}同学，{course}考试将于{time}开始，请提前 15 分钟到达{room}。', 2, 'SMS_2024003'],
  [2, 'score-notice', '成绩发布通知', '{name}同学，你的{course}成绩已发布，请登录查看。', 2, 'SMS_2024004'],
  [3, 'enrol-ad', '招生宣传', '星河职业学校 2026 年春季招生开始啦，{major}等专业火热报名中。', 1, 'SMS_2024005'],
];

const SCENE_TEMPLATES: Record<number, string> = { [SMS_SCENES.login]: 'user-sms-login', [SMS_SCENES.resetPassword]: 'user-reset-password' };

export const SMS_TEMPLATE_TABLE: TableDescriptor = {
  prefix: TEMPLATE_PREFIX,
  noun: '短信模板',
  exportName: '短信模板',
  fields: [
    { name: 'type', label: '短信类型', type: 'dict', dict: 'system_sms_template_type', required: '短信类型不能为空' },
    { name: 'status', label: '开启状态', type: 'dict', dict: 'common_status', required: '开启状态不能为空' },
    { name: 'code', label: '模板编码', type: 'text', required: '模板编码不能为空', unique: '已经存在编码为该值的短信模板' },
    { name: 'name', label: '模板名称', type: 'text', required: '模板名称不能为空' },
    { name: 'content', label: '模板内容', type: 'text', required: '模板内容不能为空' },
    { name: 'params', label: '参数数组', type: 'list', defaultValue: [] },
    { name: 'remark', label: '备注', type: 'text' },
    { name: 'apiTemplateId', label: '短信 API 的模板编号', type: 'text', required: '短信 API 的模板编号不能为空' },
    { name: 'channelId', label: '短信渠道编号', type: 'number', required: '短信渠道编号不能为空' },
    { name: 'channelCode', label: '短信渠道编码', type: 'text' },
  ],
  filters: [
    { name: 'type', kind: 'equal' },
    { name: 'status', kind: 'equal' },
    { name: 'code', kind: 'contains' },
    { name: 'content', kind: 'contains' },
    { name: 'apiTemplateId', kind: 'contains' },
    { name: 'channelId', kind: 'equal' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'get', 'delete', 'export-excel'],
  rows: () =>
    TEMPLATES.map(([type, code, name, content, channelId, apiTemplateId]) => ({
      type, status: 0, code, name, content, params: templateParams(content), remark: '', apiTemplateId, channelId,
      channelCode: SMS_CHANNEL_TABLE.rows()[channelId - 1]!.code,
    })),
};

const MOBILES = ['13912345678', '13698765432', '15011112222', '18833334444', '17755556666'];

/** Sent notices of the last days, some still waiting for the receipt or failed. */
function sampleLogs(): Array<Omit<Row, 'id'>> {
  const now = Date.now();
  return Array.from({ length: 32 }, (_, i) => {
    const [type, code, , content, channelId, apiTemplateId] = TEMPLATES[2 + (i % 2)]!;
    const sendTime = now - (32 - i) * 7_200_000;
    const values = { name: ['王芳', '李强', '张静', '刘洋'][i % 4]!, course: ['网络基础', '数据库原理'][i % 2]!, time: '6 月 18 日 9:00', room: '3 号机房' };
    const failed = i % 7 === 6;
    return {
      channelId, channelCode: SMS_CHANNEL_TABLE.rows()[channelId - 1]!.code, templateId: 3 + (i % 2), templateCode: code, templateType: type, apiTemplateId,
      mobile: MOBILES[i % MOBILES.length]!, userId: i % 3 === 0 ? null : 100 + i, userType: i % 3 === 0 ? null : 1,
      templateContent: fillTemplate(content, values), templateParams: JSON.stringify(values),
      sendStatus: failed ? 20 : 10, sendTime, apiSendCode: failed ? 'isv.MOBILE_NUMBER_ILLEGAL' : 'OK', apiSendMsg: failed ? '手机号码格式错误' : '发送成功',
      apiSerialNo: failed ? '' : `SN${sendTime}`, apiRequestId: `REQ${sendTime}`,
      receiveStatus: failed ? 0 : i % 5 === 0 ? 0 : 10, receiveTime: failed || i % 5 === 0 ? null : sendTime + 5_000,
      apiReceiveCode: failed || i % 5 === 0 ? '' : 'DELIVERED', apiReceiveMsg: failed || i % 5 === 0 ? '' : '用户接收成功', createTime: sendTime,
    };
  });
}

export const SMS_LOG_TABLE: TableDescriptor = {
  prefix: LOG_PREFIX,
  noun: '短信日志',
  exportName: '短信日志',
  fields: [
    { name: 'channelId', label: '短信渠道编号', type: 'number' },
    { name: 'channelCode', label: '短信渠道编码', type: 'text' },
    { name: 'templateId', label: '模板编号', type: 'number' },
    { name: 'templateCode', label: '模板编码', type: 'text' },
    { name: 'templateType', label: '短信类型', type: 'dict', dict: 'system_sms_template_type' },
    { name: 'apiTemplateId', label: 'API 的模板编号', type: 'text' },
    { name: 'mobile', label: '手机号', type: 'text' },
    { name: 'userId', label: '用户编号', type: 'number' },
    { name: 'userType', label: '用户类型', type: 'dict', dict: 'user_type' },
    { name: 'templateContent', label: '短信内容', type: 'text' },
    { name: 'templateParams', label: '短信参数', type: 'text' },
    { name: 'sendStatus', label: '发送状态', type: 'dict', dict: 'system_sms_send_status' },
    { name: 'sendTime', label: '发送时间', type: 'datetime' },
    { name: 'apiSendCode', label: 'API 发送编码', type: 'text' },
    { name: 'apiSendMsg', label: 'API 发送消息', type: 'text' },
    { name: 'apiSerialNo', label: 'API 短信编号', type: 'text' },
    { name: 'apiRequestId', label: 'API 请求编号', type: 'text' },
    { name: 'receiveStatus', label: '接收状态', type: 'dict', dict: 'system_sms_receive_status' },
    { name: 'receiveTime', label: '接收时间', type: 'datetime' },
    { name: 'apiReceiveCode', label: 'API 接收编码', type: 'text' },
    { name: 'apiReceiveMsg', label: 'API 接收消息', type: 'text' },
  ],
  filters: [
    { name: 'mobile', kind: 'contains' },
    { name: 'channelId', kind: 'equal' },
    { name: 'templateId', kind: 'equal' },
    { name: 'sendStatus', kind: 'equal' },
    { name: 'sendTime', kind: 'range' },
    { name: 'receiveStatus', kind: 'equal' },
    { name: 'receiveTime', kind: 'range' },
  ],
  actions: ['page', 'export-excel'],
  rows: sampleLogs,
};

/** One log row of a message sent with `template` to `mobile`. */
function logRow(channels: ConsoleTable, template: Row, mobile: string, values: Record<string, unknown>, now: number): Record<string, unknown> {
  const channel = channels.find((row) => row.id === template.channelId);
  return {
    channelId: template.channelId, channelCode: channel?.code ?? template.channelCode, templateId: template.id, templateCode: template.code,
    templateType: template.type, apiTemplateId: template.apiTemplateId, mobile, userId: null, userType: null,
    templateContent: fillTemplate(String(template.content), values), templateParams: JSON.stringify(values),
    sendStatus: 10, sendTime: now, apiSendCode: 'OK', apiSendMsg: '发送成功', apiSerialNo: `SN${now}`, apiRequestId: `REQ${now}`,
    receiveStatus: 0, receiveTime: null, apiReceiveCode: '', apiReceiveMsg: '',
  };
}

/**
 * Templates keep the parameters of their content and the code of their channel; a test send and
 * every sign-in code of the room's SMS gateway leave a log row.
 */
export function smsRoutes(state: ServerState): Route[] {
  const channels = () => state.console.mustTable(CHANNEL_PREFIX);
  const templates = () => state.console.mustTable(TEMPLATE_PREFIX);
  const logs = () => state.console.mustTable(LOG_PREFIX);
  const complete = (body: Record<string, unknown>) => {
    const channel = channels().find((row) => String(row.id) === String(body.channelId));
    if (body.channelId !== undefined && body.channelId !== null && body.channelId !== '' && !channel) refuse(CONSOLE_CODES.invalid, '短信渠道不存在');
    return { ...body, params: templateParams(body.content), channelCode: channel?.code ?? null };
  };
  state.console.sms.onSend((sms: SentSms) => {
    const template = templates().find((row) => row.code === SCENE_TEMPLATES[sms.scene]);
    if (template) logs().create(logRow(channels(), template, sms.mobile, { code: sms.code }, Date.now()));
  });
  return [
    {
      method: 'POST',
      path: `${API_PREFIX}${TEMPLATE_PREFIX}/create`,
      handler: (ctx) => {
        allowed(state, ctx, 'system:sms-template:create');
        return ok(templates().create(complete(bodyOf(ctx))));
      },
    },
    {
      method: 'PUT',
      path: `${API_PREFIX}${TEMPLATE_PREFIX}/update`,
      handler: (ctx) => {
        allowed(state, ctx, 'system:sms-template:update');
        templates().update(complete(bodyOf(ctx)));
        return ok(true);
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}${TEMPLATE_PREFIX}/send-sms`,
      handler: (ctx) => {
        allowed(state, ctx, 'system:sms-template:send-sms');
        const body = bodyOf(ctx);
        const mobile = String(body.mobile ?? '').trim();
        if (mobile === '') refuse(CONSOLE_CODES.invalid, '手机号不能为空');
        if (!/^1[3-9]\d{9}$/.test(mobile)) refuse(CONSOLE_CODES.invalid, '手机号格式不正确');
        const template = templates().find((row) => row.code === body.templateCode);
        if (!template) refuse(CONSOLE_CODES.notFound, `短信模板不存在（编码 ${String(body.templateCode ?? '')}）`);
        if (String(template.status) !== '0') refuse(CONSOLE_CODES.invalid, '短信模板已关闭，不能发送');
        const values = sentParams(body, (template.params as string[]) ?? []);
        return ok(logs().create(logRow(channels(), template, mobile, values, Date.now())));
      },
    },
  ];
}

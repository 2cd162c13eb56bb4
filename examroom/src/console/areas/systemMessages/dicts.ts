import type { DictRow } from '../../../data/types.js';

function rows(dictType: string, options: Array<[string, string, string?]>): DictRow[] {
  return options.map(([value, label, colorType]) => ({ dictType, value, label, colorType: colorType ?? '', cssClass: '' }));
}

/** Dictionaries of the notice, message, log, SMS and mail pages. */
export const SYSTEM_MESSAGES_DICTS: DictRow[] = [
  ...rows('system_notify_template_type', [['1', '通知公告', 'primary'], ['2', '系统消息', 'success']]),
  ...rows('system_login_type', [['100', '账号登录', 'primary'], ['101', '社交登录', 'info'], ['103', '短信登录', 'default'], ['200', '主动登出', 'warning'], ['202', '强制登出', 'danger']]),
  ...rows('system_login_result', [['0', '成功', 'success'], ['10', '账号或密码不正确', 'danger'], ['20', '用户被禁用', 'warning'], ['30', '验证码不存在', 'info'], ['31', '验证码不正确', 'info'], ['100', '未知异常', 'danger']]),
  ...rows('system_sms_channel_code', [['DEBUG_DING_TALK', '调试(钉钉)', 'info'], ['ALIYUN', '阿里云', 'primary'], ['TENCENT', '腾讯云', 'success'], ['HUAWEI', '华为云', 'warning']]),
  ...rows('system_sms_template_type', [['1', '验证码', 'warning'], ['2', '通知', 'primary'], ['3', '营销', 'danger']]),
  ...rows('system_sms_send_status', [['0', '初始化', 'info'], ['10', '发送成功', 'success'], ['20', '发送失败', 'danger'], ['30', '不发送', 'info']]),
  ...rows('system_sms_receive_status', [['0', '等待结果', 'info'], ['10', '接收成功', 'success'], ['20', '接收失败', 'danger']]),
  ...rows('system_mail_send_status', [['0', '初始化', 'info'], ['10', '发送成功', 'success'], ['20', '发送失败', 'danger'], ['30', '不发送', 'info']]),
];

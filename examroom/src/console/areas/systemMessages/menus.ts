import { type ConsoleMenu, group, page } from '../../menus/build.js';

const SYSTEM = 1;

/** Pages under "系统管理": notices and messages, OAuth2, social sign-in, logs, areas, SMS and mail. */
export const SYSTEM_MESSAGES_PAGES: ConsoleMenu[] = [
  page(1301, SYSTEM, '通知公告', 'notice', 'system/notice/index', 'SystemNotice', 'ep:bell', 'system:notice:query'),
  group(1310, '站内信', 'notify', 'ep:message', [
    page(1311, 1310, '模板管理', 'template', 'system/notify/template/index', 'NotifySmsTemplate', 'ep:document', 'system:notify-template:query'),
    page(1312, 1310, '消息记录', 'message', 'system/notify/message/index', 'SystemNotifyMessage', 'ep:chat-line-square', 'system:notify-message:query'),
  ], SYSTEM),
  group(1320, 'OAuth 2.0', 'oauth2', 'ep:key', [
    page(1321, 1320, '应用管理', 'client', 'system/oauth2/client/index', 'SystemOAuth2Client', 'ep:set-up', 'system:oauth2-client:query'),
    page(1322, 1320, '令牌管理', 'token', 'system/oauth2/token/index', 'SystemTokenClient', 'ep:ticket', 'system:oauth2-token:query'),
  ], SYSTEM),
  group(1330, '三方登录', 'social', 'ep:connection', [
    page(1331, 1330, '三方应用', 'client', 'system/social/client/index', 'SocialClient', 'ep:grid', 'system:social-client:query'),
    page(1332, 1330, '三方用户', 'user', 'system/social/user/index', 'SocialUser', 'ep:avatar', 'system:social-user:query'),
  ], SYSTEM),
  group(1340, '审计日志', 'audit-log', 'ep:document-checked', [
    page(1341, 1340, '操作日志', 'operate-log', 'system/operatelog/index', 'SystemOperateLog', 'ep:operation', 'system:operate-log:query'),
    page(1342, 1340, '登录日志', 'login-log', 'system/loginlog/index', 'SystemLoginLog', 'ep:finished', 'system:login-log:query'),
  ], SYSTEM),
  page(1350, SYSTEM, '地区管理', 'area', 'system/area/index', 'SystemArea', 'ep:location', 'system:area:query'),
  group(1360, '短信管理', 'sms', 'ep:iphone', [
    page(1361, 1360, '短信渠道', 'channel', 'system/sms/channel/index', 'SystemSmsChannel', 'ep:share', 'system:sms-channel:query'),
    page(1362, 1360, '短信模板', 'template', 'system/sms/template/index', 'SystemSmsTemplate', 'ep:document', 'system:sms-template:query'),
    page(1363, 1360, '短信日志', 'log', 'system/sms/log/index', 'SystemSmsLog', 'ep:tickets', 'system:sms-log:query'),
  ], SYSTEM),
  group(1370, '邮箱管理', 'mail', 'ep:message-box', [
    page(1371, 1370, '邮箱账号', 'account', 'system/mail/account/index', 'SystemMailAccount', 'ep:user', 'system:mail-account:query'),
    page(1372, 1370, '邮件模版', 'template', 'system/mail/template/index', 'SystemMailTemplate', 'ep:document', 'system:mail-template:query'),
    page(1373, 1370, '邮件记录', 'log', 'system/mail/log/index', 'SystemMailLog', 'ep:tickets', 'system:mail-log:query'),
  ], SYSTEM),
];

import type { ConsoleArea } from '../area.js';
import { areaRoutes } from './areas.js';
import { SYSTEM_MESSAGES_DICTS } from './dicts.js';
import { LOGIN_LOG_TABLE, OPERATE_LOG_TABLE } from './logs.js';
import { MAIL_ACCOUNT_TABLE, MAIL_LOG_TABLE, MAIL_TEMPLATE_TABLE, mailRoutes } from './mail.js';
import { SYSTEM_MESSAGES_PAGES } from './menus.js';
import { NOTICE_TABLE, noticeRoutes } from './notices.js';
import { NOTIFY_MESSAGE_TABLE, NOTIFY_TEMPLATE_TABLE, notifyRoutes } from './notify.js';
import { OAUTH2_CLIENT_TABLE, oauth2TokenRoutes } from './oauth2.js';
import { SMS_CHANNEL_TABLE, SMS_LOG_TABLE, SMS_TEMPLATE_TABLE, smsRoutes } from './sms.js';
import { SOCIAL_CLIENT_TABLE, SOCIAL_USER_TABLE } from './social.js';

/** System administration, part three: notices and messages, OAuth2, social sign-in, logs, areas, SMS and mail. */
export const SYSTEM_MESSAGES_AREA: ConsoleArea = {
  name: 'systemMessages',
  systemPages: SYSTEM_MESSAGES_PAGES,
  tables: [
    NOTICE_TABLE, NOTIFY_TEMPLATE_TABLE, NOTIFY_MESSAGE_TABLE, OAUTH2_CLIENT_TABLE, SOCIAL_CLIENT_TABLE, SOCIAL_USER_TABLE,
    OPERATE_LOG_TABLE, LOGIN_LOG_TABLE, SMS_CHANNEL_TABLE, SMS_TEMPLATE_TABLE, SMS_LOG_TABLE, MAIL_ACCOUNT_TABLE, MAIL_TEMPLATE_TABLE, MAIL_LOG_TABLE,
  ].map((table) => () => table),
  routes: (state) => [
    ...noticeRoutes(state), ...notifyRoutes(state), ...oauth2TokenRoutes(state), ...areaRoutes(state), ...smsRoutes(state), ...mailRoutes(state),
  ],
  dicts: SYSTEM_MESSAGES_DICTS,
};

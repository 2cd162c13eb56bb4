import { group, page } from '../../menus/build.js';
import type { ConsoleMenu } from '../../menus/build.js';

const GROUP = 26000;

/**
 * 公众号管理: ids 26000–26999, route names as the pages open each other by them.
 */
export const MP_MENUS: ConsoleMenu[] = [
  group(GROUP, '公众号管理', '/mp', 'ep:chat-dot-round', [
    page(26001, GROUP, '账号管理', 'account', 'mp/account/index', 'MpAccount', 'ep:user', 'mp:account:query'),
    page(26002, GROUP, '数据统计', 'statistics', 'mp/statistics/index', 'MpStatistics', 'ep:trend-charts', 'mp:statistics:query'),
    page(26003, GROUP, '标签管理', 'tag', 'mp/tag/index', 'MpTag', 'ep:price-tag', 'mp:tag:query'),
    page(26004, GROUP, '粉丝管理', 'user', 'mp/user/index', 'MpUser', 'ep:avatar', 'mp:user:query'),
    page(26005, GROUP, '消息管理', 'message', 'mp/message/index', 'MpMessage', 'ep:chat-line-square', 'mp:message:query'),
    page(26006, GROUP, '自动回复', 'auto-reply', 'mp/autoReply/index', 'MpAutoReply', 'ep:chat-line-round', 'mp:auto-reply:query'),
    page(26007, GROUP, '自定义菜单', 'menu', 'mp/menu/index', 'MpMenu', 'ep:menu', 'mp:menu:query'),
    page(26008, GROUP, '素材管理', 'material', 'mp/material/index', 'MpMaterial', 'ep:folder-opened', 'mp:material:query'),
    page(26009, GROUP, '图文草稿箱', 'draft', 'mp/draft/index', 'MpDraft', 'ep:edit-pen', 'mp:draft:query'),
    page(26010, GROUP, '图文发表记录', 'free-publish', 'mp/freePublish/index', 'MpFreePublish', 'ep:promotion', 'mp:free-publish:query'),
  ]),
];

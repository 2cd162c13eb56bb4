import type { TableMaker } from '../area.js';
import type { Row, TableDescriptor } from '../../types.js';
import { ACCOUNTS, FOLLOWERS, MESSAGES, REPLY_RULES, TAGS } from './samples.js';

/** The official accounts the school runs; secrets are stored as typed and never listed by the page. */
export const ACCOUNT_TABLE: TableDescriptor = {
  prefix: '/mp/account',
  noun: '公众号账号',
  fields: [
    { name: 'name', label: '名称', type: 'text', required: '名称不能为空' },
    { name: 'account', label: '微信号', type: 'text', required: '公众号账号不能为空', unique: '已经存在该微信号的公众号' },
    { name: 'appId', label: 'appId', type: 'text', required: '公众号 appId 不能为空', unique: '已经存在该 appId 的公众号' },
    { name: 'appSecret', label: 'appSecret', type: 'text', required: '公众号密钥不能为空', noExport: true },
    { name: 'token', label: 'token', type: 'text', required: '公众号 token 不能为空', noExport: true },
    { name: 'aesKey', label: '消息加解密密钥', type: 'text', noExport: true },
    { name: 'remark', label: '备注', type: 'text' },
    { name: 'qrCodeUrl', label: '二维码', type: 'text' },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'account', kind: 'contains' },
    { name: 'appId', kind: 'contains' },
  ],
  actions: ['page', 'list-all-simple', 'get', 'create', 'update', 'delete'],
  simpleFields: ['id', 'name'],
  order: (a, b) => a.id - b.id,
  rows: () => ACCOUNTS.map((a) => ({ ...a })),
};

/** Follower tags: `tagId` is WeChat's id and repeats across accounts. */
export const TAG_TABLE: TableDescriptor = {
  prefix: '/mp/tag',
  noun: '公众号标签',
  fields: [
    { name: 'accountId', label: '公众号', type: 'number', required: '公众号不能为空' },
    { name: 'tagId', label: '标签编号', type: 'number' },
    { name: 'name', label: '标签名称', type: 'text', required: '请输入标签名称' },
    { name: 'count', label: '粉丝数', type: 'number', defaultValue: 0 },
  ],
  filters: [{ name: 'accountId', kind: 'equal' }],
  actions: ['page', 'list-all-simple', 'get', 'update', 'delete'],
  simpleFields: ['id', 'accountId', 'tagId', 'name'],
  rows: () => TAGS.map((t) => ({ ...t })),
};

export const FOLLOWER_TABLE: TableDescriptor = {
  prefix: '/mp/user',
  noun: '公众号粉丝',
  fields: [
    { name: 'accountId', label: '公众号', type: 'number' },
    { name: 'openid', label: '用户标识', type: 'text' },
    { name: 'nickname', label: '昵称', type: 'text' },
    { name: 'avatar', label: '头像', type: 'text' },
    { name: 'remark', label: '备注', type: 'text' },
    { name: 'tagIds', label: '标签', type: 'list' },
    { name: 'subscribeStatus', label: '订阅状态', type: 'number', defaultValue: 0 },
    { name: 'subscribeTime', label: '订阅时间', type: 'datetime' },
  ],
  filters: [
    { name: 'accountId', kind: 'equal' },
    { name: 'openid', kind: 'contains' },
    { name: 'nickname', kind: 'contains' },
  ],
  actions: ['page', 'get', 'update'],
  rows: () => FOLLOWERS.map((f) => ({ ...f, tagIds: [...f.tagIds] })),
};

/** Messages between followers and an account; the chat reads them newest first. */
export const MESSAGE_TABLE: TableDescriptor = {
  prefix: '/mp/message',
  noun: '公众号消息',
  fields: [],
  filters: [
    { name: 'accountId', kind: 'equal' },
    { name: 'userId', kind: 'equal' },
    { name: 'type', kind: 'equal' },
    { name: 'openid', kind: 'contains' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page'],
  order: (a: Row, b: Row) => Number(b.createTime) - Number(a.createTime) || b.id - a.id,
  rows: () => MESSAGES.map((m) => ({ ...m })),
};

export const AUTO_REPLY_TABLE: TableDescriptor = {
  prefix: '/mp/auto-reply',
  noun: '自动回复',
  fields: [
    { name: 'accountId', label: '公众号', type: 'number', required: '公众号不能为空' },
    { name: 'type', label: '回复类型', type: 'number', required: '回复类型不能为空' },
    { name: 'requestKeyword', label: '关键词', type: 'text' },
    { name: 'requestMatch', label: '匹配类型', type: 'dict', dict: 'mp_auto_reply_request_match' },
    { name: 'requestMessageType', label: '消息类型', type: 'text' },
    { name: 'responseMessageType', label: '回复消息类型', type: 'text', required: '回复的消息类型不能为空' },
    { name: 'responseContent', label: '回复内容', type: 'text' },
    { name: 'responseMediaId', label: '媒体编号', type: 'text' },
    { name: 'responseMediaUrl', label: '媒体地址', type: 'text' },
    { name: 'responseTitle', label: '标题', type: 'text' },
    { name: 'responseDescription', label: '描述', type: 'text' },
    { name: 'responseThumbMediaId', label: '缩略图编号', type: 'text' },
    { name: 'responseThumbMediaUrl', label: '缩略图地址', type: 'text' },
    { name: 'responseArticles', label: '图文', type: 'list' },
    { name: 'responseMusicUrl', label: '音乐链接', type: 'text' },
    { name: 'responseHqMusicUrl', label: '高质量音乐链接', type: 'text' },
  ],
  filters: [
    { name: 'accountId', kind: 'equal' },
    { name: 'type', kind: 'equal' },
  ],
  actions: ['page', 'get', 'create', 'update', 'delete'],
  rows: () => REPLY_RULES.map((r) => ({ ...r })),
};

export const MP_TABLES: TableMaker[] = [ACCOUNT_TABLE, TAG_TABLE, FOLLOWER_TABLE, MESSAGE_TABLE, AUTO_REPLY_TABLE].map((t) => () => t);

import type { TableMaker } from '../area.js';
import type { FieldSpec, TableDescriptor } from '../../types.js';
import { FAVORITE_TABLE } from './favorites.js';
import {
  ADDRESSES, EXPERIENCE_RECORDS, GROUPS, LEVELS, MEMBERS, POINT_RECORDS, SIGN_IN_RECORDS, SIGN_IN_REWARDS, TAGS, daysAgo,
} from './samples.js';

const text = (name: string, label: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'text', ...more });
/** Points, experience, levels and days are whole numbers on the server. */
const int = (name: string, label: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'number', wholeNumber: true, ...more });
const status = (label: string): FieldSpec => ({ name: 'status', label, type: 'dict', dict: 'common_status', required: '状态不能为空' });
const time = (name: string, label: string): FieldSpec => ({ name, label, type: 'datetime' });
const list = (name: string, label: string): FieldSpec => ({ name, label, type: 'list', noExport: true });

export const LEVEL_TABLE: TableDescriptor = {
  prefix: '/member/level',
  noun: '会员等级',
  fields: [
    text('name', '等级名称', { required: '等级名称不能为空', unique: '已经存在该名称的会员等级' }),
    int('level', '等级', { required: '等级不能为空', unique: '已经存在该等级的会员等级' }),
    int('experience', '升级经验', { required: '升级经验不能为空' }),
    int('discountPercent', '享受折扣(%)', { required: '享受折扣不能为空' }),
    text('icon', '等级图标'), text('backgroundUrl', '等级背景图'), status('状态'),
  ],
  filters: [{ name: 'name', kind: 'contains' }, { name: 'status', kind: 'equal' }],
  actions: ['list', 'get', 'create', 'update', 'delete', 'list-all-simple'],
  simpleFields: ['id', 'name', 'icon', 'level'],
  order: (a, b) => Number(a.level) - Number(b.level),
  rows: () => LEVELS.map(([name, level, experience, discountPercent], i) => ({
    name, level, experience, discountPercent, icon: '', backgroundUrl: '', status: 0, createTime: daysAgo(300 - i),
  })),
};

export const GROUP_TABLE: TableDescriptor = {
  prefix: '/member/group',
  noun: '用户分组',
  fields: [text('name', '名称', { required: '名称不能为空', unique: '已经存在该名称的用户分组' }), text('remark', '备注'), status('状态')],
  filters: [{ name: 'name', kind: 'contains' }, { name: 'status', kind: 'equal' }, { name: 'createTime', kind: 'range' }],
  actions: ['page', 'get', 'create', 'update', 'delete', 'list-all-simple'],
  simpleFields: ['id', 'name'],
  rows: () => GROUPS.map(([name, remark], i) => ({ name, remark, status: i === 7 ? 1 : 0, createTime: daysAgo(200 - i * 3) })),
};

export const TAG_TABLE: TableDescriptor = {
  prefix: '/member/tag',
  noun: '会员标签',
  fields: [text('name', '标签名称', { required: '标签名称不能为空', unique: '已经存在该名称的会员标签' })],
  filters: [{ name: 'name', kind: 'contains' }, { name: 'createTime', kind: 'range' }],
  actions: ['page', 'get', 'create', 'update', 'delete', 'list-all-simple'],
  simpleFields: ['id', 'name'],
  rows: () => TAGS.map((name, i) => ({ name, createTime: daysAgo(150 - i * 2) })),
};

export const POINT_RECORD_TABLE: TableDescriptor = {
  prefix: '/member/point/record',
  noun: '积分记录',
  fields: [
    int('userId', '用户编号'), text('nickname', '用户'), text('bizId', '业务编码'), { name: 'bizType', label: '业务类型', type: 'dict', dict: 'member_point_biz_type' },
    text('title', '标题'), text('description', '描述'), int('point', '获得积分'), int('totalPoint', '总积分'),
  ],
  filters: [
    { name: 'userId', kind: 'equal' }, { name: 'nickname', kind: 'contains' }, { name: 'bizType', kind: 'equal' },
    { name: 'title', kind: 'contains' }, { name: 'createDate', kind: 'range', field: 'createTime' },
  ],
  actions: ['page'],
  rows: () => POINT_RECORDS,
};

export const SIGN_IN_CONFIG_TABLE: TableDescriptor = {
  prefix: '/member/sign-in/config',
  permission: 'point:sign-in-config',
  noun: '签到规则',
  fields: [
    int('day', '签到天数', { required: '签到天数不能空', unique: '已经存在该天数的签到规则' }),
    int('point', '奖励积分', { required: '奖励积分不能空' }), int('experience', '奖励经验', { required: '奖励经验不能空' }), status('开启状态'),
  ],
  filters: [],
  actions: ['list', 'get', 'create', 'update', 'delete'],
  order: (a, b) => Number(a.day) - Number(b.day),
  rows: () => SIGN_IN_REWARDS.map(([day, point, experience]) => ({ day, point, experience, status: 0, createTime: daysAgo(120) })),
};

export const SIGN_IN_RECORD_TABLE: TableDescriptor = {
  prefix: '/member/sign-in/record',
  permission: 'point:sign-in-record',
  noun: '签到记录',
  fields: [int('userId', '用户编号'), text('nickname', '签到用户'), int('day', '签到天数'), int('point', '获得积分')],
  filters: [
    { name: 'userId', kind: 'equal' }, { name: 'nickname', kind: 'contains' }, { name: 'day', kind: 'equal' }, { name: 'createTime', kind: 'range' },
  ],
  actions: ['page'],
  rows: () => SIGN_IN_RECORDS,
};

export const MEMBER_TABLE: TableDescriptor = {
  prefix: '/member/user',
  noun: '会员',
  fields: [
    text('mobile', '手机号', { required: '手机号不能为空', unique: '已经存在该手机号的会员' }), status('状态'), text('nickname', '用户昵称'),
    text('avatar', '头像'), text('name', '真实名字'), { name: 'sex', label: '用户性别', type: 'dict', dict: 'system_user_sex' },
    time('birthday', '出生日期'), int('areaId', '所在地'), text('areaName', '所在地名称'), text('mark', '会员备注'),
    list('tagIds', '用户标签'), list('tagNames', '用户标签名'), int('groupId', '用户分组'), text('groupName', '分组'),
    int('levelId', '用户等级'), text('levelName', '等级'), int('experience', '成长值'), int('point', '积分'), int('totalPoint', '总积分'),
    text('registerIp', '注册 IP'), time('loginDate', '登录时间'),
  ],
  filters: [
    { name: 'nickname', kind: 'contains' }, { name: 'mobile', kind: 'contains' }, { name: 'levelId', kind: 'equal' },
    { name: 'groupId', kind: 'equal' }, { name: 'loginDate', kind: 'range' }, { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'get'],
  rows: () => MEMBERS.map((m) => ({
    ...m,
    tagNames: m.tagIds.map((id) => TAGS[id - 1]!),
    groupName: GROUPS[m.groupId - 1]![0],
    levelName: m.levelId ? LEVELS[m.levelId - 1]![0] : '',
  })),
};

export const ADDRESS_TABLE: TableDescriptor = {
  prefix: '/member/address',
  noun: '收件地址',
  fields: [
    int('userId', '用户编号'), text('name', '收件人名称'), text('mobile', '手机号'), int('areaId', '地区编码'),
    text('detailAddress', '收件详细地址'), { name: 'defaultStatus', label: '是否默认', type: 'boolean' },
  ],
  filters: [{ name: 'userId', kind: 'equal' }],
  actions: ['list'],
  rows: () => ADDRESSES,
};

export const EXPERIENCE_RECORD_TABLE: TableDescriptor = {
  prefix: '/member/experience-record',
  noun: '成长值记录',
  fields: [
    int('userId', '用户编号'), text('bizId', '业务编号'), { name: 'bizType', label: '业务类型', type: 'dict', dict: 'member_experience_biz_type' },
    text('title', '标题'), text('description', '描述'), int('experience', '经验'), int('totalExperience', '总经验'),
  ],
  filters: [
    { name: 'userId', kind: 'equal' }, { name: 'bizType', kind: 'equal' }, { name: 'title', kind: 'contains' }, { name: 'createTime', kind: 'range' },
  ],
  actions: ['page'],
  rows: () => EXPERIENCE_RECORDS,
};

export const MEMBER_TABLES: TableMaker[] = [
  LEVEL_TABLE, GROUP_TABLE, TAG_TABLE, POINT_RECORD_TABLE, SIGN_IN_CONFIG_TABLE, SIGN_IN_RECORD_TABLE, MEMBER_TABLE, ADDRESS_TABLE,
  EXPERIENCE_RECORD_TABLE, FAVORITE_TABLE,
].map((descriptor) => () => descriptor);

import type { FieldSpec, FilterSpec, TableDescriptor } from '../../types.js';
import type { TableMaker } from '../area.js';
import {
  bargainHelpRows, bargainRecordRows, bargainRows, combinationRecordRows, combinationRows, discountRows, pointRows, seckillRows, timeSlotRows,
} from './samples.js';

const text = (name: string, label: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'text', ...more });
const int = (name: string, label: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'number', wholeNumber: true, ...more });
/** Money travels in fen: the server's integer fields refuse fractions. */
const fen = int;
const time = (name: string, label: string, required?: string): FieldSpec => ({ name, label, type: 'datetime', ...(required ? { required } : {}) });
const list = (name: string, label: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'list', ...more });
const status = (label: string): FieldSpec => ({ name: 'status', label, type: 'dict', dict: 'common_status', defaultValue: 0 });

export const SECKILL_PREFIX = '/promotion/seckill-activity';
export const COMBINATION_PREFIX = '/promotion/combination-activity';
export const BARGAIN_PREFIX = '/promotion/bargain-activity';
export const POINT_PREFIX = '/promotion/point-activity';
export const DISCOUNT_PREFIX = '/promotion/discount-activity';
export const SLOT_PREFIX = '/promotion/seckill-config';

/** The product's figures a list row shows, set by the server from the catalogue on every save. */
const productFigures: FieldSpec[] = [text('spuName', '商品名称'), text('picUrl', '商品图片'), fen('marketPrice', '原价')];
const period: FieldSpec[] = [time('startTime', '开始时间', '开始时间不能为空'), time('endTime', '结束时间', '结束时间不能为空')];
const byNameAndStatus: FilterSpec[] = [{ name: 'name', kind: 'contains' }, { name: 'status', kind: 'equal' }];
/** Activities are read by the generic page and get; saving, closing and deleting are the area's own (routes.ts). */
const ACTIVITY_ACTIONS: TableDescriptor['actions'] = ['page', 'get'];

export const SECKILL_TABLE: TableDescriptor = {
  prefix: SECKILL_PREFIX,
  noun: '秒杀活动',
  fields: [
    text('name', '秒杀活动名称', { required: '秒杀活动名称不能为空' }), ...period,
    list('configIds', '秒杀时段', { required: '秒杀时段不能为空' }),
    int('totalLimitCount', '总限购数量', { required: '总限购数量不能为空' }), int('singleLimitCount', '单次限够数量', { required: '单次限够数量不能为空' }),
    int('sort', '排序', { required: '排序不能为空' }), int('spuId', '秒杀活动商品', { required: '秒杀活动商品不能为空' }), text('remark', '备注'),
    status('活动状态'), list('products', '秒杀商品'), ...productFigures, int('stock', '库存'), int('totalStock', '总库存'),
  ],
  filters: byNameAndStatus,
  actions: ACTIVITY_ACTIONS,
  rows: seckillRows,
};

export const COMBINATION_TABLE: TableDescriptor = {
  prefix: COMBINATION_PREFIX,
  noun: '拼团活动',
  fields: [
    text('name', '拼团名称', { required: '拼团名称不能为空' }), ...period,
    int('userSize', '参与人数', { required: '参与人数不能为空' }), int('limitDuration', '限制时长', { required: '限制时长不能为空' }),
    int('totalLimitCount', '总限购数量', { required: '总限购数量不能为空' }), int('singleLimitCount', '单次限购数量', { required: '单次限购数量不能为空' }),
    { name: 'virtualGroup', label: '虚拟成团', type: 'boolean', required: '虚拟成团不能为空' },
    int('spuId', '拼团商品', { required: '拼团商品不能为空' }), text('remark', '备注'), status('活动状态'), list('products', '拼团商品'), ...productFigures,
    int('groupCount', '开团组数', { defaultValue: 0 }), int('groupSuccessCount', '成团组数', { defaultValue: 0 }), int('recordCount', '购买次数', { defaultValue: 0 }),
  ],
  filters: byNameAndStatus,
  actions: ACTIVITY_ACTIONS,
  rows: combinationRows,
};

export const BARGAIN_TABLE: TableDescriptor = {
  prefix: BARGAIN_PREFIX,
  noun: '砍价活动',
  fields: [
    text('name', '砍价活动名称', { required: '砍价活动名称不能为空' }), ...period,
    int('helpMaxCount', '砍价人数', { required: '砍价人数不能为空' }), int('bargainCount', '最大帮砍次数', { required: '最大帮砍次数不能为空' }),
    int('totalLimitCount', '总限购数量', { defaultValue: 0 }), int('singleLimitCount', '单次限购数量', { defaultValue: 0 }),
    fen('randomMinPrice', '砍价的最小金额', { defaultValue: 0 }), fen('randomMaxPrice', '砍价的最大金额', { defaultValue: 0 }),
    int('spuId', '砍价商品', { required: '砍价商品不能为空' }), int('skuId', '砍价商品规格', { required: '砍价商品规格不能为空' }),
    fen('bargainFirstPrice', '砍价起始价格', { required: '砍价起始价格不能为空' }), fen('bargainMinPrice', '砍价底价', { required: '砍价底价不能为空' }),
    int('stock', '活动库存', { required: '活动库存不能为空' }), int('totalStock', '总库存'), text('remark', '备注'), status('活动状态'), ...productFigures,
    int('recordUserCount', '总砍价人数', { defaultValue: 0 }), int('recordSuccessUserCount', '成功砍价人数', { defaultValue: 0 }),
    int('helpUserCount', '助力人数', { defaultValue: 0 }),
  ],
  filters: byNameAndStatus,
  actions: ACTIVITY_ACTIONS,
  rows: bargainRows,
};

export const POINT_TABLE: TableDescriptor = {
  prefix: POINT_PREFIX,
  noun: '积分商城活动',
  fields: [
    int('spuId', '积分商城活动商品', { required: '积分商城活动商品不能为空' }), int('sort', '排序', { required: '排序不能为空' }), text('remark', '备注'),
    status('活动状态'), list('products', '兑换商品'), ...productFigures, int('stock', '库存'), int('totalStock', '总库存'),
  ],
  // The list has no name column; the name filter reads the product's.
  filters: [{ name: 'name', kind: 'contains', field: 'spuName' }, { name: 'status', kind: 'equal' }],
  actions: ACTIVITY_ACTIONS,
  rows: pointRows,
};

export const DISCOUNT_TABLE: TableDescriptor = {
  prefix: DISCOUNT_PREFIX,
  noun: '限时折扣活动',
  fields: [
    text('name', '活动名称', { required: '活动名称不能为空' }), ...period, int('spuId', '活动商品'), text('remark', '备注'), status('活动状态'),
    list('products', '活动商品'),
  ],
  filters: byNameAndStatus,
  actions: ACTIVITY_ACTIONS,
  rows: discountRows,
};

export const SLOT_TABLE: TableDescriptor = {
  prefix: SLOT_PREFIX,
  noun: '秒杀时段',
  fields: [
    text('name', '秒杀时段名称', { required: '秒杀时段名称不能为空' }), text('startTime', '开始时间点', { required: '开始时间点不能为空' }),
    text('endTime', '结束时间点', { required: '结束时间点不能为空' }), list('sliderPicUrls', '秒杀轮播图', { noExport: true }),
    { name: 'status', label: '活动状态', type: 'dict', dict: 'common_status', required: '活动状态不能为空', defaultValue: 0 },
  ],
  filters: byNameAndStatus,
  // Saving checks the times of day (routes.ts); the rest is the generic table's.
  actions: ['page', 'list', 'get', 'delete', 'update-status'],
  order: (a, b) => String(a.startTime).localeCompare(String(b.startTime)) || a.id - b.id,
  rows: timeSlotRows,
};

export const COMBINATION_RECORD_TABLE: TableDescriptor = {
  prefix: '/promotion/combination-record',
  noun: '拼团记录',
  fields: [
    int('userId', '用户编号'), text('avatar', '头像'), text('nickname', '昵称'), int('headId', '团长编号'), int('activityId', '拼团活动'), int('spuId', '商品'),
    text('spuName', '拼团商品'), text('picUrl', '商品图片'), int('userSize', '几人团'), int('userCount', '参与人数'),
    { name: 'virtualGroup', label: '虚拟成团', type: 'boolean' }, time('startTime', '开团时间'), time('endTime', '结束时间'),
    { name: 'status', label: '拼团状态', type: 'dict', dict: 'promotion_combination_record_status' },
  ],
  // The group (headId) is the page's own test (routes.ts): the leader belongs to its group.
  filters: [{ name: 'status', kind: 'equal' }, { name: 'createTime', kind: 'range' }],
  actions: [],
  order: (a, b) => a.id - b.id,
  rows: combinationRecordRows,
};

export const BARGAIN_RECORD_TABLE: TableDescriptor = {
  prefix: '/promotion/bargain-record',
  noun: '砍价记录',
  fields: [
    int('userId', '用户编号'), text('avatar', '头像'), text('nickname', '昵称'), int('activityId', '砍价活动'), { name: 'activity', label: '砍价活动', type: 'object' },
    fen('bargainFirstPrice', '起始价'), fen('bargainPrice', '当前价'), int('helpCount', '剩余砍价次数'),
    { name: 'status', label: '砍价状态', type: 'dict', dict: 'promotion_bargain_record_status' }, time('endTime', '结束时间'), int('orderId', '订单编号'),
  ],
  filters: [{ name: 'status', kind: 'equal' }, { name: 'createTime', kind: 'range' }],
  actions: ['page'],
  rows: bargainRecordRows,
};

export const BARGAIN_HELP_TABLE: TableDescriptor = {
  prefix: '/promotion/bargain-help',
  noun: '砍价助力',
  fields: [int('recordId', '砍价记录'), int('userId', '用户编号'), text('avatar', '用户头像'), text('nickname', '用户昵称'), fen('reducePrice', '砍价金额')],
  filters: [{ name: 'recordId', kind: 'equal' }],
  actions: ['page'],
  order: (a, b) => a.id - b.id,
  rows: bargainHelpRows,
};

export const MALL_ACTIVITY_TABLES: TableMaker[] = [
  SECKILL_TABLE, COMBINATION_TABLE, BARGAIN_TABLE, POINT_TABLE, DISCOUNT_TABLE, SLOT_TABLE, COMBINATION_RECORD_TABLE, BARGAIN_RECORD_TABLE,
  BARGAIN_HELP_TABLE,
].map((descriptor) => () => descriptor);

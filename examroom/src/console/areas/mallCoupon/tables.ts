import type { TableMaker } from '../area.js';
import type { FieldSpec, TableDescriptor } from '../../types.js';
import { COUPONS, COUPON_TEMPLATES, REWARD_ACTIVITIES } from './samples.js';

export const COUPON_TEMPLATE = '/promotion/coupon-template';
export const COUPON = '/promotion/coupon';
export const REWARD_ACTIVITY = '/promotion/reward-activity';

const text = (name: string, label: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'text', ...more });
/** Counts, per cents and amounts in fen are whole numbers on the server. */
const int = (name: string, label: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'number', wholeNumber: true, ...more });
const dict = (name: string, label: string, dictName: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'dict', dict: dictName, ...more });
const time = (name: string, label: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'datetime', ...more });
const list = (name: string, label: string): FieldSpec => ({ name, label, type: 'list', noExport: true, defaultValue: [] });

export const COUPON_TEMPLATE_TABLE: TableDescriptor = {
  prefix: COUPON_TEMPLATE,
  noun: '优惠劵模板',
  fields: [
    text('name', '优惠券名称', { required: '优惠券名称不能为空' }),
    text('description', '优惠券描述'),
    dict('status', '状态', 'common_status', { defaultValue: 0 }),
    dict('productScope', '商品范围', 'promotion_product_scope', { required: '商品范围不能为空' }),
    list('productScopeValues', '商品范围编号'),
    dict('discountType', '优惠类型', 'promotion_discount_type', { required: '优惠类型不能为空' }),
    int('discountPrice', '优惠金额'),
    int('discountPercent', '折扣百分比'),
    int('discountLimitPrice', '折扣上限'),
    int('usePrice', '使用金额门槛', { required: '满多少元可以使用不能为空' }),
    dict('takeType', '领取方式', 'promotion_coupon_take_type', { required: '领取方式不能为空' }),
    int('totalCount', '发放数量', { required: '发放数量不能为空' }),
    int('takeLimitCount', '每人限领个数', { required: '每人限领个数不能为空' }),
    int('takeCount', '已领取数量', { defaultValue: 0 }),
    dict('validityType', '有效期类型', 'promotion_coupon_template_validity_type', { required: '有效期类型不能为空' }),
    time('validStartTime', '固定日期-生效开始时间'),
    time('validEndTime', '固定日期-生效结束时间'),
    int('fixedStartTerm', '领取日期-开始天数'),
    int('fixedEndTerm', '领取日期-结束天数'),
  ],
  filters: [
    { name: 'name', kind: 'contains' }, { name: 'status', kind: 'equal' }, { name: 'discountType', kind: 'equal' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'get', 'create', 'update', 'delete', 'update-status'],
  rows: () => COUPON_TEMPLATES.map((t, i) => ({ ...t, createTime: Date.UTC(2026, 8, 1 + i * 3, 2) })),
};

export const COUPON_TABLE: TableDescriptor = {
  prefix: COUPON,
  noun: '优惠劵',
  fields: [
    int('templateId', '模板编号'), int('userId', '用户编号'), text('nickname', '会员昵称'), text('name', '优惠券名称'),
    dict('productScope', '商品范围', 'promotion_product_scope'), dict('discountType', '优惠类型', 'promotion_discount_type'),
    int('discountPrice', '优惠金额'), int('discountPercent', '折扣百分比'), dict('takeType', '领取方式', 'promotion_coupon_take_type'),
    dict('status', '状态', 'promotion_coupon_status'), time('useTime', '使用时间'),
  ],
  filters: [
    { name: 'nickname', kind: 'contains' }, { name: 'status', kind: 'equal' }, { name: 'userId', kind: 'equal' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'get'],
  rows: () => COUPONS,
};

export const REWARD_ACTIVITY_TABLE: TableDescriptor = {
  prefix: REWARD_ACTIVITY,
  noun: '满减送活动',
  fields: [
    text('name', '活动名称', { required: '活动名称不能为空' }),
    time('startTime', '开始时间', { required: '活动时间不能为空' }),
    time('endTime', '结束时间', { required: '活动时间不能为空' }),
    dict('conditionType', '条件类型', 'promotion_condition_type', { required: '条件类型不能为空' }),
    dict('productScope', '商品范围', 'promotion_product_scope', { required: '商品范围不能为空' }),
    list('productScopeValues', '商品范围编号'),
    text('remark', '备注'),
    dict('status', '活动状态', 'common_status', { defaultValue: 0 }),
    list('rules', '优惠规则'),
  ],
  filters: [{ name: 'name', kind: 'contains' }, { name: 'status', kind: 'equal' }, { name: 'createTime', kind: 'range' }],
  actions: ['page', 'get', 'create', 'update', 'delete'],
  rows: () => REWARD_ACTIVITIES.map((a, i) => ({ ...a, createTime: Date.UTC(2026, 9, 1 + i * 5, 3) })),
};

export const MALL_COUPON_TABLES: TableMaker[] = [COUPON_TEMPLATE_TABLE, COUPON_TABLE, REWARD_ACTIVITY_TABLE].map((descriptor) => () => descriptor);

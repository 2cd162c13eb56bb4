import type { TableMaker } from '../area.js';
import { picture } from '../mallProduct/samples.js';
import type { FieldSpec, TableDescriptor } from '../../types.js';
import {
  BROKERAGE_RECORDS, BROKERAGE_USERS, BROKERAGE_WITHDRAWS, EXPRESS_COMPANIES, FREIGHT_TEMPLATES, PICK_UP_STORES, daysAgo,
} from './samples.js';

export const EXPRESS = '/trade/delivery/express';
export const EXPRESS_TEMPLATE = '/trade/delivery/express-template';
export const PICK_UP_STORE = '/trade/delivery/pick-up-store';
export const BROKERAGE_USER = '/trade/brokerage-user';
export const BROKERAGE_RECORD = '/trade/brokerage-record';
export const BROKERAGE_WITHDRAW = '/trade/brokerage-withdraw';

const text = (name: string, label: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'text', ...more });
/** Counts, sorts and amounts in fen are whole numbers on the server. */
const int = (name: string, label: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'number', wholeNumber: true, ...more });
const dict = (name: string, label: string, dictName: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'dict', dict: dictName, ...more });
const time = (name: string, label: string): FieldSpec => ({ name, label, type: 'datetime' });
const list = (name: string, label: string): FieldSpec => ({ name, label, type: 'list', noExport: true, defaultValue: [] });

const LOGO_COLOURS = ['#409eff', '#67c23a', '#e6a23c', '#f56c6c', '#909399'];

export const EXPRESS_TABLE: TableDescriptor = {
  prefix: EXPRESS,
  noun: '快递公司',
  exportName: '快递公司',
  fields: [
    text('code', '快递公司编码', { required: '快递编码不能为空', unique: '已经存在该编码的快递公司' }),
    text('name', '快递公司名称', { required: '分类名称不能为空' }),
    text('logo', '快递公司 logo', { required: '分类图片不能为空', noExport: true }),
    int('sort', '排序', { required: '分类排序不能为空' }),
    dict('status', '开启状态', 'common_status', { required: '开启状态不能为空' }),
  ],
  filters: [{ name: 'code', kind: 'contains' }, { name: 'name', kind: 'contains' }],
  actions: ['page', 'get', 'create', 'update', 'delete', 'export-excel', 'list-all-simple'],
  simpleFields: ['id', 'code', 'name'],
  order: (a, b) => Number(a.sort) - Number(b.sort) || a.id - b.id,
  rows: () => EXPRESS_COMPANIES.map(([code, name, sort], i) => ({
    code, name, logo: picture(code, LOGO_COLOURS[i % LOGO_COLOURS.length]!), sort, status: i === 10 ? 1 : 0, createTime: daysAgo(300 - i),
  })),
};

export const EXPRESS_TEMPLATE_TABLE: TableDescriptor = {
  prefix: EXPRESS_TEMPLATE,
  noun: '运费模板',
  fields: [
    text('name', '模板名称', { required: '模板名称不能为空', unique: '已经存在该名称的运费模板' }),
    dict('chargeMode', '计费方式', 'trade_delivery_express_charge_mode', { required: '配送计费方式不能为空' }),
    int('sort', '排序', { required: '分类排序不能为空' }),
    list('charges', '区域运费'),
    list('frees', '包邮区域'),
  ],
  filters: [{ name: 'name', kind: 'contains' }, { name: 'chargeMode', kind: 'equal' }, { name: 'createTime', kind: 'range' }],
  actions: ['page', 'get', 'create', 'update', 'delete', 'list-all-simple'],
  simpleFields: ['id', 'name'],
  rows: () => FREIGHT_TEMPLATES.map((t, i) => ({ ...t, createTime: daysAgo(200 - i * 10) })),
};

export const PICK_UP_STORE_TABLE: TableDescriptor = {
  prefix: PICK_UP_STORE,
  noun: '自提门店',
  fields: [
    text('name', '门店名称', { required: '门店名称不能为空' }),
    text('logo', '门店 logo', { required: '门店 logo 不能为空' }),
    text('phone', '门店手机', { required: '门店手机不能为空' }),
    text('introduction', '门店简介'),
    int('areaId', '门店所在地区', { required: '门店所在区域不能为空' }),
    text('detailAddress', '门店详细地址', { required: '门店详细地址不能为空' }),
    text('openingTime', '营业开始时间', { required: '营业开始时间不能为空' }),
    text('closingTime', '营业结束时间', { required: '营业结束时间不能为空' }),
    { name: 'latitude', label: '纬度', type: 'number', required: '纬度不能为空' },
    { name: 'longitude', label: '经度', type: 'number', required: '经度不能为空' },
    dict('status', '门店状态', 'common_status', { required: '开启状态不能为空', defaultValue: 0 }),
    list('verifyUserIds', '核销员工'),
  ],
  filters: [
    { name: 'phone', kind: 'contains' }, { name: 'name', kind: 'contains' }, { name: 'status', kind: 'equal' }, { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'get', 'create', 'update', 'delete', 'simple-list'],
  simpleFields: ['id', 'name', 'phone', 'logo', 'detailAddress', 'verifyUserIds'],
  rows: () => PICK_UP_STORES.map(([name, phone, introduction, areaId, detailAddress, openingTime, closingTime, latitude, longitude, staff], i) => ({
    name, logo: picture(`门店${i + 1}`, LOGO_COLOURS[(i + 2) % LOGO_COLOURS.length]!), phone, introduction, areaId, detailAddress, openingTime, closingTime, latitude, longitude,
    status: 0, verifyUserIds: staff, createTime: daysAgo(240 - i * 20),
  })),
};

export const BROKERAGE_USER_TABLE: TableDescriptor = {
  prefix: BROKERAGE_USER,
  noun: '分销用户',
  fields: [
    text('avatar', '头像'), text('nickname', '昵称'), { name: 'brokerageEnabled', label: '推广资格', type: 'boolean' },
    time('brokerageTime', '成为推广员时间'), int('bindUserId', '上级推广员编号'), time('bindUserTime', '推广员绑定时间'),
    int('brokerageUserCount', '推广人数'), int('brokerageOrderCount', '推广订单数量'), int('brokerageOrderPrice', '推广订单金额'),
    int('withdrawPrice', '已提现金额'), int('withdrawCount', '已提现次数'), int('price', '未提现金额'), int('frozenPrice', '冻结中佣金'),
  ],
  filters: [
    { name: 'bindUserId', kind: 'equal' }, { name: 'brokerageEnabled', kind: 'equal' }, { name: 'createTime', kind: 'range' },
    { name: 'bindUserTime', kind: 'range' },
  ],
  actions: ['page', 'get'],
  rows: () => BROKERAGE_USERS,
};

export const BROKERAGE_RECORD_TABLE: TableDescriptor = {
  prefix: BROKERAGE_RECORD,
  noun: '佣金记录',
  fields: [
    int('userId', '用户编号'), text('userAvatar', '头像'), text('userNickname', '昵称'),
    dict('bizType', '业务类型', 'brokerage_record_biz_type'), text('bizId', '业务编号'), text('title', '标题'), int('price', '金额'),
    text('description', '说明'), dict('status', '状态', 'brokerage_record_status'), time('unfreezeTime', '解冻时间'),
    int('sourceUserId', '来源用户编号'), text('sourceUserAvatar', '来源用户头像'), text('sourceUserNickname', '来源用户昵称'),
    int('sourceUserLevel', '来源用户等级'),
  ],
  filters: [
    { name: 'userId', kind: 'equal' }, { name: 'bizType', kind: 'equal' }, { name: 'status', kind: 'equal' },
    { name: 'createTime', kind: 'range' }, { name: 'sourceUserLevel', kind: 'equal' },
  ],
  actions: ['page', 'get'],
  rows: () => BROKERAGE_RECORDS,
};

export const BROKERAGE_WITHDRAW_TABLE: TableDescriptor = {
  prefix: BROKERAGE_WITHDRAW,
  noun: '佣金提现',
  fields: [
    int('userId', '用户编号'), text('userNickname', '昵称'), int('price', '提现金额'), int('feePrice', '手续费'),
    dict('type', '提现类型', 'brokerage_withdraw_type'), text('name', '真实姓名'), text('accountNo', '账号'),
    dict('bankName', '提现银行', 'brokerage_bank_name'), text('bankAddress', '开户地址'), text('accountQrCodeUrl', '收款码'),
    dict('status', '状态', 'brokerage_withdraw_status'), time('auditTime', '审核时间'), text('auditReason', '审核原因'),
    text('remark', '备注'),
  ],
  filters: [
    { name: 'userId', kind: 'equal' }, { name: 'type', kind: 'equal' }, { name: 'name', kind: 'contains' },
    { name: 'accountNo', kind: 'contains' }, { name: 'bankName', kind: 'equal' }, { name: 'status', kind: 'equal' },
    { name: 'auditReason', kind: 'contains' }, { name: 'auditTime', kind: 'range' }, { name: 'remark', kind: 'contains' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'get'],
  rows: () => BROKERAGE_WITHDRAWS,
};

export const MALL_DELIVERY_TABLES: TableMaker[] = [
  EXPRESS_TABLE, EXPRESS_TEMPLATE_TABLE, PICK_UP_STORE_TABLE, BROKERAGE_USER_TABLE, BROKERAGE_RECORD_TABLE, BROKERAGE_WITHDRAW_TABLE,
].map((descriptor) => () => descriptor);

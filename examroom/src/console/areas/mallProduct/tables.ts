import type { FieldSpec, TableDescriptor } from '../../types.js';
import type { TableMaker } from '../area.js';
import { brandRows, categoryRows, commentRows, propertyRows, propertyValueRows, spuRows } from './catalogue.js';

const text = (name: string, label: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'text', ...more });
const int = (name: string, label: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'number', wholeNumber: true, ...more });
const status = (label: string, required: string): FieldSpec => ({ name: 'status', label, type: 'dict', dict: 'common_status', required, defaultValue: 0 });
const bySort = (a: Record<string, unknown>, b: Record<string, unknown>) => Number(a.sort) - Number(b.sort) || Number(a.id) - Number(b.id);

export const BRAND_TABLE: TableDescriptor = {
  prefix: '/product/brand',
  noun: '品牌',
  fields: [
    text('name', '品牌名称', { required: '品牌名称不能为空', unique: '品牌名称已存在' }),
    text('picUrl', '品牌图片', { required: '品牌图片不能为空', noExport: true }),
    int('sort', '品牌排序', { required: '品牌排序不能为空' }),
    status('品牌状态', '品牌状态不能为空'),
    text('description', '品牌描述'),
  ],
  filters: [{ name: 'name', kind: 'contains' }, { name: 'status', kind: 'equal' }, { name: 'createTime', kind: 'range' }],
  actions: ['page', 'get', 'create', 'update', 'delete', 'list-all-simple'],
  simpleFields: ['id', 'name'],
  order: bySort,
  rows: brandRows,
};

export const CATEGORY_TABLE: TableDescriptor = {
  prefix: '/product/category',
  noun: '商品分类',
  fields: [
    int('parentId', '上级分类', { required: '请选择上级分类', defaultValue: 0 }),
    text('name', '分类名称', { required: '分类名称不能为空' }),
    text('picUrl', '移动端分类图', { required: '分类图片不能为空', noExport: true }),
    int('sort', '分类排序', { required: '分类排序不能为空' }),
    status('开启状态', '开启状态不能为空'),
  ],
  filters: [{ name: 'name', kind: 'contains' }, { name: 'parentId', kind: 'equal' }, { name: 'status', kind: 'equal' }],
  actions: ['list', 'get', 'create', 'update', 'delete'],
  order: bySort,
  tree: { parentField: 'parentId', noParent: '父分类不存在', hasChildren: '存在子分类，无法删除', ownDescendant: '不能设置自己为父分类' },
  rows: categoryRows,
};

export const PROPERTY_TABLE: TableDescriptor = {
  prefix: '/product/property',
  noun: '属性项',
  fields: [text('name', '名称', { required: '名称不能为空', unique: '属性项的名称已存在' }), text('remark', '备注')],
  filters: [{ name: 'name', kind: 'contains' }, { name: 'createTime', kind: 'range' }],
  actions: ['page', 'get', 'create', 'update', 'delete', 'simple-list'],
  simpleFields: ['id', 'name'],
  rows: propertyRows,
};

export const PROPERTY_VALUE_TABLE: TableDescriptor = {
  prefix: '/product/property/value',
  permission: 'product:property',
  noun: '属性值',
  fields: [int('propertyId', '属性项', { required: '属性不能为空' }), text('name', '名称', { required: '名称不能为空' }), text('remark', '备注')],
  filters: [{ name: 'propertyId', kind: 'equal' }, { name: 'name', kind: 'contains' }],
  actions: ['page', 'get', 'create', 'update', 'delete'],
  rows: propertyValueRows,
};

export const COMMENT_TABLE: TableDescriptor = {
  prefix: '/product/comment',
  noun: '商品评论',
  fields: [
    int('userId', '用户编号'), text('userNickname', '用户名称'), text('userAvatar', '用户头像', { noExport: true }),
    int('spuId', '商品编号'), text('spuName', '商品名称'), int('skuId', '规格编号'),
    int('descriptionScores', '描述星级'), int('benefitScores', '服务星级'), text('content', '评论内容'),
    { name: 'picUrls', label: '评论图片', type: 'list', noExport: true },
    { name: 'replyStatus', label: '回复状态', type: 'boolean' }, text('replyContent', '回复内容'),
    { name: 'visible', label: '是否展示', type: 'boolean' }, int('orderId', '订单编号'),
  ],
  filters: [
    { name: 'replyStatus', kind: 'equal' }, { name: 'spuName', kind: 'contains' }, { name: 'userNickname', kind: 'contains' },
    { name: 'orderId', kind: 'equal' }, { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'get'],
  rows: commentRows,
};

/**
 * Products with their SKUs (a list inside each record). Only reading one record, deleting and the
 * status go through the generic endpoints; the page, counts, detail, saving and export are the
 * area's own (routes.ts), since they work on the SKUs.
 */
export const SPU_TABLE: TableDescriptor = {
  prefix: '/product/spu',
  noun: '商品',
  exportName: '商品列表',
  fields: [
    text('name', '商品名称'), int('categoryId', '商品分类'), int('brandId', '商品品牌'), text('keyword', '关键字'), text('introduction', '商品简介'),
    text('picUrl', '商品封面图', { noExport: true }),
    int('price', '价格(分)'), int('marketPrice', '市场价(分)'), int('costPrice', '成本价(分)'),
    int('salesCount', '销量'), int('stock', '库存'), int('sort', '排序'), int('browseCount', '浏览量'), int('virtualSalesCount', '虚拟销量'),
    { name: 'status', label: '商品状态', type: 'dict', dict: 'product_spu_status', required: '商品状态不能为空' },
  ],
  // The category (with the categories below it) and the tab are the page's own tests (routes.ts).
  filters: [{ name: 'name', kind: 'contains' }, { name: 'createTime', kind: 'range' }],
  actions: ['get', 'update-status'],
  rows: spuRows,
};

export const MALL_PRODUCT_TABLES: TableMaker[] = [BRAND_TABLE, CATEGORY_TABLE, PROPERTY_TABLE, PROPERTY_VALUE_TABLE, COMMENT_TABLE, SPU_TABLE].map(
  (descriptor) => () => descriptor,
);

// Decoration templates and pages: each keeps its storefront document as JSON text in `property`.

import type { FieldSpec, TableDescriptor } from '../../types.js';
import { PAGE_ROWS, TEMPLATE_ROWS } from './samples.js';

export const DIY_TEMPLATE = '/promotion/diy-template';
export const DIY_PAGE = '/promotion/diy-page';

const text = (name: string, label: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'text', ...more });
const pictures: FieldSpec = { name: 'previewPicUrls', label: '预览图', type: 'list', noExport: true };
const property: FieldSpec = { name: 'property', label: '页面属性', type: 'text', noExport: true };
const filters: TableDescriptor['filters'] = [{ name: 'name', kind: 'contains' }, { name: 'createTime', kind: 'range' }];

export const DIY_TEMPLATE_TABLE: TableDescriptor = {
  prefix: DIY_TEMPLATE,
  noun: '装修模板',
  fields: [
    text('name', '模板名称', { required: '模板名称不能为空' }),
    text('remark', '备注'),
    pictures,
    { name: 'used', label: '是否使用', type: 'boolean', defaultValue: false },
    { name: 'usedTime', label: '使用时间', type: 'datetime' },
    property,
  ],
  filters,
  actions: ['page', 'get', 'delete'],
  rows: () => TEMPLATE_ROWS.map((row) => ({ ...row, previewPicUrls: [...row.previewPicUrls] })),
};

export const DIY_PAGE_TABLE: TableDescriptor = {
  prefix: DIY_PAGE,
  noun: '装修页面',
  fields: [
    { name: 'templateId', label: '装修模板', type: 'number', wholeNumber: true },
    text('name', '页面名称', { required: '页面名称不能为空' }),
    text('remark', '备注'),
    pictures,
    property,
  ],
  filters,
  actions: ['page', 'get', 'delete'],
  rows: () => PAGE_ROWS.map((row) => ({ ...row, previewPicUrls: [...row.previewPicUrls] })),
};

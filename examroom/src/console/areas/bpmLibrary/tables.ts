import type { TableMaker } from '../area.js';
import type { FieldSpec, Row, TableDescriptor } from '../../types.js';
import {
  CATEGORIES, EXPRESSIONS, FORMS, LISTENERS, USER_GROUPS, daysAgo, formRecord, sampleBpmnXml, sampleSimpleModel,
} from './samples.js';

const text = (name: string, label: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'text', ...more });
const num = (name: string, label: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'number', ...more });
const list = (name: string, label: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'list', ...more });
const dict = (name: string, label: string, dictName: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'dict', dict: dictName, ...more });
const status = (required: string): FieldSpec => dict('status', '状态', 'common_status', { required, defaultValue: 0 });

const NAME_AND_STATUS = [{ name: 'name', kind: 'contains' as const }, { name: 'status', kind: 'equal' as const }, { name: 'createTime', kind: 'range' as const }];

/** Categories keep the order people give them (sort), then their age. */
const bySort = (a: Row, b: Row) => Number(a.sort ?? 0) - Number(b.sort ?? 0) || a.id - b.id;

export const CATEGORY_TABLE: TableDescriptor = {
  prefix: '/bpm/category',
  noun: '流程分类',
  fields: [
    text('name', '分类名', { required: '分类名不能为空', unique: '流程分类的名字已存在' }),
    text('code', '分类标志', { required: '分类标志不能为空', unique: '流程分类的标识已存在' }),
    text('description', '分类描述'),
    dict('status', '分类状态', 'common_status', { required: '分类状态不能为空' }),
    num('sort', '分类排序', { required: '分类排序不能为空', wholeNumber: true }),
  ],
  filters: [...NAME_AND_STATUS, { name: 'code', kind: 'contains' }],
  actions: ['page', 'simple-list', 'get', 'create', 'update', 'delete'],
  simpleFields: ['id', 'name', 'code', 'sort'],
  order: bySort,
  rows: () => CATEGORIES.map(([name, code, description, s, sort], i) => ({ name, code, description, status: s, sort, createTime: daysAgo(120 - i) })),
};

export const USER_GROUP_TABLE: TableDescriptor = {
  prefix: '/bpm/user-group',
  noun: '用户组',
  fields: [
    text('name', '组名', { required: '组名不能为空' }),
    text('description', '描述'),
    list('userIds', '成员', { required: '成员不能为空' }),
    dict('status', '状态', 'common_status', { required: '状态不能为空' }),
  ],
  filters: NAME_AND_STATUS,
  actions: ['page', 'simple-list', 'get', 'create', 'update', 'delete'],
  rows: () => USER_GROUPS.map(([name, description, userIds, s], i) => ({ name, description, userIds, status: s, createTime: daysAgo(90 - i) })),
};

export const EXPRESSION_TABLE: TableDescriptor = {
  prefix: '/bpm/process-expression',
  noun: '流程表达式',
  fields: [
    text('name', '名字', { required: '名字不能为空' }),
    dict('status', '状态', 'common_status', { required: '状态不能为空' }),
    text('expression', '表达式', { required: '表达式不能为空' }),
  ],
  filters: NAME_AND_STATUS,
  actions: ['page', 'get', 'create', 'update', 'delete'],
  rows: () => EXPRESSIONS.map(([name, s, expression], i) => ({ name, status: s, expression, createTime: daysAgo(80 - i) })),
};

export const LISTENER_TABLE: TableDescriptor = {
  prefix: '/bpm/process-listener',
  noun: '流程监听器',
  fields: [
    text('name', '名字', { required: '名字不能为空' }),
    dict('type', '类型', 'bpm_process_listener_type', { required: '类型不能为空' }),
    dict('status', '状态', 'common_status', { required: '状态不能为空' }),
    text('event', '事件', { required: '监听事件不能为空' }),
    dict('valueType', '值类型', 'bpm_process_listener_value_type', { required: '值类型不能为空' }),
    text('value', '值', { required: '值不能为空' }),
  ],
  filters: [{ name: 'name', kind: 'contains' }, { name: 'type', kind: 'equal' }, { name: 'status', kind: 'equal' }],
  actions: ['page', 'get', 'create', 'update', 'delete'],
  rows: () => LISTENERS.map(([name, type, s, event, valueType, value], i) => ({ name, type, status: s, event, valueType, value, createTime: daysAgo(70 - i) })),
};

export const FORM_TABLE: TableDescriptor = {
  prefix: '/bpm/form',
  noun: '流程表单',
  fields: [
    text('name', '表单名', { required: '表单名不能为空' }),
    status('开启状态不能为空'),
    text('remark', '备注'),
    text('conf', '表单的配置', { required: '表单的配置不能为空', noExport: true }),
    list('fields', '表单项的数组', { required: '表单项的数组不能为空', noExport: true }),
  ],
  filters: NAME_AND_STATUS,
  actions: ['page', 'simple-list', 'get', 'create', 'update', 'delete'],
  rows: () => FORMS.map((form, i) => ({ ...formRecord(form), createTime: daysAgo(60 - i) })),
};

/** Model records as the model wizard stores them; the list reply adds names (see routes). */
export const MODEL_TABLE: TableDescriptor = {
  prefix: '/bpm/model',
  noun: '流程模型',
  fields: [
    text('key', '流程标识', { required: '流程标识不能为空', unique: '已经存在流程标识的流程' }),
    text('name', '流程名称', { required: '流程名称不能为空' }),
    text('category', '流程分类'),
    text('icon', '流程图标'),
    text('description', '流程描述'),
    num('type', '流程类型', { required: '流程类型不能为空', defaultValue: 10 }),
    num('formType', '表单类型', { defaultValue: 10 }),
    num('formId', '流程表单'),
    text('formCustomCreatePath', '表单提交路由'),
    text('formCustomViewPath', '表单查看地址'),
    { name: 'visible', label: '是否可见', type: 'boolean', defaultValue: true },
    list('startUserIds', '可发起用户'),
    list('startDeptIds', '可发起部门'),
    list('managerUserIds', '流程管理员'),
    { name: 'allowCancelRunningProcess', label: '允许撤销', type: 'boolean', defaultValue: true },
    { name: 'processIdRule', label: '流程编码', type: 'object' },
    num('autoApprovalType', '自动去重', { defaultValue: 0 }),
    { name: 'titleSetting', label: '标题设置', type: 'object' },
    { name: 'summarySetting', label: '摘要设置', type: 'object' },
    { name: 'processBeforeTriggerSetting', label: '流程前置通知', type: 'object' },
    { name: 'processAfterTriggerSetting', label: '流程后置通知', type: 'object' },
    { name: 'taskBeforeTriggerSetting', label: '任务前置通知', type: 'object' },
    { name: 'taskAfterTriggerSetting', label: '任务后置通知', type: 'object' },
    text('bpmnXml', 'BPMN XML', { noExport: true }),
    { name: 'simpleModel', label: '仿钉钉设计', type: 'object', noExport: true },
    num('sort', '排序', { defaultValue: 0 }),
  ],
  filters: [{ name: 'name', kind: 'contains' }],
  actions: ['list', 'get', 'create', 'update', 'delete'],
  order: bySort,
  rows: () => [
    modelRow('leave', '教职工请假', 'oa', 20, 1, { simpleModel: sampleSimpleModel(), bpmnXml: null, description: '教职工请假，三天以上需系主任审批' }),
    modelRow('leave_approval', '教师请假与调课', 'teaching', 10, 1, { bpmnXml: sampleBpmnXml(), simpleModel: null, description: '请假期间的课程由教务处调课' }),
  ],
};

function modelRow(key: string, name: string, category: string, type: number, formId: number, design: Record<string, unknown>) {
  return {
    key, name, category, icon: '', type, formType: 10, formId, formCustomCreatePath: '', formCustomViewPath: '', visible: true,
    startUserIds: [], startDeptIds: [], managerUserIds: [1], allowCancelRunningProcess: true,
    processIdRule: { enable: false, prefix: '', infix: '', postfix: '', length: 5 }, autoApprovalType: 0,
    titleSetting: { enable: false, title: '' }, summarySetting: { enable: false, summary: [] },
    processBeforeTriggerSetting: null, processAfterTriggerSetting: null, taskBeforeTriggerSetting: null, taskAfterTriggerSetting: null,
    sort: 0, createTime: daysAgo(30), ...design,
  };
}

export const BPM_LIBRARY_TABLES: TableMaker[] = [
  () => CATEGORY_TABLE, () => USER_GROUP_TABLE, () => EXPRESSION_TABLE, () => LISTENER_TABLE, () => FORM_TABLE, () => MODEL_TABLE,
];

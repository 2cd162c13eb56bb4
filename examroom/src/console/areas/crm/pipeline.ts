import type { TableDescriptor } from '../../types.js';
import { ADDRESS_AND_FOLLOW_UP_FIELDS } from './clues.js';
import { OWNERS } from './people.js';

// The sales pipeline of the sample customers: the people at a customer (contacts), possible sales
// (opportunities) with their product lines and stage groups, the links between both, and follow-ups.

export const CONTACT_PREFIX = '/crm/contact';
export const BUSINESS_PREFIX = '/crm/business';
export const BUSINESS_STATUS_PREFIX = '/crm/business-status';
export const FOLLOW_UP_PREFIX = '/crm/follow-up-record';
/** Links of contacts and opportunities; no endpoints of its own. */
export const CONTACT_BUSINESS_PREFIX = '/crm/contact-business';

const DAY = 86_400_000;

// [name, customerId, post, master, sex, parent (index + 1 in this list), owner, mobile]
const CONTACTS: Array<[string, number, string, boolean, number, number | null, number, string]> = [
  ['周建国', 1, '总经理', true, 1, null, OWNERS.teacher, '13700010001'],
  ['吴晓梅', 1, '人事主管', false, 2, 1, OWNERS.teacher, '13700010002'],
  ['郑凯', 2, '信息中心主任', true, 1, null, OWNERS.teacher, '13700010003'],
  ['冯丽', 3, '技术总监', true, 2, null, OWNERS.teacher, '13700010004'],
  ['陈伟', 6, '教务处长', true, 1, null, OWNERS.admin, '13700010005'],
  ['林小红', 6, '信息技术教研组长', false, 2, 5, OWNERS.admin, '13700010006'],
  ['黄志强', 6, '网络管理员', false, 1, 6, OWNERS.admin, '13700010007'],
  ['何静', 7, '培训经理', true, 2, null, OWNERS.admin, '13700010008'],
  ['罗斌', 8, 'IT 经理', true, 1, null, OWNERS.admin, '13700010009'],
  ['高雅', 9, '招商专员', false, 2, null, OWNERS.admin, '13700010010'],
  ['宋涛', 13, '实训中心主任', true, 1, null, OWNERS.liwei, '13700010011'],
  ['唐敏', 15, '合伙人', true, 2, null, OWNERS.zhaomin, '13700010012'],
];

export const CRM_CONTACT_TABLE: TableDescriptor = {
  prefix: CONTACT_PREFIX,
  noun: '联系人',
  exportName: '联系人',
  fields: [
    { name: 'name', label: '联系人姓名', type: 'text', required: '姓名不能为空' },
    { name: 'customerId', label: '客户', type: 'number', required: '客户不能为空' },
    { name: 'mobile', label: '手机', type: 'text' },
    { name: 'telephone', label: '电话', type: 'text' },
    { name: 'email', label: '邮箱', type: 'text' },
    { name: 'wechat', label: '微信', type: 'text' },
    { name: 'qq', label: 'QQ', type: 'text' },
    { name: 'post', label: '职位', type: 'text' },
    { name: 'master', label: '关键决策人', type: 'boolean', defaultValue: false },
    { name: 'sex', label: '性别', type: 'dict', dict: 'system_user_sex' },
    { name: 'parentId', label: '直属上级', type: 'number' },
    ...ADDRESS_AND_FOLLOW_UP_FIELDS,
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'mobile', kind: 'contains' },
    { name: 'telephone', kind: 'contains' },
    { name: 'email', kind: 'contains' },
    { name: 'wechat', kind: 'contains' },
    { name: 'customerId', kind: 'equal' },
  ],
  actions: ['delete', 'export-excel'],
  rows: () => {
    const now = Date.now();
    return CONTACTS.map(([name, customerId, post, master, sex, parent, ownerUserId, mobile], i) => ({
      id: i + 1, name, customerId, post, master, sex, parentId: parent, ownerUserId, mobile, creator: ownerUserId,
      telephone: i % 3 === 0 ? `0571-8690${String(1000 + i)}` : '', email: `person${i + 1}@example.com`, wechat: '', qq: '',
      areaId: 330106, detailAddress: `${(i % 5) + 1} 号楼`, remark: '', contactNextTime: now + ((i % 4) + 1) * DAY,
      contactLastTime: null, contactLastContent: '',
    }));
  },
};

/** Stage groups: [name, deptIds, stages [name, win rate]]. */
const STATUS_GROUPS: Array<[string, number[], Array<[string, number]>]> = [
  ['实训室建设项目', [], [['初步接洽', 10], ['需求调研', 30], ['方案报价', 60], ['商务谈判', 80]]],
  ['企业培训项目', [103], [['意向沟通', 20], ['课程定制', 50], ['合同确认', 90]]],
];

/** The stages of every group numbered through, as the stage simple list answers them. */
export const SAMPLE_STAGES = STATUS_GROUPS.flatMap(([, , stages], g) => stages.map(([name, percent], s) => ({ typeId: g + 1, name, percent, order: s })))
  .map((stage, i) => ({ ...stage, id: i + 1 }));

export const CRM_BUSINESS_STATUS_TABLE: TableDescriptor = {
  prefix: BUSINESS_STATUS_PREFIX,
  noun: '商机状态组',
  fields: [
    { name: 'name', label: '状态组名', type: 'text', required: '状态组名不能为空', unique: '已经存在该名称的商机状态组' },
    { name: 'deptIds', label: '应用部门', type: 'list' },
    { name: 'statuses', label: '阶段设置', type: 'list' },
    { name: 'creator', label: '创建人', type: 'number', noExport: true },
  ],
  filters: [],
  actions: ['delete'],
  order: (a, b) => a.id - b.id,
  rows: () => STATUS_GROUPS.map(([name, deptIds], g) => ({
    id: g + 1, name, deptIds, creator: OWNERS.admin,
    statuses: SAMPLE_STAGES.filter((s) => s.typeId === g + 1).map(({ id, name: stage, percent }) => ({ id, name: stage, percent })),
  })),
};

// [name, customerId, owner, statusTypeId, stage id (null: ended), endStatus, discount, lines [productId, name, no, unit, list price, offered price, count]]
type Line = [number, string, string, number, number, number, number];
const BUSINESSES: Array<[string, number, number, number, number | null, number | null, number, Line[]]> = [
  ['数联科技 Java 实训班', 1, OWNERS.teacher, 2, 6, null, 0, [[1, 'Java Web 开发实战课程', 'KC-JAVA-01', 4, 180, 170, 64]]],
  ['钱江学院网络实训室', 2, OWNERS.teacher, 1, null, 1, 5, [[10, '网络综合布线实训套件', 'SB-NET-KIT', 3, 4580, 4400, 10], [4, '网络设备配置与管理课程', 'KC-NET-04', 4, 170, 160, 32]]],
  ['新锐网络 Python 培训', 3, OWNERS.teacher, 2, 5, null, 0, [[2, 'Python 数据分析课程', 'KC-PY-02', 4, 160, 160, 48]]],
  ['西溪中学信息技术实训室', 6, OWNERS.admin, 1, 2, null, 10, [[10, '网络综合布线实训套件', 'SB-NET-KIT', 3, 4580, 4500, 6], [11, '物联网实训箱', 'SB-IOT-BOX', 2, 6980, 6800, 4]]],
  ['西溪中学等级考试辅导', 6, OWNERS.admin, 2, 6, null, 0, [[7, '全国计算机等级考试二级培训', 'KS-NCRE-2', 5, 680, 650, 40]]],
  ['海康培训 HCIA 认证', 7, OWNERS.admin, 2, null, 1, 0, [[8, '华为 HCIA 认证培训', 'KS-HCIA-01', 5, 2980, 2800, 12]]],
  ['浙东制造办公软件培训', 8, OWNERS.admin, 2, 5, null, 0, [[6, '办公软件高级应用课程', 'KC-OFF-06', 4, 90, 90, 24]]],
  ['之江软件园机房运维', 9, OWNERS.admin, 1, 3, null, 0, [[12, '机房运维年度服务', 'FW-JF-YEAR', 6, 12800, 12000, 1]]],
  ['城东卫生中心网络改造', 10, OWNERS.admin, 1, null, 2, 0, [[10, '网络综合布线实训套件', 'SB-NET-KIT', 3, 4580, 4580, 2]]],
  ['拱墅职高物联网实训', 13, OWNERS.liwei, 1, 1, null, 0, [[11, '物联网实训箱', 'SB-IOT-BOX', 2, 6980, 6980, 8]]],
];

const fen = (yuan: number) => Math.round(Number((yuan * 100).toPrecision(15)));

export const CRM_BUSINESS_TABLE: TableDescriptor = {
  prefix: BUSINESS_PREFIX,
  noun: '商机',
  exportName: '商机',
  fields: [
    { name: 'name', label: '商机名称', type: 'text', required: '商机名称不能为空' },
    { name: 'customerId', label: '客户', type: 'number', required: '客户不能为空' },
    { name: 'ownerUserId', label: '负责人', type: 'number', required: '负责人不能为空' },
    { name: 'statusTypeId', label: '商机状态组', type: 'number', required: '商机状态组不能为空' },
    { name: 'statusId', label: '商机阶段', type: 'number' },
    { name: 'endStatus', label: '结束状态', type: 'number' },
    { name: 'dealTime', label: '预计成交日期', type: 'datetime' },
    { name: 'discountPercent', label: '整单折扣', type: 'number', defaultValue: 0 },
    { name: 'totalProductPrice', label: '产品总金额', type: 'number' },
    { name: 'totalPrice', label: '商机金额', type: 'number' },
    { name: 'remark', label: '备注', type: 'text' },
    { name: 'products', label: '产品清单', type: 'list', noExport: true },
    { name: 'contactNextTime', label: '下次联系时间', type: 'datetime' },
    { name: 'contactLastTime', label: '最后跟进时间', type: 'datetime' },
    { name: 'contactLastContent', label: '最后跟进记录', type: 'text' },
    { name: 'creator', label: '创建人', type: 'number', noExport: true },
  ],
  filters: [{ name: 'name', kind: 'contains' }],
  actions: ['delete', 'export-excel'],
  rows: () => {
    const now = Date.now();
    return BUSINESSES.map(([name, customerId, ownerUserId, statusTypeId, statusId, endStatus, discountPercent, lines], i) => {
      const products = lines.map(([productId, productName, productNo, productUnit, productPrice, businessPrice, count], n) => ({
        id: i * 10 + n + 1, productId, productName, productNo, productUnit, productPrice, businessPrice, count,
        totalPrice: fen(businessPrice * count) / 100,
      }));
      const total = products.reduce((sum, line) => sum + fen(line.totalPrice), 0);
      const discount = Math.round((total * discountPercent) / 100);
      return {
        id: i + 1, name, customerId, ownerUserId, statusTypeId, statusId, endStatus, discountPercent, products, creator: ownerUserId,
        totalProductPrice: total / 100, totalPrice: (total - discount) / 100, dealTime: now + ((i % 5) + 2) * 7 * DAY,
        remark: '', contactNextTime: now + ((i % 3) + 1) * DAY, contactLastTime: null, contactLastContent: '',
      };
    });
  },
};

/** Which contacts take part in which opportunities. */
export const CRM_CONTACT_BUSINESS_TABLE: TableDescriptor = {
  prefix: CONTACT_BUSINESS_PREFIX,
  noun: '联系人商机关联',
  fields: [
    { name: 'contactId', label: '联系人', type: 'number', required: '联系人不能为空' },
    { name: 'businessId', label: '商机', type: 'number', required: '商机不能为空' },
  ],
  filters: [],
  actions: [],
  order: (a, b) => a.id - b.id,
  rows: () => [
    { contactId: 1, businessId: 1 }, { contactId: 2, businessId: 1 }, { contactId: 3, businessId: 2 },
    { contactId: 5, businessId: 4 }, { contactId: 6, businessId: 4 }, { contactId: 5, businessId: 5 },
  ],
};

export const CRM_FOLLOW_UP_TABLE: TableDescriptor = {
  prefix: FOLLOW_UP_PREFIX,
  noun: '跟进记录',
  fields: [
    { name: 'bizType', label: '数据类型', type: 'number', required: '数据类型不能为空' },
    { name: 'bizId', label: '数据编号', type: 'number', required: '数据编号不能为空' },
    { name: 'type', label: '跟进类型', type: 'dict', dict: 'crm_follow_up_type', required: '跟进类型不能为空' },
    { name: 'content', label: '跟进内容', type: 'text', required: '跟进内容不能为空' },
    { name: 'nextTime', label: '下次联系时间', type: 'datetime', required: '下次联系时间不能为空' },
    { name: 'picUrls', label: '图片', type: 'list' },
    { name: 'fileUrls', label: '附件', type: 'list' },
    { name: 'contactIds', label: '关联联系人', type: 'list' },
    { name: 'businessIds', label: '关联商机', type: 'list' },
    { name: 'creator', label: '跟进人', type: 'number' },
  ],
  filters: [],
  actions: [],
  rows: () => {
    const now = Date.now();
    return [
      { bizType: 2, bizId: 6, type: 3, content: '到校参观了实训基地，对方关注布线实训套件的交付周期', nextTime: now + 3 * DAY, picUrls: [], fileUrls: [], contactIds: [5, 6], businessIds: [4], creator: OWNERS.admin, createTime: now - 2 * DAY },
      { bizType: 2, bizId: 6, type: 1, content: '电话确认了等级考试辅导的人数', nextTime: now + 5 * DAY, picUrls: [], fileUrls: [], contactIds: [5], businessIds: [5], creator: OWNERS.admin, createTime: now - DAY },
    ];
  },
};

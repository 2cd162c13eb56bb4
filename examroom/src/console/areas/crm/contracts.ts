import type { TableDescriptor } from '../../types.js';
import { OWNERS } from './people.js';
import { CRM_BUSINESS_TABLE } from './pipeline.js';

// Contracts of the sample customers, most taken over from their opportunities, and the contract
// settings (how many days before its end a contract is reminded of).

export const CONTRACT_PREFIX = '/crm/contract';
export const CONTRACT_CONFIG_PREFIX = '/crm/contract-config';

const DAY = 86_400_000;

/** "HT" + the day it was made + the id: HT202612180007. */
export function contractNo(id: number, time: number): string {
  const day = new Date(time);
  const ymd = `${day.getFullYear()}${String(day.getMonth() + 1).padStart(2, '0')}${String(day.getDate()).padStart(2, '0')}`;
  return `HT${ymd}${String(id).padStart(4, '0')}`;
}

/** How the room's boot leaves a sample contract's approval (by contract id): submitted, then decided by the administrator or not. */
export const SAMPLE_CONTRACT_AUDITS: Record<number, 'process' | 'approve' | 'reject'> = { 2: 'approve', 3: 'reject', 4: 'process', 5: 'approve' };

// [name, customerId, businessId, owner, signContactId, order (days ago), end (days from today), remark]
const CONTRACTS: Array<[string, number, number, number, number | null, number, number, string]> = [
  ['数联科技 Java 实训班合同', 1, 1, OWNERS.teacher, 1, 2, 120, '按期开班'],
  ['钱江学院网络实训室建设合同', 2, 2, OWNERS.teacher, 3, 40, 6, '设备到货后验收'],
  ['新锐网络 Python 培训合同', 3, 3, OWNERS.teacher, 4, 12, 90, ''],
  ['西溪中学信息技术实训室合同', 6, 4, OWNERS.admin, 5, 8, 200, '分两期付款'],
  ['海康培训 HCIA 认证合同', 7, 6, OWNERS.admin, 8, 150, -20, ''],
];

export const CRM_CONTRACT_TABLE: TableDescriptor = {
  prefix: CONTRACT_PREFIX,
  noun: '合同',
  exportName: '合同',
  fields: [
    { name: 'no', label: '合同编号', type: 'text' },
    { name: 'name', label: '合同名称', type: 'text', required: '合同名称不能为空' },
    { name: 'customerId', label: '客户', type: 'number', required: '客户不能为空' },
    { name: 'businessId', label: '商机', type: 'number' },
    { name: 'orderDate', label: '下单日期', type: 'datetime', required: '下单日期不能为空' },
    { name: 'startTime', label: '合同开始时间', type: 'datetime' },
    { name: 'endTime', label: '合同结束时间', type: 'datetime' },
    { name: 'signUserId', label: '公司签约人', type: 'number' },
    { name: 'signContactId', label: '客户签约人', type: 'number' },
    { name: 'ownerUserId', label: '负责人', type: 'number', required: '负责人不能为空' },
    { name: 'discountPercent', label: '整单折扣', type: 'number', defaultValue: 0 },
    { name: 'totalProductPrice', label: '产品总金额', type: 'number' },
    { name: 'totalPrice', label: '合同金额', type: 'number' },
    { name: 'remark', label: '备注', type: 'text' },
    { name: 'auditStatus', label: '合同状态', type: 'dict', dict: 'crm_audit_status', defaultValue: 0 },
    { name: 'processInstanceId', label: '流程实例', type: 'number', noExport: true },
    { name: 'products', label: '产品清单', type: 'list', noExport: true },
    { name: 'contactLastTime', label: '最后跟进时间', type: 'datetime' },
    { name: 'contactLastContent', label: '最后跟进记录', type: 'text', noExport: true },
    { name: 'contactNextTime', label: '下次联系时间', type: 'datetime', noExport: true },
    { name: 'creator', label: '创建人', type: 'number', noExport: true },
  ],
  filters: [
    { name: 'no', kind: 'contains' },
    { name: 'name', kind: 'contains' },
    { name: 'customerId', kind: 'equal' },
    { name: 'businessId', kind: 'equal' },
    { name: 'auditStatus', kind: 'equal' },
    { name: 'orderDate', kind: 'range' },
  ],
  actions: ['delete', 'export-excel'],
  rows: () => {
    const now = Date.now();
    const businesses = CRM_BUSINESS_TABLE.rows();
    return CONTRACTS.map(([name, customerId, businessId, ownerUserId, signContactId, orderDays, endDays, remark], i) => {
      const id = i + 1;
      const business = businesses.find((b) => b.id === businessId);
      const lines = (business?.products as Array<Record<string, unknown>> | undefined) ?? [];
      const products = lines.map(({ businessPrice, ...line }, n) => ({ ...line, id: id * 10 + n + 1, contractPrice: businessPrice }));
      const orderDate = now - orderDays * DAY;
      return {
        id, no: contractNo(id, orderDate), name, customerId, businessId, ownerUserId, signContactId, signUserId: ownerUserId,
        orderDate, startTime: orderDate + DAY, endTime: now + endDays * DAY, remark, products,
        discountPercent: business?.discountPercent ?? 0,
        totalProductPrice: business?.totalProductPrice ?? 0,
        totalPrice: business?.totalPrice ?? 0,
        auditStatus: 0, processInstanceId: null, creator: ownerUserId, createTime: orderDate,
        contactLastTime: null, contactLastContent: '', contactNextTime: null,
      };
    });
  },
};

/** One record at most; the sample school reminds a week ahead. */
export const CRM_CONTRACT_CONFIG_TABLE: TableDescriptor = {
  prefix: CONTRACT_CONFIG_PREFIX,
  noun: '合同配置',
  fields: [
    { name: 'notifyEnabled', label: '是否开启提前提醒', type: 'boolean', defaultValue: false },
    { name: 'notifyDays', label: '提前提醒天数', type: 'number' },
  ],
  filters: [],
  actions: [],
  rows: () => [{ notifyEnabled: true, notifyDays: 7 }],
};

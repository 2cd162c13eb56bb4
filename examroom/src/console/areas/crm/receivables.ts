import type { TableDescriptor } from '../../types.js';
import { AUDIT_STATUS } from './approval.js';
import { CRM_CONTRACT_TABLE } from './contracts.js';
import { OWNERS } from './people.js';

// Money of the contracts coming in: instalments planned per contract (receivable plans) and the
// payments actually received (receivables), which go through approval like contracts.

export const RECEIVABLE_PREFIX = '/crm/receivable';
export const RECEIVABLE_PLAN_PREFIX = '/crm/receivable-plan';

/** Kinds of the two records in teams and operation logs (`crm_biz_type`). */
export const RECEIVABLE_BIZ_TYPE = { receivable: 7, plan: 8 } as const;

const DAY = 86_400_000;

/** Midnight (local time) of the day of `time`. */
export function dayStart(time: number): number {
  const day = new Date(time);
  day.setHours(0, 0, 0, 0);
  return day.getTime();
}

/** The day a plan is reminded of: its return day less the days ahead asked for. */
export function remindTimeOf(returnTime: number, remindDays: unknown): number {
  const days = Number(remindDays);
  return dayStart(returnTime) - (Number.isFinite(days) && days > 0 ? Math.floor(days) : 0) * DAY;
}

/**
 * How a plan stands for the to-do list: 3 received (a receivable was recorded for it), 2 overdue
 * (its return day has passed), 1 due (its reminder day has come); otherwise not yet to be reminded.
 */
export function remindTypeOf(plan: Record<string, unknown>, now: number): 1 | 2 | 3 | undefined {
  if (plan.receivableId !== null && plan.receivableId !== undefined && plan.receivableId !== '') return 3;
  const returnTime = Number(plan.returnTime);
  if (!Number.isFinite(returnTime)) return undefined;
  if (returnTime < dayStart(now)) return 2;
  const remindTime = plan.remindTime === null || plan.remindTime === undefined ? remindTimeOf(returnTime, 0) : Number(plan.remindTime);
  return remindTime <= now ? 1 : undefined;
}

// [contract id, period, price, return day (days from today), remind days, return type, owner, receivable id or null]
const PLANS: Array<[number, number, number, number, number, number, number, number | null]> = [
  [2, 1, 500, -10, 3, 4, OWNERS.teacher, 1],
  [2, 2, 20000, 3, 5, 5, OWNERS.teacher, null],
  [2, 3, 26164, 60, 7, 5, OWNERS.teacher, null],
  [5, 1, 10000, -5, 3, 2, OWNERS.admin, 2],
  [5, 2, 23600, -2, 2, 4, OWNERS.admin, null],
  [1, 1, 5440, 2, 3, 5, OWNERS.teacher, null],
];

// [contract id, plan id or null, price, day (days from today), return type, owner]
const RECEIVABLES: Array<[number, number | null, number, number, number, number]> = [
  [2, 1, 400, -9, 4, OWNERS.teacher],
  [5, 4, 10000, -4, 2, OWNERS.admin],
  [2, null, 1000, -1, 5, OWNERS.teacher],
  [5, null, 2000, 0, 7, OWNERS.admin],
];

/** How the room's boot leaves a sample receivable's approval (by id): submitted, then approved by the administrator or not. */
export const SAMPLE_RECEIVABLE_AUDITS: Record<number, 'process' | 'approve'> = { 1: 'approve', 2: 'approve', 3: 'process' };

/** The customer of a sample contract. */
function customerOf(contractId: number): number | null {
  return Number(CRM_CONTRACT_TABLE.rows().find((c) => c.id === contractId)?.customerId ?? 0) || null;
}

/** "HK" + the day it was made + the id: HK202612180003. */
export function receivableNo(id: number, time: number): string {
  const day = new Date(time);
  const ymd = `${day.getFullYear()}${String(day.getMonth() + 1).padStart(2, '0')}${String(day.getDate()).padStart(2, '0')}`;
  return `HK${ymd}${String(id).padStart(4, '0')}`;
}

/** Receivables; every endpoint is the area's own (numbers, plan links, approval). */
export const CRM_RECEIVABLE_TABLE: TableDescriptor = {
  prefix: RECEIVABLE_PREFIX,
  noun: '回款',
  exportName: '回款',
  fields: [
    { name: 'no', label: '回款编号', type: 'text' },
    { name: 'customerId', label: '客户', type: 'number', required: '客户不能为空' },
    { name: 'contractId', label: '合同', type: 'number', required: '合同不能为空' },
    { name: 'planId', label: '回款期数', type: 'number' },
    { name: 'returnType', label: '回款方式', type: 'dict', dict: 'crm_receivable_return_type' },
    { name: 'price', label: '回款金额', type: 'number', required: '回款金额不能为空' },
    { name: 'returnTime', label: '回款日期', type: 'datetime', required: '回款日期不能为空' },
    { name: 'remark', label: '备注', type: 'text' },
    { name: 'ownerUserId', label: '负责人', type: 'number', required: '负责人不能为空' },
    { name: 'auditStatus', label: '回款状态', type: 'dict', dict: 'crm_audit_status', defaultValue: AUDIT_STATUS.DRAFT },
    { name: 'processInstanceId', label: '流程实例', type: 'number', noExport: true },
    { name: 'creator', label: '创建人', type: 'number', noExport: true },
  ],
  filters: [
    { name: 'no', kind: 'contains' },
    { name: 'customerId', kind: 'equal' },
    { name: 'contractId', kind: 'equal' },
  ],
  actions: ['export-excel'],
  rows: () => {
    const now = Date.now();
    return RECEIVABLES.map(([contractId, planId, price, day, returnType, ownerUserId], i) => {
      const returnTime = dayStart(now) + day * DAY;
      return {
        id: i + 1, no: receivableNo(i + 1, returnTime), customerId: customerOf(contractId), contractId, planId, price, returnTime, returnType,
        auditStatus: AUDIT_STATUS.DRAFT, processInstanceId: null, ownerUserId, creator: ownerUserId, remark: '', createTime: returnTime,
      };
    });
  },
};

/** Receivable plans; every endpoint is the area's own (periods, reminders, the receivable link). */
export const CRM_RECEIVABLE_PLAN_TABLE: TableDescriptor = {
  prefix: RECEIVABLE_PLAN_PREFIX,
  noun: '回款计划',
  exportName: '回款计划',
  fields: [
    { name: 'period', label: '期数', type: 'number' },
    { name: 'customerId', label: '客户', type: 'number', required: '客户编号不能为空' },
    { name: 'contractId', label: '合同', type: 'number', required: '合同编号不能为空' },
    { name: 'price', label: '计划回款金额', type: 'number', required: '计划回款金额不能为空' },
    { name: 'returnTime', label: '计划回款日期', type: 'datetime', required: '计划回款日期不能为空' },
    { name: 'remindDays', label: '提前几天提醒', type: 'number' },
    { name: 'remindTime', label: '提醒日期', type: 'datetime' },
    { name: 'returnType', label: '回款方式', type: 'dict', dict: 'crm_receivable_return_type' },
    { name: 'remark', label: '备注', type: 'text' },
    { name: 'ownerUserId', label: '负责人', type: 'number', required: '负责人不能为空' },
    { name: 'receivableId', label: '回款', type: 'number', noExport: true },
    { name: 'creator', label: '创建人', type: 'number', noExport: true },
  ],
  filters: [
    { name: 'customerId', kind: 'equal' },
    { name: 'contractId', kind: 'equal' },
  ],
  actions: ['export-excel'],
  rows: () => {
    const now = Date.now();
    return PLANS.map(([contractId, period, price, day, remindDays, returnType, ownerUserId, receivableId], i) => {
      const returnTime = dayStart(now) + day * DAY;
      return {
        id: i + 1, period, customerId: customerOf(contractId), contractId, price, returnTime, remindDays,
        remindTime: remindTimeOf(returnTime, remindDays), returnType, remark: '', ownerUserId, creator: ownerUserId, receivableId,
      };
    });
  },
};

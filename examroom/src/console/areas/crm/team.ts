import type { Row, TableDescriptor } from '../../types.js';
import { CRM_CLUE_TABLE } from './clues.js';
import { sampleCustomerTeams } from './customers.js';
import { OWNERS } from './people.js';
import { CRM_BUSINESS_TABLE, CRM_CONTACT_TABLE } from './pipeline.js';
import { CRM_PRODUCT_TABLE } from './products.js';

// Every CRM record's team: its owner and further members with read or write rights.

export const BIZ_TYPE = { clue: 1, customer: 2, contact: 3, business: 4, contract: 5, product: 6 } as const;
export const LEVEL = { owner: 1, read: 2, write: 3 } as const;

export const PERMISSION_PREFIX = '/crm/permission';
export const OPERATE_LOG_PREFIX = '/crm/operate-log';

/** Owner entries of the sample records (ids as the tables number them), plus the teacher as a member of some of the administrator's. */
function sampleTeams(): Array<Omit<Row, 'id'>> {
  const owners = (bizType: number, table: TableDescriptor) =>
    table.rows().map((row, i) => ({ bizType, bizId: row.id ?? i + 1, userId: row.ownerUserId, level: LEVEL.owner }));
  return [
    ...owners(BIZ_TYPE.clue, CRM_CLUE_TABLE),
    ...owners(BIZ_TYPE.product, CRM_PRODUCT_TABLE),
    ...owners(BIZ_TYPE.contact, CRM_CONTACT_TABLE),
    ...owners(BIZ_TYPE.business, CRM_BUSINESS_TABLE),
    // The teacher reads one of the administrator's opportunities.
    { bizType: BIZ_TYPE.business, bizId: 4, userId: OWNERS.teacher, level: LEVEL.read },
    ...sampleCustomerTeams(LEVEL.owner, LEVEL.read, LEVEL.write),
    { bizType: BIZ_TYPE.clue, bizId: 12, userId: OWNERS.teacher, level: LEVEL.write },
    { bizType: BIZ_TYPE.clue, bizId: 13, userId: OWNERS.teacher, level: LEVEL.read },
    { bizType: BIZ_TYPE.clue, bizId: 12, userId: OWNERS.liwei, level: LEVEL.read },
    // The teacher writes on another of the administrator's opportunities and reads one of his contacts.
    { bizType: BIZ_TYPE.business, bizId: 5, userId: OWNERS.teacher, level: LEVEL.write },
    { bizType: BIZ_TYPE.contact, bizId: 5, userId: OWNERS.teacher, level: LEVEL.read },
  ];
}

export const CRM_PERMISSION_TABLE: TableDescriptor = {
  prefix: PERMISSION_PREFIX,
  noun: '团队成员',
  fields: [
    { name: 'bizType', label: '数据类型', type: 'number', required: '数据类型不能为空' },
    { name: 'bizId', label: '数据编号', type: 'number', required: '数据编号不能为空' },
    { name: 'userId', label: '人员', type: 'number', required: '人员不能为空' },
    { name: 'level', label: '权限级别', type: 'dict', dict: 'crm_permission_level', required: '权限级别不能为空' },
  ],
  filters: [],
  actions: [],
  order: (a, b) => a.id - b.id,
  rows: sampleTeams,
};

export const CRM_OPERATE_LOG_TABLE: TableDescriptor = {
  prefix: OPERATE_LOG_PREFIX,
  noun: '操作日志',
  fields: [
    { name: 'bizType', label: '数据类型', type: 'number' },
    { name: 'bizId', label: '数据编号', type: 'number' },
    { name: 'userType', label: '用户类型', type: 'number' },
    { name: 'userName', label: '操作人', type: 'text' },
    { name: 'action', label: '操作内容', type: 'text' },
  ],
  filters: [],
  actions: [],
  rows: () => [],
};

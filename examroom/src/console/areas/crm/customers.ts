import type { Row, TableDescriptor } from '../../types.js';
import { CLUE_CUSTOMER_FIELDS, CUSTOMER_PREFIX } from './clues.js';
import { OWNERS } from './people.js';

// Customers of the school's training business, the public pool ("公海") and the rules that bound
// how many customers one person may own or lock.

export const POOL_CONFIG_PREFIX = '/crm/customer-pool-config';
export const LIMIT_CONFIG_PREFIX = '/crm/customer-limit-config';

/** Limit rule kinds: customers owned, customers locked. */
export const LIMIT_TYPE = { quantity: 1, lock: 2 } as const;

const DAY = 86_400_000;
/** 西湖区, 滨江区, 鄞州区, 天河区. */
const AREAS = [330106, 330108, 330212, 440106];
const POOL = null;

// [name, source, industry, level, mobile, owner (null: in the pool), locked, dealt]
const CUSTOMERS: Array<[string, number, number, number, string, number | null, boolean, boolean]> = [
  ['杭州数联科技有限公司', 2, 1, 1, '13812340001', OWNERS.teacher, true, false],
  ['钱江职业技术学院', 5, 3, 1, '13812340002', OWNERS.teacher, false, true],
  ['新锐网络技术有限公司', 1, 1, 2, '13812340003', OWNERS.teacher, false, false],
  ['滨江区就业服务中心', 4, 5, 2, '13812340004', OWNERS.teacher, false, false],
  ['明珠电子商务有限公司', 7, 7, 3, '13812340005', OWNERS.teacher, false, false],
  ['西溪实验中学', 5, 3, 2, '13812340006', OWNERS.admin, true, false],
  ['海康培训服务有限公司', 3, 1, 1, '13812340007', OWNERS.admin, false, true],
  ['浙东制造集团', 6, 4, 2, '13812340008', OWNERS.admin, false, false],
  ['之江软件园管委会', 4, 5, 1, '13812340009', OWNERS.admin, false, false],
  ['城东社区卫生服务中心', 1, 6, 3, '13812340010', OWNERS.admin, false, false],
  ['华夏证券杭州营业部', 4, 2, 2, '13812340011', OWNERS.admin, false, false],
  ['文澜书局', 7, 8, 3, '13812340012', OWNERS.admin, false, false],
  ['拱墅区职业高级中学', 5, 3, 2, '13812340013', OWNERS.liwei, false, false],
  ['远航物流有限公司', 6, 10, 3, '13812340014', OWNERS.liwei, true, false],
  ['德信会计师事务所', 5, 2, 2, '13812340015', OWNERS.zhaomin, false, true],
  ['绿源农业发展有限公司', 1, 10, 3, '13812340016', OWNERS.wangfang, false, false],
  ['天翼云计算服务有限公司', 2, 1, 1, '13812340017', OWNERS.liuyang, false, false],
  ['青藤文化传播有限公司', 8, 8, 3, '13812340018', OWNERS.sunhao, false, false],
  ['星火教育科技有限公司', 2, 3, 1, '13812340019', POOL, false, false],
  ['恒丰建材有限公司', 6, 4, 3, '13812340020', POOL, false, false],
  ['萧山区人民医院信息中心', 3, 6, 2, '13812340021', POOL, false, false],
  ['蓝天航空服务学校', 5, 3, 2, '13812340022', POOL, false, false],
  ['瑞丰银行科技部', 4, 2, 1, '13812340023', POOL, false, false],
  ['锦程旅行社', 7, 10, 3, '13812340024', POOL, false, false],
];

export const CRM_CUSTOMER_TABLE: TableDescriptor = {
  prefix: CUSTOMER_PREFIX,
  noun: '客户',
  exportName: '客户',
  fields: [
    { name: 'name', label: '客户名称', type: 'text', required: '客户名称不能为空' },
    ...CLUE_CUSTOMER_FIELDS,
    { name: 'lockStatus', label: '锁定状态', type: 'boolean', defaultValue: false },
    { name: 'dealStatus', label: '成交状态', type: 'boolean', defaultValue: false },
    { name: 'clueId', label: '线索', type: 'number', noExport: true },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'mobile', kind: 'contains' },
    { name: 'industryId', kind: 'equal' },
    { name: 'level', kind: 'equal' },
    { name: 'source', kind: 'equal' },
  ],
  actions: ['delete', 'export-excel'],
  rows: () => {
    const now = Date.now();
    return CUSTOMERS.map(([name, source, industryId, level, mobile, ownerUserId, lockStatus, dealStatus], i) => ({
      id: i + 1, name, source, industryId, level, mobile, ownerUserId, lockStatus, dealStatus, clueId: null,
      creator: ownerUserId ?? OWNERS.admin, telephone: i % 2 === 0 ? `0571-8713${String(1000 + i)}` : '',
      email: `service${i + 1}@example.com`, wechat: '', qq: '', areaId: AREAS[i % AREAS.length], detailAddress: `${(i % 12) + 1} 号`,
      remark: i % 4 === 0 ? '关注大数据与云计算方向的实训课程' : '', contactNextTime: now + (i % 6) * DAY,
      contactLastTime: i % 3 === 0 ? now - ((i % 9) + 1) * DAY : null,
      contactLastContent: i % 3 === 0 ? '上门介绍了实训基地建设方案，对方在走采购流程' : '',
    }));
  },
};

/** Members of sample customers beside their owners: the teacher writes on 6 and reads 7; 李伟 reads 1. */
export function sampleCustomerTeams(owner: number, read: number, write: number): Array<Omit<Row, 'id'>> {
  const owners = CRM_CUSTOMER_TABLE.rows()
    .filter((row) => row.ownerUserId !== POOL)
    .map((row) => ({ bizType: 2, bizId: row.id as number, userId: row.ownerUserId, level: owner }));
  return [
    ...owners,
    { bizType: 2, bizId: 6, userId: OWNERS.teacher, level: write },
    { bizType: 2, bizId: 7, userId: OWNERS.teacher, level: read },
    { bizType: 2, bizId: 1, userId: OWNERS.liwei, level: read },
  ];
}

/** The pool rules: one record once saved; none before (the pages show the rules as off). */
export const CRM_POOL_CONFIG_TABLE: TableDescriptor = {
  prefix: POOL_CONFIG_PREFIX,
  noun: '客户公海规则',
  fields: [
    { name: 'enabled', label: '是否启用客户公海', type: 'boolean', required: '是否启用客户公海不能为空' },
    { name: 'contactExpireDays', label: '未跟进放入公海天数', type: 'number' },
    { name: 'dealExpireDays', label: '未成交放入公海天数', type: 'number' },
    { name: 'notifyEnabled', label: '是否开启提前提醒', type: 'boolean', defaultValue: false },
    { name: 'notifyDays', label: '提前提醒天数', type: 'number' },
  ],
  filters: [],
  actions: [],
  rows: () => [],
};

/** Owned and locked limits: the administrator may own 6 customers that are not won (as many as he has), the teacher lock 1. */
export const CRM_LIMIT_CONFIG_TABLE: TableDescriptor = {
  prefix: LIMIT_CONFIG_PREFIX,
  noun: '客户限制配置',
  fields: [
    { name: 'type', label: '规则类型', type: 'number', required: '规则类型不能为空' },
    { name: 'userIds', label: '规则适用人群', type: 'list' },
    { name: 'deptIds', label: '规则适用部门', type: 'list' },
    { name: 'maxCount', label: '数量上限', type: 'number', required: '数量上限不能为空' },
    { name: 'dealCountEnabled', label: '成交客户是否占用拥有客户数', type: 'boolean', defaultValue: false },
  ],
  filters: [{ name: 'type', kind: 'equal' }],
  actions: ['create', 'update', 'delete'],
  rows: () => [
    { id: 1, type: LIMIT_TYPE.quantity, userIds: [OWNERS.admin], deptIds: [], maxCount: 6, dealCountEnabled: false },
    { id: 2, type: LIMIT_TYPE.quantity, userIds: [], deptIds: [104, 105], maxCount: 20, dealCountEnabled: true },
    { id: 3, type: LIMIT_TYPE.lock, userIds: [OWNERS.teacher], deptIds: [], maxCount: 1, dealCountEnabled: false },
    { id: 4, type: LIMIT_TYPE.lock, userIds: [], deptIds: [101], maxCount: 5, dealCountEnabled: false },
  ],
};

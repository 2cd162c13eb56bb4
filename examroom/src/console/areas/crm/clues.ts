import type { TableDescriptor } from '../../types.js';
import { OWNERS } from './people.js';

// Leads of the school's training and lab-building business: companies and schools that asked for courses.

export const CLUE_PREFIX = '/crm/clue';
export const CUSTOMER_PREFIX = '/crm/customer';

const DAY = 86_400_000;
/** 西湖区, 滨江区, 鄞州区, 天河区. */
const AREAS = [330106, 330108, 330212, 440106];

/** The fields a clue shares with the customer it becomes. */
/** The closing fields of clues, customers and contacts: address, follow-up, remark, owner and creator, in this order. */
export const ADDRESS_AND_FOLLOW_UP_FIELDS: TableDescriptor['fields'] = [
  { name: 'areaId', label: '地址', type: 'number' },
  { name: 'detailAddress', label: '详细地址', type: 'text' },
  { name: 'contactNextTime', label: '下次联系时间', type: 'datetime' },
  { name: 'remark', label: '备注', type: 'text' },
  { name: 'ownerUserId', label: '负责人', type: 'number', required: '负责人不能为空' },
  { name: 'contactLastTime', label: '最后跟进时间', type: 'datetime' },
  { name: 'contactLastContent', label: '最后跟进记录', type: 'text' },
  { name: 'creator', label: '创建人', type: 'number', noExport: true },
];

export const CLUE_CUSTOMER_FIELDS: TableDescriptor['fields'] = [
  { name: 'source', label: '客户来源', type: 'dict', dict: 'crm_customer_source' },
  { name: 'mobile', label: '手机', type: 'text' },
  { name: 'telephone', label: '电话', type: 'text' },
  { name: 'email', label: '邮箱', type: 'text' },
  { name: 'wechat', label: '微信', type: 'text' },
  { name: 'qq', label: 'QQ', type: 'text' },
  { name: 'industryId', label: '客户行业', type: 'dict', dict: 'crm_customer_industry' },
  { name: 'level', label: '客户级别', type: 'dict', dict: 'crm_customer_level' },
  ...ADDRESS_AND_FOLLOW_UP_FIELDS,
];

// [name, source, industry, level, mobile, telephone, owner, converted]
const CLUES: Array<[string, number, number, number, string, string, number, boolean]> = [
  ['星辰软件科技有限公司', 2, 1, 1, '13912340001', '0571-88120001', OWNERS.teacher, false],
  ['杭州明德中学', 5, 3, 2, '13912340002', '0571-88120002', OWNERS.teacher, false],
  ['绿洲电子商务有限公司', 1, 7, 2, '13912340003', '', OWNERS.teacher, false],
  ['滨江区人社局培训中心', 4, 5, 1, '13912340004', '0571-88120004', OWNERS.teacher, false],
  ['宏远机械制造有限公司', 6, 4, 3, '13912340005', '', OWNERS.teacher, true],
  ['启航教育咨询有限公司', 7, 3, 2, '13912340006', '0571-88120006', OWNERS.teacher, false],
  ['华康社区卫生服务中心', 3, 6, 3, '13912340007', '', OWNERS.teacher, false],
  ['云帆网络科技有限公司', 2, 1, 1, '13912340008', '0571-88120008', OWNERS.teacher, false],
  ['锦绣文化传媒有限公司', 8, 8, 3, '13912340009', '', OWNERS.teacher, false],
  ['城西职业技能培训学校', 5, 3, 2, '13912340010', '0571-88120010', OWNERS.teacher, true],
  ['正泰物业管理有限公司', 1, 9, 3, '13912340011', '', OWNERS.teacher, false],
  ['数智信息技术有限公司', 2, 1, 1, '13912340012', '0571-88120012', OWNERS.admin, false],
  ['博学实验学校', 5, 3, 2, '13912340013', '', OWNERS.admin, false],
  ['银河证券营业部', 4, 2, 2, '13912340014', '0571-88120014', OWNERS.admin, false],
  ['新华书店连锁公司', 7, 7, 3, '13912340015', '', OWNERS.admin, true],
  ['恒通物流有限公司', 6, 10, 3, '13912340016', '', OWNERS.admin, false],
  ['未来科技园管委会', 4, 5, 1, '13912340017', '0571-88120017', OWNERS.admin, false],
  ['天成建筑设计院', 1, 9, 2, '13912340018', '', OWNERS.admin, false],
  ['之江实验室培训部', 3, 1, 1, '13912340019', '0571-88120019', OWNERS.admin, false],
  ['东方医院信息科', 5, 6, 2, '13912340020', '', OWNERS.admin, false],
  ['江南纺织有限公司', 6, 4, 3, '13912340021', '', OWNERS.admin, false],
  ['蓝海跨境电商有限公司', 2, 7, 2, '13912340022', '0571-88120022', OWNERS.admin, false],
  ['育才小学', 5, 3, 3, '13912340023', '', OWNERS.admin, false],
  ['智联招聘杭州分公司', 3, 1, 2, '13912340024', '', OWNERS.liwei, false],
  ['西湖区图书馆', 4, 5, 3, '13912340025', '', OWNERS.liwei, false],
  ['诚信会计师事务所', 5, 2, 2, '13912340026', '', OWNERS.zhaomin, false],
  ['嘉禾农业科技有限公司', 1, 10, 3, '13912340027', '', OWNERS.zhaomin, false],
  ['飞鸿无人机有限公司', 7, 4, 1, '13912340028', '', OWNERS.sunhao, false],
];

/** The clue's own fields, then those it shares with customers. */
export const CRM_CLUE_TABLE: TableDescriptor = {
  prefix: CLUE_PREFIX,
  noun: '线索',
  exportName: '线索',
  fields: [
    { name: 'name', label: '线索名称', type: 'text', required: '线索名称不能为空' },
    ...CLUE_CUSTOMER_FIELDS,
    { name: 'transformStatus', label: '转化状态', type: 'boolean', defaultValue: false },
    { name: 'customerId', label: '客户', type: 'number', noExport: true },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'telephone', kind: 'contains' },
    { name: 'mobile', kind: 'contains' },
    { name: 'transformStatus', kind: 'equal' },
  ],
  actions: ['get', 'delete', 'export-excel'],
  rows: () => {
    const now = Date.now();
    return CLUES.map(([name, source, industryId, level, mobile, telephone, ownerUserId, transformStatus], i) => ({
      name, source, industryId, level, mobile, telephone, ownerUserId, transformStatus, customerId: null, creator: ownerUserId,
      email: `contact${i + 1}@example.com`, wechat: '', qq: '', areaId: AREAS[i % AREAS.length], detailAddress: `${(i % 9) + 1} 号楼`, remark: '',
      contactNextTime: now + ((i % 7) + 1) * DAY, contactLastTime: i % 3 === 0 ? now - ((i % 5) + 1) * DAY : null,
      contactLastContent: i % 3 === 0 ? '电话沟通了培训需求，对方希望先看课程大纲' : '',
    }));
  },
};

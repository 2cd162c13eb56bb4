import type { DictRow } from '../../../data/types.js';

function rows(dictType: string, options: Array<[string, string, string?]>): DictRow[] {
  return options.map(([value, label, colorType]) => ({ dictType, value, label, colorType: colorType ?? '', cssClass: '' }));
}

/** The CRM's dictionaries: how customers are classed, where leads come from, how they are followed up. */
export const CRM_DICTS: DictRow[] = [
  ...rows('crm_customer_level', [['1', 'A（重点客户）', 'danger'], ['2', 'B（普通客户）', 'primary'], ['3', 'C（非优先客户）', 'info']]),
  ...rows('crm_customer_industry', [
    ['1', 'IT/通信/电子/互联网'], ['2', '金融业'], ['3', '教育培训'], ['4', '制造业'], ['5', '政府机关'],
    ['6', '医疗卫生'], ['7', '批发零售'], ['8', '文化传媒'], ['9', '房地产'], ['10', '其他'],
  ]),
  ...rows('crm_customer_source', [['1', '促销活动'], ['2', '搜索引擎'], ['3', '广告投放'], ['4', '招投标'], ['5', '老客户介绍'], ['6', '电话咨询'], ['7', '展会'], ['8', '其他']]),
  ...rows('crm_follow_up_type', [['1', '打电话'], ['2', '发短信'], ['3', '上门拜访'], ['4', '微信沟通'], ['5', '邮件'], ['6', '线上会议']]),
  ...rows('crm_product_unit', [['1', '个'], ['2', '台'], ['3', '套'], ['4', '课时'], ['5', '人次'], ['6', '年'], ['7', '箱'], ['8', '件']]),
  ...rows('crm_product_status', [['0', '下架', 'danger'], ['1', '上架', 'success']]),
  ...rows('crm_permission_level', [['1', '负责人', 'danger'], ['2', '只读', 'info'], ['3', '读写', 'primary']]),
  ...rows('crm_biz_type', [
    ['1', '线索'], ['2', '客户'], ['3', '联系人'], ['4', '商机'], ['5', '合同'], ['6', '产品'], ['7', '回款'], ['8', '回款计划'],
  ]),
  ...rows('crm_business_end_status_type', [['1', '赢单', 'success'], ['2', '输单', 'danger'], ['3', '无效', 'info']]),
  ...rows('crm_audit_status', [['0', '未提交', 'info'], ['10', '审批中', 'warning'], ['20', '审核通过', 'success'], ['30', '审核不通过', 'danger'], ['40', '已取消', 'info']]),
  ...rows('crm_receivable_return_type', [['1', '支票'], ['2', '现金'], ['3', '邮政汇款'], ['4', '电汇'], ['5', '网上转账'], ['6', '支付宝'], ['7', '微信支付'], ['8', '其他']]),
];

import type { FieldSpec, TableDescriptor } from '../../types.js';
import type { DocumentMember } from './members.js';

const number = (name: string, label: string): FieldSpec => ({ name, label, type: 'number' });
const text = (name: string, label: string): FieldSpec => ({ name, label, type: 'text' });
const hidden = (spec: FieldSpec): FieldSpec => ({ ...spec, noExport: true });

const PARTY_NAME: Record<string, [string, string]> = {
  supplierId: ['supplierName', '供应商'],
  customerId: ['customerName', '客户'],
};

/** The stored fields of a member's documents (what the export shows, and what a save keeps). */
function fieldsOf(member: DocumentMember): FieldSpec[] {
  const fields: FieldSpec[] = [
    { name: 'no', label: '单号', type: 'text' },
    { name: member.timeField, label: member.timeLabel, type: 'datetime', required: member.family === 'finance' ? '订单时间不能为空' : `${member.timeLabel}不能为空` },
  ];
  if (member.party) {
    const [nameField, label] = PARTY_NAME[member.party]!;
    fields.push(hidden({ name: member.party, label, type: 'number', ...(member.partyRequired ? { required: `${label}不能为空` } : {}) }));
    fields.push(text(nameField, label));
  }
  fields.push(text('productNames', '产品信息'));
  if (member.family === 'finance') {
    fields.push(hidden(number('financeUserId', '财务人员编号')), text('financeUserName', '财务人员'));
  }
  if (member.party === 'customerId' && member.family !== 'finance') fields.push(hidden(number('saleUserId', '销售人员')));
  if (member.family === 'take') fields.push(hidden(number('orderId', '关联订单编号')), text('orderNo', '关联订单'));
  if (member.family !== 'stock') fields.push(hidden(number('accountId', '结算账户编号')), text('accountName', '结算账户'));
  fields.push(number('totalCount', '数量'));
  if (member.family === 'order') {
    fields.push(number('inCount', '入库数量'), number('outCount', '出库数量'), number('returnCount', '退货数量'));
    fields.push(number('totalProductPrice', '金额合计'), number('totalTaxPrice', '税额合计'));
  }
  if (member.family === 'order' || member.family === 'take') {
    fields.push(number('discountPercent', '优惠率（%）'), number('discountPrice', '优惠金额'));
  }
  if (member.family === 'order') fields.push(number('depositPrice', '订金'));
  if (member.family === 'take') fields.push(number('otherPrice', '其它费用'), number('totalProductPrice', '金额合计'), number('totalTaxPrice', '税额合计'));
  fields.push(number('totalPrice', '金额'));
  if (member.family === 'finance') fields.push(number('discountPrice', '优惠金额'));
  if (member.settledField) fields.push(number(member.settledField, '已结算金额'));
  if (member.nowField) fields.push(number(member.nowField, member.nowField === 'paymentPrice' ? '实际付款' : '实际收款'));
  fields.push(
    { name: 'status', label: '状态', type: 'dict', dict: 'erp_audit_status' },
    hidden(number('creator', '创建人编号')),
    text('creatorName', '创建人'),
    text('remark', '备注'),
    hidden(text('fileUrl', '附件')),
    hidden({ name: 'items', label: '明细', type: 'list' }),
  );
  return fields;
}

/** The member's table: the engine keeps the rows, answers get and export; the handler the rest. */
export function documentTable(member: DocumentMember): TableDescriptor {
  const filters: TableDescriptor['filters'] = [
    { name: 'no', kind: 'contains' },
    { name: member.timeField, kind: 'range' },
    { name: 'creator', kind: 'equal' },
    { name: 'status', kind: 'equal' },
    { name: 'remark', kind: 'contains' },
  ];
  if (member.party) filters.push({ name: member.party, kind: 'equal' });
  if (member.family !== 'stock') filters.push({ name: 'accountId', kind: 'equal' });
  if (member.family === 'take') filters.push({ name: 'orderNo', kind: 'contains' });
  if (member.family === 'finance') filters.push({ name: 'financeUserId', kind: 'equal' });
  return {
    prefix: member.prefix,
    noun: member.noun,
    exportName: member.exportName,
    fields: fieldsOf(member),
    filters,
    actions: ['get', 'export-excel'],
    rows: () => [],
  };
}

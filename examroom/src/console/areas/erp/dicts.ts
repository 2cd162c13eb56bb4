import type { DictRow } from '../../../data/types.js';

function rows(dictType: string, options: Array<[string, string, string?]>): DictRow[] {
  return options.map(([value, label, colorType]) => ({ dictType, value, label, colorType: colorType ?? '', cssClass: '' }));
}

/** Approval states of the documents and the kinds of stock movement. */
export const ERP_DICTS: DictRow[] = [
  ...rows('erp_audit_status', [['10', '未审核', 'warning'], ['20', '已审核', 'success']]),
  ...rows('erp_stock_record_biz_type', [
    ['10', '其它入库', 'success'], ['11', '其它入库（作废）', 'danger'],
    ['20', '其它出库', 'primary'], ['21', '其它出库（作废）', 'danger'],
    ['30', '调度入库', 'success'], ['31', '调度入库（作废）', 'danger'],
    ['32', '调度出库', 'primary'], ['33', '调度出库（作废）', 'danger'],
    ['40', '盘盈入库', 'success'], ['41', '盘盈入库（作废）', 'danger'],
    ['42', '盘亏出库', 'primary'], ['43', '盘亏出库（作废）', 'danger'],
    ['50', '销售出库', 'primary'], ['51', '销售出库（作废）', 'danger'],
    ['60', '销售退货入库', 'success'], ['61', '销售退货入库（作废）', 'danger'],
    ['70', '采购入库', 'success'], ['71', '采购入库（作废）', 'danger'],
    ['80', '采购退货出库', 'primary'], ['81', '采购退货出库（作废）', 'danger'],
  ]),
];

import { getAfterSalePage } from '@/api/mall/trade/afterSale'
import type { AfterSaleVO } from '@/api/mall/trade/afterSale'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

import { yuanText } from '../order/orderTexts'

/** The "全部" tab: a status of "0", which is never sent. */
export const ALL_STATUS = '0'

/** The page query without the "全部" status. */
export function afterSaleQuery(params: Record<string, unknown>): Record<string, unknown> {
  const query = { ...params }
  if (String(query.status) === ALL_STATUS) Reflect.deleteProperty(query, 'status')
  return query
}

export const afterSaleList: CrudListDescriptor<AfterSaleVO> = {
  name: '售后退款',
  api: {
    page: (params) => getAfterSalePage(afterSaleQuery(params as Record<string, unknown>)),
    delete: () => Promise.reject(new Error('售后单不能删除')),
  },
  permission: 'trade:after-sale',
  filters: [
    { field: 'spuName', label: '商品名称', kind: 'input', placeholder: '请输入商品 SPU 名称' },
    { field: 'no', label: '退款编号', kind: 'input', placeholder: '请输入退款编号' },
    { field: 'orderNo', label: '订单编号', kind: 'input', placeholder: '请输入订单编号' },
    { field: 'status', label: '售后状态', kind: 'dictSelect', dictType: DICT_TYPE.TRADE_AFTER_SALE_STATUS, valueType: 'str' },
    { field: 'way', label: '售后方式', kind: 'dictSelect', dictType: DICT_TYPE.TRADE_AFTER_SALE_WAY },
    { field: 'type', label: '售后类型', kind: 'dictSelect', dictType: DICT_TYPE.TRADE_AFTER_SALE_TYPE },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'no', label: '退款编号', minWidth: 160 },
    { field: 'orderNo', label: '订单编号', minWidth: 160 },
    { field: 'spuName', label: '商品信息', minWidth: 240 },
    // The list names the refund "订单金额".
    { field: 'refundPrice', label: '订单金额', minWidth: 110, formatter: (row) => yuanText(row.refundPrice) },
    { field: 'user', label: '买家', minWidth: 90, formatter: (row) => row.user?.nickname ?? '' },
    { field: 'createTime', label: '申请时间', kind: 'date' },
    { field: 'status', label: '售后状态', kind: 'dict', dictType: DICT_TYPE.TRADE_AFTER_SALE_STATUS, width: 110 },
    { field: 'way', label: '售后方式', kind: 'dict', dictType: DICT_TYPE.TRADE_AFTER_SALE_WAY, width: 100 },
  ],
  actions: { create: false, edit: false, delete: false },
}

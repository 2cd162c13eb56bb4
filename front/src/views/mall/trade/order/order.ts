import { getOrderPage } from '@/api/mall/trade/order'
import type { OrderVO } from '@/api/mall/trade/order'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

/** The order list: its filters; the rows are drawn by OrderTableColumn. */
export const orderList: CrudListDescriptor<OrderVO> = {
  name: '订单列表',
  api: {
    page: getOrderPage,
    // Orders are never deleted from the console; the list offers no delete link.
    delete: () => Promise.reject(new Error('订单不能删除')),
  },
  permission: 'trade:order',
  filters: [
    { field: 'status', label: '订单状态', kind: 'dictSelect', dictType: DICT_TYPE.TRADE_ORDER_STATUS },
    { field: 'payChannelCode', label: '支付方式', kind: 'dictSelect', dictType: DICT_TYPE.PAY_CHANNEL_CODE, valueType: 'str' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
    { field: 'terminal', label: '订单来源', kind: 'dictSelect', dictType: DICT_TYPE.TERMINAL },
    { field: 'type', label: '订单类型', kind: 'dictSelect', dictType: DICT_TYPE.TRADE_ORDER_TYPE },
    { field: 'deliveryType', label: '配送方式', kind: 'dictSelect', dictType: DICT_TYPE.TRADE_DELIVERY_TYPE },
  ],
  columns: [],
  actions: { create: false, edit: false, delete: false },
}

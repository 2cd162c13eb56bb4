// The demo orders: an order for a demo product is paid through the cashier and may be refunded.

import { DemoOrderApi, createDemoOrder } from '@/api/pay/demo/order'
import type { DemoOrderVO } from '@/api/pay/demo/order'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { fenToYuan } from '@/utils'
import { DICT_TYPE } from '@/utils/dict'

import { priceColumn } from '../../money'

/** The demo products (id, name, price in fen). */
export const DEMO_PRODUCTS = [
  { id: 1, name: '华为手机', price: 1 },
  { id: 2, name: '小米电视', price: 10 },
  { id: 3, name: '苹果手表', price: 100 },
  { id: 4, name: '华硕笔记本', price: 1000 },
  { id: 5, name: '蔚来汽车', price: 200000 },
]

export const REFUND_PENDING_TEXT = '退款中，等待退款结果'

export const demoOrderList: CrudListDescriptor<DemoOrderVO> = {
  name: '示例订单',
  api: DemoOrderApi,
  permission: 'pay:demo-order',
  filters: [],
  columns: [
    { field: 'id', label: '订单编号' },
    { field: 'userId', label: '用户编号' },
    { field: 'spuName', label: '商品名字' },
    priceColumn('price', '支付价格', undefined, '￥'),
    priceColumn('refundPrice', '退款金额', undefined, '￥'),
    { field: 'createTime', label: '创建时间', kind: 'date' },
    { field: 'payOrderId', label: '支付单号' },
    { field: 'payStatus', label: '是否支付', kind: 'dict', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING },
    { field: 'payTime', label: '支付时间', kind: 'date' },
    { field: 'refundTime', label: '退款时间', width: 180 },
  ],
  actions: { create: '发起订单', edit: false, delete: false },
}

type DemoOrderForm = { spuId?: number }

export const demoOrderForm: CrudFormDescriptor<DemoOrderForm> = {
  api: {
    get: () => Promise.reject(new Error('示例订单只能新建')),
    create: (data) => createDemoOrder({ spuId: Number(data.spuId) }),
    update: () => Promise.reject(new Error('示例订单只能新建')),
  },
  width: '500px',
  titles: { create: '发起订单' },
  initial: () => ({ spuId: undefined }),
  fields: [
    {
      field: 'spuId',
      label: '商品',
      kind: 'select',
      placeholder: '请输入下单商品',
      width: '380px',
      options: DEMO_PRODUCTS.map((product) => ({ label: `${product.name} ￥${fenToYuan(product.price)}`, value: product.id })),
    },
  ],
  rules: { spuId: [{ required: true, message: '商品编号不能为空', trigger: 'blur' }] },
}

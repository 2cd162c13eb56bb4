// The order detail's dialogs (ship, remark, address, price): each reads the order when it opens
// and sends only its own fields.

import {
  deliveryOrder,
  getOrder,
  updateOrderAddress,
  updateOrderPrice,
  updateOrderRemark,
  type OrderVO,
} from '@/api/mall/trade/order'
import type { CrudFormDescriptor, FormApi } from '@/components/CrudList/types'
import { fenToYuan, yuanToFen } from '@/utils'

/** What a page uses of an order dialog. */
export interface OrderDialogExposed {
  open: (order: { id: number }) => Promise<void>
}

/** These dialogs only change an existing order. */
function noCreate(): Promise<never> {
  return Promise.reject(new Error('订单由商城下单生成，这里只能修改'))
}

async function loadOrder(id: number | string): Promise<OrderVO> {
  const order = await getOrder(id)
  if (!order) throw new Error('交易订单不存在')
  return order
}

export const EXPRESS_WAY = 'express'
export const NONE_WAY = 'none'

export interface DeliveryForm {
  id: number
  expressType: typeof EXPRESS_WAY | typeof NONE_WAY
  logisticsId?: number
  logisticsNo: string
}

/** The ship request: "无需发货" ships with logistics id 0 and no number, whatever was typed. */
export function deliveryRequest(form: DeliveryForm): { id: number; logisticsId: number; logisticsNo: string } {
  if (form.expressType === NONE_WAY) return { id: form.id, logisticsId: 0, logisticsNo: '' }
  return { id: form.id, logisticsId: Number(form.logisticsId), logisticsNo: form.logisticsNo }
}

/** The ship form of an order: one shipped without logistics (id 0) opens on "无需发货". */
export function deliveryFormOf(order: Pick<OrderVO, 'id' | 'logisticsId' | 'logisticsNo'>): DeliveryForm {
  const none = order.logisticsId === 0
  return { id: order.id, expressType: none ? NONE_WAY : EXPRESS_WAY, logisticsId: none ? undefined : (order.logisticsId ?? undefined), logisticsNo: order.logisticsNo ?? '' }
}

const deliveryApi: FormApi<DeliveryForm> = {
  get: async (id) => deliveryFormOf(await loadOrder(id)),
  create: noCreate,
  update: (form) => deliveryOrder(deliveryRequest(form)),
}

const byExpress = (form: Record<string, unknown>) => form.expressType === EXPRESS_WAY

export const deliveryForm: CrudFormDescriptor<DeliveryForm> = {
  api: deliveryApi,
  width: '45%',
  labelWidth: '80px',
  titles: { update: '订单发货' },
  initial: () => ({ id: 0, expressType: EXPRESS_WAY, logisticsId: undefined, logisticsNo: '' }),
  fields: [
    {
      field: 'expressType',
      label: '发货方式',
      kind: 'radio',
      options: [
        { label: '快递物流', value: EXPRESS_WAY },
        { label: '无需发货', value: NONE_WAY },
      ],
    },
    { field: 'logisticsId', label: '物流公司', kind: 'select', shownWhen: byExpress },
    { field: 'logisticsNo', label: '物流单号', kind: 'input', shownWhen: byExpress },
  ],
  rules: {
    logisticsId: [{ required: true, message: '物流公司不能为空', trigger: 'change' }],
    logisticsNo: [{ required: true, message: '物流单号不能为空', trigger: 'blur' }],
  },
}

export interface RemarkForm {
  id: number
  remark: string
}

export const remarkForm: CrudFormDescriptor<RemarkForm> = {
  api: {
    get: async (id) => {
      const order = await loadOrder(id)
      return { id: order.id, remark: order.remark ?? '' }
    },
    create: noCreate,
    update: (form) => updateOrderRemark({ id: form.id, remark: form.remark }),
  },
  width: '45%',
  titles: { update: '商家备注' },
  initial: () => ({ id: 0, remark: '' }),
  fields: [{ field: 'remark', label: '备注', kind: 'textarea', placeholder: '请输入订单备注', props: { rows: 3 } }],
}

export interface AddressForm {
  id: number
  receiverName: string
  receiverMobile: string
  receiverAreaId?: number
  receiverDetailAddress: string
}

export const addressForm: CrudFormDescriptor<AddressForm> = {
  api: {
    get: async (id) => {
      const order = await loadOrder(id)
      return {
        id: order.id,
        receiverName: order.receiverName ?? '',
        receiverMobile: order.receiverMobile ?? '',
        receiverAreaId: order.receiverAreaId,
        receiverDetailAddress: order.receiverDetailAddress ?? '',
      }
    },
    create: noCreate,
    update: (form) =>
      updateOrderAddress({
        id: form.id,
        receiverName: form.receiverName,
        receiverMobile: form.receiverMobile,
        receiverAreaId: Number(form.receiverAreaId),
        receiverDetailAddress: form.receiverDetailAddress,
      }),
  },
  width: '45%',
  titles: { update: '修改订单收货地址' },
  initial: () => ({ id: 0, receiverName: '', receiverMobile: '', receiverAreaId: undefined, receiverDetailAddress: '' }),
  fields: [
    { field: 'receiverName', label: '收件人', kind: 'input' },
    { field: 'receiverMobile', label: '手机号', kind: 'input' },
    { field: 'receiverAreaId', label: '所在地', kind: 'input' },
    { field: 'receiverDetailAddress', label: '详细地址', kind: 'textarea', props: { rows: 3 } },
  ],
  rules: {
    receiverName: [{ required: true, message: '收件人不能为空', trigger: 'blur' }],
    receiverMobile: [{ required: true, message: '手机号不能为空', trigger: 'blur' }],
    receiverAreaId: [{ required: true, message: '所在地不能为空', trigger: 'change' }],
    receiverDetailAddress: [{ required: true, message: '详细地址不能为空', trigger: 'blur' }],
  },
}

export interface PriceForm {
  id: number
  /** The order's pay price and current adjustment, fen. */
  payPrice: number
  currentAdjustPrice: number
  /** Typed, yuan. */
  adjustPrice: number
}

export const priceForm: CrudFormDescriptor<PriceForm> = {
  api: {
    get: async (id) => {
      const order = await loadOrder(id)
      return { id: order.id, payPrice: order.payPrice, currentAdjustPrice: order.adjustPrice, adjustPrice: Number(fenToYuan(order.adjustPrice)) }
    },
    create: noCreate,
    // Only the id and the adjustment in fen are sent.
    update: (form) => updateOrderPrice({ id: form.id, adjustPrice: yuanToFen(form.adjustPrice) }),
  },
  width: '45%',
  labelWidth: '100px',
  titles: { update: '订单调价' },
  initial: () => ({ id: 0, payPrice: 0, currentAdjustPrice: 0, adjustPrice: 0 }),
  fields: [
    { field: 'payPrice', label: '应付金额(总)', kind: 'input' },
    { field: 'adjustPrice', label: '订单调价', kind: 'number', props: { precision: 2 } },
    { field: 'preview', label: '调价后', kind: 'input' },
  ],
}

import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

/** One row of a template's "运费" table: prices in fen on the wire, yuan in the form. */
export interface ExpressTemplateChargeVO {
  areaIds: number[]
  startCount: number
  startPrice: number
  extraCount: number
  extraPrice: number
}

/** One row of a template's "包邮区域" table. */
export interface ExpressTemplateFreeVO {
  areaIds: number[]
  freeCount: number
  freePrice: number
}

/** A freight template that prices express delivery by region. */
export interface DeliveryExpressTemplateVO {
  id?: number
  name: string
  /** `EXPRESS_CHARGE_MODE`: 1 by count, 2 by weight, 3 by volume. */
  chargeMode: number
  sort: number
  charges: ExpressTemplateChargeVO[]
  frees: ExpressTemplateFreeVO[]
  createTime?: number
}

export const DeliveryExpressTemplateApi = crudApi<DeliveryExpressTemplateVO>('/trade/delivery/express-template', {
  simpleList: 'list-all-simple',
})

/** The templates a product's delivery settings choose from. */
export const getSimpleTemplateList = () =>
  request.get<Array<{ id: number; name: string }>>({ url: '/trade/delivery/express-template/list-all-simple' })

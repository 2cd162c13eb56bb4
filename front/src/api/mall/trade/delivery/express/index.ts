import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

/** An express company orders are shipped with. */
export interface DeliveryExpressVO {
  id?: number
  code: string
  name: string
  logo: string
  sort?: number
  status: number
  createTime?: number
}

/** Picker entry of the ship dialog and the order filters. */
export interface DeliveryExpressSimpleVO {
  id: number
  code: string
  name: string
}

export const DeliveryExpressApi = crudApi<DeliveryExpressVO>('/trade/delivery/express', { simpleList: 'list-all-simple' })

/** The enabled express companies, for the ship dialog and the order list's filter. */
export const getSimpleDeliveryExpressList = () =>
  request.get<DeliveryExpressSimpleVO[]>({ url: '/trade/delivery/express/list-all-simple' })

import type { Id } from '@/api/crud'
import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

/** An IoT product: the type of a set of devices. */
export interface ProductVO {
  id?: number
  name: string
  productKey: string
  categoryId?: number
  categoryName?: string
  icon?: string
  picUrl?: string
  description?: string
  /** `IOT_PRODUCT_DEVICE_TYPE`: 0 DEVICE, 1 GATEWAY_SUB, 2 GATEWAY. */
  deviceType?: number
  netType?: number
  protocolType?: number
  protocolId?: number
  /** `IOT_DATA_FORMAT`: 0 JSON, 1 CUSTOMIZE. */
  dataFormat?: number
  /** `IOT_VALIDATE_TYPE`: 0 WEAK, 1 NONE. */
  validateType?: number
  /** `IOT_PRODUCT_STATUS`: 0 not published, 1 published. */
  status?: number
  createTime?: string | number
  deviceCount?: number
}

/** Device types of a product. */
export const DeviceTypeEnum = {
  DEVICE: 0,
  GATEWAY_SUB: 1,
  GATEWAY: 2,
} as const

/** Publishing states of a product. */
export const ProductStatusEnum = {
  UNPUBLISHED: 0,
  PUBLISHED: 1,
} as const

/** Calls under /iot/product. */
export const ProductApi = {
  ...crudApi<ProductVO>('/iot/product'),
  /** Publishing goes by query parameters, not by a body. */
  updateProductStatus: (id: Id, status: number) =>
    request.put<boolean>({ url: '/iot/product/update-status', params: { id, status } }),
  simpleProducts: () => request.get<ProductVO[]>({ url: '/iot/product/simple-list' }),
}

import { crudApi } from '@/api/crud'

/** A group of devices. */
export interface DeviceGroupVO {
  id?: number
  name: string
  /** `COMMON_STATUS`. */
  status: number
  description?: string
  createTime?: string | number
  /** Read only. */
  deviceCount?: number
}

/** Calls under /iot/device-group. */
export const DeviceGroupApi = crudApi<DeviceGroupVO>('/iot/device-group')

import { crudApi } from '@/api/crud'

/** A data bridge: forwards device data to, or takes it from, an outside system. */
export interface DataBridgeVO {
  id?: number
  name?: string
  description?: string
  /** `COMMON_STATUS`; 0 for a new bridge. */
  status: number
  /** `IOT_DATA_BRIDGE_DIRECTION_ENUM`; 1 for a new bridge. */
  direction: number
  /** `IOT_DATA_BRIDGE_TYPE_ENUM`; 1 for a new bridge. */
  type: number
  config: Record<string, unknown>
  createTime?: number
}

/** Calls under /iot/data-bridge. */
export const DataBridgeApi = crudApi<DataBridgeVO>('/iot/data-bridge')

import type { Id, PageResult } from '@/api/crud'
import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

/** `DeviceStateEnum`: the connection state of a device. */
export const DeviceStateEnum = {
  INACTIVE: 0,
  ONLINE: 1,
  OFFLINE: 2,
} as const

/** A device of an IoT product. */
export interface DeviceVO {
  id?: number
  productId?: number
  deviceKey: string
  deviceName: string
  nickname?: string
  picUrl?: string
  gatewayId?: number
  deviceType?: number
  serialNumber?: string
  groupIds: number[]
  state?: number
  activeTime?: number
  onlineTime?: number
  offlineTime?: number
  createTime?: number
  config?: string
}

/** The latest value of one property of a device. */
export interface DevicePropertyVO {
  property: { identifier: string; name: string; dataType: string }
  value: unknown
  updateTime: number | null
}

export interface DevicePropertyHistoryVO {
  updateTime: number
  value: unknown
}

export interface DeviceLogVO {
  ts: number
  type: string
  identifier: string
  content: string
}

/** A message sent on a device's behalf. */
export interface DeviceUpstreamReqVO {
  id: number
  type: 'property' | 'state' | 'event'
  identifier: string
  data: unknown
}

export interface MqttConnectionParamsVO {
  mqttClientId?: string
  mqttUsername?: string
  mqttPassword?: string
}

/** What an import did: names created and updated, and the names refused with their reasons. */
export interface DeviceImportResult {
  createDeviceNames: string[]
  updateDeviceNames: string[]
  failureDeviceNames: Record<string, string>
}

export interface DeviceSimpleVO {
  id: number
  deviceName: string
  nickname?: string
  productId: number
  deviceType: number
}

/** Calls under /iot/device. */
export const DeviceApi = {
  ...crudApi<DeviceVO>('/iot/device'),
  updateDeviceGroup: (data: { ids: Id[]; groupIds: number[] }) => request.put<boolean>({ url: '/iot/device/update-group', data }),
  /** Only `id` and `config` are sent: the server keeps the rest. */
  updateDeviceConfig: (id: Id, config: string) => request.put<boolean>({ url: '/iot/device/update', data: { id, config } }),
  getDeviceCount: (productId: Id) => request.get<number>({ url: '/iot/device/count', params: { productId } }),
  getSimpleDeviceList: (deviceType?: number) => request.get<DeviceSimpleVO[]>({ url: '/iot/device/simple-list', params: { deviceType } }),
  importDeviceTemplate: () => request.download({ url: '/iot/device/get-import-template' }),
  upstreamDevice: (data: DeviceUpstreamReqVO) => request.post<boolean>({ url: '/iot/device/upstream', data }),
  getLatestDeviceProperties: (params: { deviceId: Id; identifier?: string; name?: string }) =>
    request.get<DevicePropertyVO[]>({ url: '/iot/device/property/latest', params }),
  getHistoryDevicePropertyPage: (params: object) =>
    request.get<PageResult<DevicePropertyHistoryVO>>({ url: '/iot/device/property/history-page', params }),
  getDeviceLogPage: (params: object) => request.get<PageResult<DeviceLogVO>>({ url: '/iot/device/log/page', params }),
  getMqttConnectionParams: (deviceId: Id) =>
    request.get<MqttConnectionParamsVO>({ url: '/iot/device/mqtt-connection-params', params: { deviceId } }),
  importDevices: (file: File, updateSupport: number | boolean) =>
    request.upload<DeviceImportResult>({ url: '/iot/device/import', params: { updateSupport }, data: { file } }),
}

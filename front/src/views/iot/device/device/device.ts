// The device list and the dialog's record.

import type { Ref } from 'vue'

import type { SimpleOption } from '@/api/crud'
import { DeviceApi, DeviceStateEnum } from '@/api/iot/device/device'
import type { DeviceVO } from '@/api/iot/device/device'
import type { ProductVO } from '@/api/iot/product/product'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { generateRandomStr } from '@/utils'
import { DICT_TYPE } from '@/utils/dict'

import { deviceRules } from './deviceRules'

export const DEVICE_KEY_LENGTH = 16

export const isOnline = (device: DeviceVO) => Number(device.state) === DeviceStateEnum.ONLINE

/** The name of a product from the loaded list, or "-". */
export function productName(products: readonly ProductVO[], productId: unknown): string {
  return products.find((p) => p.id === Number(productId))?.name ?? '-'
}

export function deviceListDescriptor(products: Ref<ProductVO[]>, groups: Ref<SimpleOption[]>): CrudListDescriptor<DeviceVO> {
  return {
    name: '物联网设备',
    api: DeviceApi,
    permission: 'iot:device',
    filters: [
      {
        field: 'productId',
        label: '产品',
        kind: 'select',
        placeholder: '请选择产品',
        options: () => products.value.map((p) => ({ label: p.name, value: p.id as number })),
      },
      { field: 'deviceName', label: 'DeviceName', kind: 'input', placeholder: '请输入 DeviceName' },
      { field: 'nickname', label: '备注名称', kind: 'input', placeholder: '请输入备注名称' },
      { field: 'deviceType', label: '设备类型', kind: 'dictSelect', dictType: DICT_TYPE.IOT_PRODUCT_DEVICE_TYPE, placeholder: '请选择设备类型' },
      { field: 'status', label: '设备状态', kind: 'dictSelect', dictType: DICT_TYPE.IOT_DEVICE_STATE, placeholder: '请选择设备状态' },
      {
        field: 'groupId',
        label: '设备分组',
        kind: 'select',
        placeholder: '请选择设备分组',
        options: () => groups.value.map((g) => ({ label: g.name, value: g.id })),
      },
    ],
    columns: [
      { field: 'deviceName', label: 'DeviceName', minWidth: 140 },
      { field: 'nickname', label: '备注名称' },
      { field: 'productId', label: '所属产品', formatter: (row) => productName(products.value, row.productId) },
      { field: 'deviceType', label: '设备类型', kind: 'dict', dictType: DICT_TYPE.IOT_PRODUCT_DEVICE_TYPE },
      { field: 'groupIds', label: '所属分组', minWidth: 140 },
      { field: 'state', label: '设备状态', kind: 'dict', dictType: DICT_TYPE.IOT_DEVICE_STATE },
      { field: 'onlineTime', label: '最后上线时间', kind: 'date' },
    ],
    exportable: true,
    batchDelete: true,
  }
}

export const deviceForm: CrudFormDescriptor<DeviceVO> = {
  api: DeviceApi,
  labelWidth: '100px',
  initial: () => ({ id: undefined, productId: undefined, deviceKey: generateRandomStr(DEVICE_KEY_LENGTH), deviceName: '', groupIds: [] }),
  fields: [],
  rules: deviceRules,
}

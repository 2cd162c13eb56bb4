import type { TableDescriptor } from '../../../types.js';
import { IOT_PRODUCTS } from './product.js';

const HOUR = 3_600_000;

/** A sample device: every product has some, in every state. */
function sample(i: number, now: number) {
  const product = IOT_PRODUCTS[i % IOT_PRODUCTS.length]!;
  // 0 inactive, 1 online, 2 offline; every product gets devices in each state.
  const state = (i + Math.floor(i / IOT_PRODUCTS.length)) % 3;
  const active = state !== 0;
  return {
    id: i + 1,
    productId: product.id,
    deviceKey: `dk${String(i + 1).padStart(3, '0')}${product.productKey.slice(0, 11)}`,
    deviceName: `${product.productKey.slice(0, 4).toLowerCase()}_dev_${String(i + 1).padStart(2, '0')}`,
    nickname: `实训设备${i + 1}号`,
    picUrl: null,
    gatewayId: product.deviceType === 1 ? 3 : null,
    deviceType: product.deviceType,
    serialNumber: `SN-2024-${String(i + 1).padStart(4, '0')}`,
    groupIds: [1 + (i % 5)],
    state,
    activeTime: active ? now - (48 - i) * HOUR : null,
    onlineTime: active ? now - (24 - (i % 20)) * HOUR : null,
    offlineTime: state === 2 ? now - (i % 10) * HOUR : null,
    config: JSON.stringify({ reportInterval: 60, threshold: { temperature: 35 } }),
  };
}

export function deviceTable(now: number = Date.now()): TableDescriptor {
  return {
    prefix: '/iot/device',
    noun: '设备',
    exportName: '物联网设备',
    fields: [
      { name: 'productId', label: '产品', type: 'number', required: '产品不能为空' },
      { name: 'deviceKey', label: 'DeviceKey', type: 'text', required: 'DeviceKey 不能为空', unique: '已经存在该 DeviceKey 的设备' },
      { name: 'deviceName', label: 'DeviceName', type: 'text', required: 'DeviceName 不能为空', unique: '已经存在该 DeviceName 的设备' },
      { name: 'nickname', label: '备注名称', type: 'text' },
      { name: 'picUrl', label: '设备图片', type: 'text' },
      { name: 'gatewayId', label: '网关设备', type: 'number' },
      { name: 'deviceType', label: '设备类型', type: 'dict', dict: 'iot_product_device_type' },
      { name: 'serialNumber', label: '设备序列号', type: 'text' },
      { name: 'groupIds', label: '设备分组', type: 'list', noExport: true },
      { name: 'state', label: '设备状态', type: 'dict', dict: 'iot_device_state', defaultValue: 0 },
      { name: 'activeTime', label: '激活时间', type: 'datetime' },
      { name: 'onlineTime', label: '最后上线时间', type: 'datetime' },
      { name: 'offlineTime', label: '最后离线时间', type: 'datetime' },
      { name: 'config', label: '设备配置', type: 'text', noExport: true },
    ],
    filters: [
      { name: 'deviceName', kind: 'contains' },
      { name: 'nickname', kind: 'contains' },
      { name: 'productId', kind: 'equal' },
      { name: 'deviceType', kind: 'equal' },
      { name: 'status', kind: 'equal', field: 'state' },
      { name: 'createTime', kind: 'range' },
    ],
    actions: ['page', 'get', 'create', 'update', 'delete', 'delete-list', 'export-excel'],
    simpleFields: ['id', 'deviceName', 'nickname', 'productId', 'deviceType'],
    rows: () => Array.from({ length: 24 }, (_, i) => sample(i, now)),
  };
}

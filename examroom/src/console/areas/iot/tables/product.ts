import type { TableDescriptor } from '../../../types.js';

/** Products of the training rooms; the first is published, the others are still being modelled. */
export const IOT_PRODUCTS = [
  { id: 1, name: '温湿度传感器', productKey: 'hT7kQ2mZ9xLp4sVb', categoryId: 1, deviceType: 0, netType: 0, status: 1, description: '实训室温湿度采集终端' },
  { id: 2, name: '智能灯控面板', productKey: 'Lg3nW8rTq5YcZ1aK', categoryId: 2, deviceType: 1, protocolType: 2, status: 0, description: '教室照明的 ZigBee 子设备' },
  { id: 3, name: '边缘网关 EG100', productKey: 'Gw6pX2dR4vN8mB0e', categoryId: 6, deviceType: 2, netType: 2, status: 0, description: '连接各实训台子设备的网关' },
  { id: 4, name: '智能电表', productKey: 'Em9sK1yU7tH3cF5j', categoryId: 4, deviceType: 0, netType: 1, status: 0, description: '机房三相电表' },
  { id: 5, name: '门禁考勤机', productKey: 'Ac2bV6nM8qP4wE1r', categoryId: 3, deviceType: 0, netType: 2, status: 0, description: '实训室门口的人脸考勤' },
  { id: 6, name: '烟雾报警器', productKey: 'Sm5dF9gH2jK7lQ3w', categoryId: 5, deviceType: 1, protocolType: 2, status: 0, description: '走廊烟感子设备' },
];

export const PRODUCT_TABLE: TableDescriptor = {
  prefix: '/iot/product',
  noun: '产品',
  exportName: '物联网产品',
  fields: [
    { name: 'name', label: '产品名称', type: 'text', required: '产品名称不能为空' },
    { name: 'productKey', label: 'ProductKey', type: 'text', required: 'ProductKey 不能为空', unique: '已经存在该 ProductKey 的产品' },
    { name: 'categoryId', label: '产品分类', type: 'number', required: '产品分类不能为空' },
    { name: 'categoryName', label: '品类', type: 'text' },
    { name: 'icon', label: '产品图标', type: 'text' },
    { name: 'picUrl', label: '产品图片', type: 'text' },
    { name: 'description', label: '产品描述', type: 'text' },
    { name: 'deviceType', label: '设备类型', type: 'dict', dict: 'iot_product_device_type', required: '设备类型不能为空' },
    { name: 'netType', label: '联网方式', type: 'dict', dict: 'iot_net_type' },
    { name: 'protocolType', label: '接入网关协议', type: 'dict', dict: 'iot_protocol_type' },
    { name: 'protocolId', label: '协议编号', type: 'number' },
    { name: 'dataFormat', label: '数据格式', type: 'dict', dict: 'iot_data_format', defaultValue: 0 },
    { name: 'validateType', label: '数据校验级别', type: 'dict', dict: 'iot_validate_type', defaultValue: 0 },
    { name: 'status', label: '产品状态', type: 'dict', dict: 'iot_product_status', defaultValue: 0 },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'productKey', kind: 'contains' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'simple-list', 'get', 'create', 'update', 'delete', 'export-excel'],
  simpleFields: ['id', 'name', 'productKey', 'deviceType'],
  rows: () => IOT_PRODUCTS.map((p) => ({ dataFormat: 0, validateType: 0, icon: null, picUrl: null, ...p })),
};

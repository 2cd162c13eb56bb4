import type { TableDescriptor } from '../../../types.js';

// [name, description]: kinds of devices of the school's IoT training rooms.
const CATEGORIES: Array<[string, string]> = [
  ['环境监测', '温湿度、光照、空气质量等环境传感器'],
  ['智能照明', '教室与实训室的照明控制'],
  ['智能门禁', '实训室门禁与考勤终端'],
  ['能源计量', '电表、水表等计量终端'],
  ['安防监控', '烟感、红外、摄像头等安防设备'],
  ['网关设备', '连接子设备的边缘网关'],
  ['工业控制', 'PLC 与工业现场设备'],
  ['智慧农业', '大棚土壤与灌溉设备'],
  ['智能家居', '家居实训台上的设备'],
  ['可穿戴设备', '手环与定位胸卡'],
  ['机房动环', '机房温度、UPS 与空调监控'],
  ['车联网', '实训车辆的车载终端'],
  ['消防设施', '消防栓压力与喷淋监测'],
  ['水质监测', '水质 pH、浊度监测'],
  ['噪声监测', '教学楼噪声分贝监测'],
  ['智慧教室', '多媒体讲台与电子班牌'],
  ['实验仪器', '实训用示波器与电源'],
  ['电梯物联', '电梯运行状态监测'],
  ['智慧停车', '车位检测与道闸'],
  ['资产定位', 'RFID 资产标签'],
  ['气象站', '校园小型气象站'],
  ['储能设备', '光伏与储能电池'],
];

export const PRODUCT_CATEGORY_TABLE: TableDescriptor = {
  prefix: '/iot/product-category',
  noun: '产品分类',
  fields: [
    { name: 'name', label: '分类名字', type: 'text', required: '分类名字不能为空', unique: '已经存在该名字的产品分类' },
    { name: 'sort', label: '分类排序', type: 'number', required: '分类排序不能为空' },
    { name: 'status', label: '分类状态', type: 'dict', dict: 'common_status', required: '分类状态不能为空' },
    { name: 'description', label: '分类描述', type: 'text' },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'simple-list', 'get', 'create', 'update', 'delete'],
  simpleFields: ['id', 'name'],
  rows: () => CATEGORIES.map(([name, description], i) => ({ id: i + 1, name, sort: i + 1, status: i === 20 ? 1 : 0, description })),
};

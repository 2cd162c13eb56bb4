import type { TableDescriptor } from '../../../types.js';

type Specs = Record<string, unknown>;

function property(productId: number, productKey: string, identifier: string, name: string, dataType: string, specs: Specs, accessMode = 'r') {
  return { productId, productKey, identifier, name, type: 1, dataType, description: '', property: { identifier, name, accessMode, dataType, ...specs } };
}

const KEY = 'hT7kQ2mZ9xLp4sVb';
const MINUTES_PARAM = { identifier: 'minutes', name: '时长', description: '', dataType: 'int', paraOrder: 0, direction: 'input', dataSpecs: { dataType: 'int', min: 1, max: 60, step: 1, unit: 'min', unitName: '分钟' } };

/** The thermometer's thing model holds every data type, a service and an event. */
const MODELS = [
  property(1, KEY, 'temperature', '温度', 'float', { dataSpecs: { dataType: 'float', min: -40, max: 85, step: 0.1, unit: '°C', unitName: '摄氏度' } }),
  property(1, KEY, 'humidity', '湿度', 'int', { dataSpecs: { dataType: 'int', min: 0, max: 100, step: 1, unit: '%RH', unitName: '相对湿度' } }),
  property(1, KEY, 'voltage', '电池电压', 'double', { dataSpecs: { dataType: 'double', min: 0, max: 5, step: 0.01, unit: 'V', unitName: '伏特' } }),
  property(1, KEY, 'mode', '工作模式', 'enum', { dataSpecsList: [{ dataType: 'enum', name: '节能', value: 0 }, { dataType: 'enum', name: '标准', value: 1 }] }, 'rw'),
  property(1, KEY, 'alarmSwitch', '告警开关', 'bool', { dataSpecsList: [{ dataType: 'bool', name: '关', value: 0 }, { dataType: 'bool', name: '开', value: 1 }] }, 'rw'),
  property(1, KEY, 'location', '安装位置', 'text', { dataSpecs: { dataType: 'text', length: 64 } }, 'rw'),
  property(1, KEY, 'sampleTime', '采样时间', 'date', { dataSpecs: { dataType: 'date' } }),
  property(1, KEY, 'gps', '坐标', 'struct', {
    dataSpecsList: [
      { identifier: 'lng', name: '经度', description: '', dataType: 'struct', childDataType: 'double', dataSpecs: { dataType: 'double', min: -180, max: 180, step: 0.000001, unit: '', unitName: '' } },
      { identifier: 'lat', name: '纬度', description: '', dataType: 'struct', childDataType: 'double', dataSpecs: { dataType: 'double', min: -90, max: 90, step: 0.000001, unit: '', unitName: '' } },
    ],
  }),
  property(1, KEY, 'history', '最近读数', 'array', { dataSpecs: { dataType: 'array', childDataType: 'float', size: 10 } }),
  {
    productId: 1, productKey: KEY, identifier: 'calibrate', name: '校准', type: 2, dataType: undefined, description: '按时长校准传感器',
    service: { identifier: 'calibrate', name: '校准', callType: 'async', inputParams: [MINUTES_PARAM], outputParams: [] },
  },
  {
    productId: 1, productKey: KEY, identifier: 'overheat', name: '高温告警', type: 3, dataType: undefined, description: '温度超过阈值',
    event: { identifier: 'overheat', name: '高温告警', type: 'alert', outputParams: [{ ...MINUTES_PARAM, identifier: 'value', name: '温度值', direction: 'output', dataType: 'float', dataSpecs: { dataType: 'float', min: -40, max: 85, step: 0.1, unit: '°C', unitName: '摄氏度' } }] },
  },
  property(4, 'Em9sK1yU7tH3cF5j', 'power', '有功功率', 'double', { dataSpecs: { dataType: 'double', min: 0, max: 100000, step: 0.1, unit: 'W', unitName: '瓦特' } }),
  property(4, 'Em9sK1yU7tH3cF5j', 'energy', '累计电量', 'double', { dataSpecs: { dataType: 'double', min: 0, max: 99999999, step: 0.01, unit: 'kWh', unitName: '千瓦时' } }),
];

export const THING_MODEL_TABLE: TableDescriptor = {
  prefix: '/iot/thing-model',
  noun: '物模型功能',
  fields: [
    { name: 'productId', label: '产品', type: 'number', required: '产品编号不能为空' },
    { name: 'productKey', label: 'ProductKey', type: 'text' },
    { name: 'identifier', label: '标识符', type: 'text', required: '标识符不能为空' },
    { name: 'name', label: '功能名称', type: 'text', required: '功能名称不能为空' },
    { name: 'description', label: '描述', type: 'text' },
    { name: 'type', label: '功能类型', type: 'dict', dict: 'iot_thing_model_type', required: '功能类型不能为空' },
    { name: 'dataType', label: '数据类型', type: 'text' },
    { name: 'property', label: '属性', type: 'object', noExport: true },
    { name: 'service', label: '服务', type: 'object', noExport: true },
    { name: 'event', label: '事件', type: 'object', noExport: true },
  ],
  filters: [
    { name: 'productId', kind: 'equal' },
    { name: 'type', kind: 'equal' },
  ],
  actions: ['page', 'list', 'get', 'create', 'update', 'delete'],
  order: (a, b) => a.id - b.id,
  rows: () => MODELS.map((m, i) => ({ id: i + 1, ...m })),
};

import type { TableDescriptor } from '../../../types.js';

// [name, type, direction, config]
const BRIDGES: Array<[string, number, number, Record<string, unknown>]> = [
  ['告警推送到教务系统', 1, 2, { type: '1', url: 'https://jw.example.edu.cn/api/iot/alarm', method: 'POST', headers: { 'X-Source': 'iot' }, query: {}, body: '' }],
  ['温湿度转发 MQTT', 10, 2, { type: '10', url: 'tcp://mqtt.example.edu.cn:1883', username: 'iot', password: 'mqtt-secret', clientId: 'bridge-01', topic: 'lab/env' }],
  ['设备消息入 Kafka', 32, 2, { type: '32', bootstrapServers: 'kafka.example.edu.cn:9092', username: 'iot', password: 'kafka-secret', ssl: false, topic: 'device-messages' }],
  ['指令来自 RocketMQ', 30, 1, { type: '30', nameServer: 'rocketmq.example.edu.cn:9876', accessKey: 'ak-iot', secretKey: 'sk-iot', group: 'iot-group', topic: 'commands', tags: '' }],
  ['能耗入 RabbitMQ', 31, 2, { type: '31', host: 'rabbit.example.edu.cn', port: 5672, virtualHost: '/', username: 'iot', password: 'rabbit-secret', exchange: 'energy', routingKey: 'meter', queue: 'energy-q' }],
  ['状态写入 Redis Stream', 21, 2, { type: '21', host: 'redis.example.edu.cn', port: 6379, password: 'redis-secret', database: 0, topic: 'device-state' }],
  ['TCP 透传', 2, 1, {}],
  ['WebSocket 大屏推送', 3, 2, {}],
  ['数据库归档', 20, 2, {}],
];

export const DATA_BRIDGE_TABLE: TableDescriptor = {
  prefix: '/iot/data-bridge',
  noun: '数据桥梁',
  exportName: '数据桥梁',
  fields: [
    { name: 'name', label: '桥梁名称', type: 'text', required: '桥梁名称不能为空', unique: '已经存在该名称的数据桥梁' },
    { name: 'description', label: '桥梁描述', type: 'text' },
    { name: 'status', label: '桥梁状态', type: 'dict', dict: 'common_status', required: '桥梁状态不能为空' },
    { name: 'direction', label: '桥梁方向', type: 'dict', dict: 'iot_data_bridge_direction_enum', required: '桥梁方向不能为空' },
    { name: 'type', label: '桥梁类型', type: 'dict', dict: 'iot_data_bridge_type_enum', required: '桥梁类型不能为空' },
    { name: 'config', label: '桥梁配置', type: 'object', noExport: true, defaultValue: {} },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'description', kind: 'contains' },
    { name: 'status', kind: 'equal' },
    { name: 'direction', kind: 'equal' },
    { name: 'type', kind: 'equal' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'get', 'create', 'update', 'delete', 'export-excel'],
  rows: () => BRIDGES.map(([name, type, direction, config], i) => ({ id: i + 1, name, type, direction, config, status: i % 4 === 3 ? 1 : 0, description: `${name}（实训平台）` })),
};

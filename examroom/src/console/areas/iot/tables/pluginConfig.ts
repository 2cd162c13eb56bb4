import type { TableDescriptor } from '../../../types.js';

// [pluginKey, name, version, status, deployType, protocol]
const PLUGINS: Array<[string, string, string, 0 | 1, 0 | 1, string]> = [
  ['http-gateway', 'HTTP 接入插件', '1.2.0', 1, 0, 'HTTP'],
  ['mqtt-broker', 'MQTT 接入插件', '2.0.1', 1, 0, 'MQTT'],
  ['modbus-tcp', 'Modbus TCP 插件', '1.0.3', 0, 1, 'Modbus'],
  ['opcua-client', 'OPC UA 采集插件', '0.9.8', 0, 1, 'OPC UA'],
  ['coap-server', 'CoAP 接入插件', '1.1.0', 0, 0, 'CoAP'],
  ['emqx-bridge', 'EMQX 桥接插件', '1.3.2', 1, 1, 'MQTT'],
];

export const PLUGIN_CONFIG_TABLE: TableDescriptor = {
  prefix: '/iot/plugin-config',
  noun: '插件',
  fields: [
    { name: 'pluginKey', label: '插件标识', type: 'text' },
    { name: 'name', label: '插件名称', type: 'text', required: '插件名称不能为空', unique: '已经存在该名称的插件' },
    { name: 'description', label: '插件描述', type: 'text' },
    { name: 'version', label: '版本号', type: 'text' },
    { name: 'status', label: '状态', type: 'dict', dict: 'iot_plugin_status', defaultValue: 0 },
    { name: 'deployType', label: '部署方式', type: 'dict', dict: 'iot_plugin_deploy_type', required: '部署方式不能为空' },
    { name: 'fileName', label: 'jar 包', type: 'text' },
    { name: 'type', label: '插件类型', type: 'dict', dict: 'iot_plugin_type' },
    { name: 'protocol', label: '协议', type: 'text' },
    { name: 'configSchema', label: '配置结构', type: 'text', noExport: true },
    { name: 'config', label: '配置', type: 'text', noExport: true },
    { name: 'script', label: '脚本', type: 'text', noExport: true },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'status', kind: 'equal' },
  ],
  actions: ['page', 'get', 'create', 'update', 'update-status', 'delete'],
  rows: () =>
    PLUGINS.map(([pluginKey, name, version, status, deployType, protocol], i) => ({
      id: i + 1, pluginKey, name, version, status, deployType, protocol, type: 1,
      description: `${name}，供物联网实训平台使用`, fileName: `${pluginKey}-${version}.jar`, configSchema: '', config: '', script: '',
    })),
};

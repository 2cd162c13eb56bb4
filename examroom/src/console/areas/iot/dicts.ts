import type { DictRow } from '../../../data/types.js';

function rows(dictType: string, options: Array<[string, string, string?]>): DictRow[] {
  return options.map(([value, label, colorType]) => ({ dictType, value, label, colorType: colorType ?? '', cssClass: '' }));
}

/** The dictionaries of the IoT pages. */
export const IOT_DICTS: DictRow[] = [
  ...rows('iot_thing_model_type', [['1', '属性', 'primary'], ['2', '服务', 'success'], ['3', '事件', 'warning']]),
  ...rows('iot_product_device_type', [['0', '直连设备', 'primary'], ['1', '网关子设备', 'success'], ['2', '网关设备', 'warning']]),
  ...rows('iot_net_type', [['0', 'Wi-Fi'], ['1', '蜂窝(2G/3G/4G/5G)'], ['2', '以太网'], ['3', '其他']]),
  ...rows('iot_protocol_type', [['0', 'Modbus'], ['1', 'OPC UA'], ['2', 'ZigBee'], ['3', 'BLE'], ['4', '自定义']]),
  ...rows('iot_data_format', [['0', 'JSON', 'primary'], ['1', '自定义', 'info']]),
  ...rows('iot_validate_type', [['0', '弱校验', 'primary'], ['1', '免校验', 'info']]),
  ...rows('iot_product_status', [['0', '开发中', 'warning'], ['1', '已发布', 'success']]),
  ...rows('iot_device_state', [['0', '未激活', 'info'], ['1', '在线', 'success'], ['2', '离线', 'danger']]),
  ...rows('iot_rw_type', [['rw', '读写'], ['r', '只读']]),
  ...rows('iot_data_type', [['int', '整数型'], ['float', '单精度浮点型'], ['double', '双精度浮点型'], ['enum', '枚举型'], ['bool', '布尔型'], ['text', '文本型'], ['date', '时间型'], ['struct', '结构体'], ['array', '数组']]),
  ...rows('iot_thing_model_unit', [
    ['°C', '摄氏度'],
    ['%RH', '相对湿度'],
    ['%', '百分比'],
    ['V', '伏特'],
    ['A', '安培'],
    ['W', '瓦特'],
    ['kWh', '千瓦时'],
    ['Pa', '帕斯卡'],
    ['lux', '照度'],
    ['m/s', '米每秒'],
    ['ppm', '百万分率'],
    ['s', '秒'],
    ['min', '分钟'],
    ['h', '小时'],
    ['dB', '分贝'],
    ['ug/m³', 'PM2.5-微克每立方米'],
  ]),
  ...rows('iot_plugin_status', [['0', '停止', 'danger'], ['1', '运行中', 'success']]),
  ...rows('iot_plugin_deploy_type', [['0', '随平台部署', 'primary'], ['1', '独立部署', 'success']]),
  ...rows('iot_plugin_type', [['0', '普通插件'], ['1', '设备插件']]),
  ...rows('iot_data_bridge_direction_enum', [['1', '输入', 'primary'], ['2', '输出', 'success']]),
  ...rows('iot_data_bridge_type_enum', [
    ['1', 'HTTP'],
    ['2', 'TCP'],
    ['3', 'WEBSOCKET'],
    ['10', 'MQTT'],
    ['20', 'DATABASE'],
    ['21', 'REDIS_STREAM'],
    ['30', 'ROCKETMQ'],
    ['31', 'RABBITMQ'],
    ['32', 'KAFKA'],
  ]),
];

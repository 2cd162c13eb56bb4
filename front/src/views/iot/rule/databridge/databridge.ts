// The data-bridge list and form.

import type { FormRules } from 'element-plus'

import { DataBridgeApi } from '@/api/iot/rule/databridge'
import type { DataBridgeVO } from '@/api/iot/rule/databridge'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

export const dataBridgeList: CrudListDescriptor<DataBridgeVO> = {
  name: '数据桥梁',
  api: DataBridgeApi,
  permission: 'iot:data-bridge',
  filters: [
    { field: 'name', label: '桥梁名称', kind: 'input', placeholder: '请输入桥梁名称' },
    { field: 'status', label: '桥梁状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择桥梁状态' },
    { field: 'direction', label: '桥梁方向', kind: 'dictSelect', dictType: DICT_TYPE.IOT_DATA_BRIDGE_DIRECTION_ENUM, placeholder: '请选择桥梁方向' },
    { field: 'type', label: '桥梁类型', kind: 'dictSelect', dictType: DICT_TYPE.IOT_DATA_BRIDGE_TYPE_ENUM, placeholder: '请选择桥梁类型' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '桥梁编号' },
    { field: 'name', label: '桥梁名称' },
    { field: 'description', label: '桥梁描述' },
    { field: 'status', label: '桥梁状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'direction', label: '桥梁方向', kind: 'dict', dictType: DICT_TYPE.IOT_DATA_BRIDGE_DIRECTION_ENUM },
    { field: 'type', label: '桥梁类型', kind: 'dict', dictType: DICT_TYPE.IOT_DATA_BRIDGE_TYPE_ENUM },
    { field: 'createTime', label: '创建时间', kind: 'date', width: 180 },
  ],
}

const required = (message: string, trigger: 'blur' | 'change' = 'blur') => [{ required: true, message, trigger }]

function portCheck(_rule: unknown, value: unknown, callback: (error?: Error) => void): void {
  const n = Number(value)
  callback(Number.isInteger(n) && n >= 1 && n <= 65535 ? undefined : new Error('端口号范围 1-65535'))
}

function databaseCheck(_rule: unknown, value: unknown, callback: (error?: Error) => void): void {
  const n = Number(value)
  callback(Number.isInteger(n) && n >= 0 ? undefined : new Error('数据库索引必须是非负整数'))
}

/** `formRules`: a rule applies only to a field the shown form contains. */
export const dataBridgeRules: FormRules = {
  name: required('桥梁名称不能为空'),
  status: required('桥梁状态不能为空'),
  direction: required('桥梁方向不能为空'),
  type: required('桥梁类型不能为空', 'change'),
  'config.url': required('请求地址不能为空'),
  'config.method': required('请求方法不能为空'),
  'config.username': required('用户名不能为空'),
  'config.password': required('密码不能为空'),
  'config.clientId': required('客户端ID不能为空'),
  'config.topic': required('主题不能为空'),
  'config.nameServer': required('NameServer 地址不能为空'),
  'config.accessKey': required('AccessKey 不能为空'),
  'config.secretKey': required('SecretKey 不能为空'),
  'config.group': required('消费组不能为空'),
  'config.bootstrapServers': required('服务地址不能为空'),
  'config.ssl': required('SSL 配置不能为空', 'change'),
  'config.host': required('主机地址不能为空'),
  'config.port': [...required('端口不能为空'), { validator: portCheck, trigger: 'blur' }],
  'config.virtualHost': required('虚拟主机不能为空'),
  'config.exchange': required('交换机不能为空'),
  'config.routingKey': required('路由键不能为空'),
  'config.queue': required('队列不能为空'),
  'config.database': [...required('数据库索引不能为空'), { validator: databaseCheck, trigger: 'blur' }],
}

export const dataBridgeForm: CrudFormDescriptor<DataBridgeVO> = {
  api: DataBridgeApi,
  labelWidth: '120px',
  initial: () => ({ id: undefined, name: '', description: '', status: 0, direction: 1, type: 1, config: {} }),
  fields: [
    { field: 'name', label: '桥梁名称', kind: 'input', placeholder: '请输入桥梁名称' },
    { field: 'direction', label: '桥梁方向', kind: 'dictRadio', dictType: DICT_TYPE.IOT_DATA_BRIDGE_DIRECTION_ENUM },
    { field: 'type', label: '桥梁类型', kind: 'dictRadio', dictType: DICT_TYPE.IOT_DATA_BRIDGE_TYPE_ENUM },
    { field: 'config', label: '', kind: 'input' },
    { field: 'status', label: '桥梁状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'description', label: '桥梁描述', kind: 'textarea', placeholder: '请输入桥梁描述' },
  ],
  rules: dataBridgeRules,
}

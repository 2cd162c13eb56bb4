// `IoTDataBridgeConfigType`: the configuration of each bridge type, matched as text against the
// value of the type's dictionary entry. Types without a form keep an empty configuration.

export const IoTDataBridgeConfigType = {
  HTTP: '1',
  TCP: '2',
  WEBSOCKET: '3',
  MQTT: '10',
  DATABASE: '20',
  REDIS_STREAM: '21',
  ROCKETMQ: '30',
  RABBITMQ: '31',
  KAFKA: '32',
} as const

/** One row of a broker's connection form. */
export interface ConfigField {
  key: string
  label: string
  kind: 'input' | 'password' | 'number' | 'switch'
  placeholder?: string
  min?: number
  max?: number
}

/** A configuration form: its rows and the initial configuration (its code in `type`). */
export interface ConfigForm {
  fields: ConfigField[]
  initial: () => Record<string, unknown>
}

const text = (key: string, label: string, placeholder = `请输入${label}`): ConfigField => ({ key, label, kind: 'input', placeholder })
const secret = (key: string, label: string): ConfigField => ({ key, label, kind: 'password', placeholder: `请输入${label}` })
const port = (): ConfigField => ({ key: 'port', label: '端口', kind: 'number', placeholder: '请输入端口', min: 1, max: 65535 })

/** The broker forms (HTTP has a form of its own). */
export const BROKER_FORMS: Record<string, ConfigForm> = {
  [IoTDataBridgeConfigType.MQTT]: {
    fields: [
      text('url', '服务地址', '请输入MQTT服务地址，如：mqtt://localhost:1883'),
      text('username', '用户名'),
      secret('password', '密码'),
      text('clientId', '客户端ID'),
      text('topic', '主题'),
    ],
    initial: () => ({ type: IoTDataBridgeConfigType.MQTT, url: '', username: '', password: '', clientId: '', topic: '' }),
  },
  [IoTDataBridgeConfigType.ROCKETMQ]: {
    fields: [
      text('nameServer', 'NameServer', '请输入 NameServer 地址，如：127.0.0.1:9876'),
      text('accessKey', 'AccessKey'),
      secret('secretKey', 'SecretKey'),
      text('group', '消费组'),
      text('topic', '主题'),
      text('tags', '标签'),
    ],
    initial: () => ({ type: IoTDataBridgeConfigType.ROCKETMQ, nameServer: '', accessKey: '', secretKey: '', group: '', topic: '', tags: '' }),
  },
  [IoTDataBridgeConfigType.KAFKA]: {
    fields: [
      text('bootstrapServers', '服务地址', '请输入服务地址，如：localhost:9092'),
      text('username', '用户名'),
      secret('password', '密码'),
      { key: 'ssl', label: '启用 SSL', kind: 'switch' },
      text('topic', '主题'),
    ],
    initial: () => ({ type: IoTDataBridgeConfigType.KAFKA, bootstrapServers: '', username: '', password: '', ssl: false, topic: '' }),
  },
  [IoTDataBridgeConfigType.RABBITMQ]: {
    fields: [
      text('host', '主机地址'),
      port(),
      text('virtualHost', '虚拟主机'),
      text('username', '用户名'),
      secret('password', '密码'),
      text('exchange', '交换机'),
      text('routingKey', '路由键'),
      text('queue', '队列'),
    ],
    initial: () => ({
      type: IoTDataBridgeConfigType.RABBITMQ, host: '', port: 5672, virtualHost: '/', username: '', password: '', exchange: '', routingKey: '', queue: '',
    }),
  },
  [IoTDataBridgeConfigType.REDIS_STREAM]: {
    fields: [
      text('host', '主机地址'),
      port(),
      secret('password', '密码'),
      { key: 'database', label: '数据库', kind: 'number', placeholder: '请输入数据库索引', min: 0, max: 15 },
      text('topic', '主题'),
    ],
    initial: () => ({ type: IoTDataBridgeConfigType.REDIS_STREAM, host: '', port: 6379, password: '', database: 0, topic: '' }),
  },
}

/** The HTTP form's initial configuration. */
export const httpInitial = () => ({ type: IoTDataBridgeConfigType.HTTP, url: '', method: 'POST', headers: {}, query: {}, body: '' })

export const HTTP_SCHEMES = ['http://', 'https://'] as const
export type HttpScheme = (typeof HTTP_SCHEMES)[number]

/** An address as the HTTP form shows it: the scheme ("https://" only when it begins so) and the rest. */
export function splitHttpUrl(url: unknown): { scheme: HttpScheme; rest: string } {
  const text = typeof url === 'string' ? url : ''
  if (text.startsWith('https://')) return { scheme: 'https://', rest: text.slice('https://'.length) }
  if (text.startsWith('http://')) return { scheme: 'http://', rest: text.slice('http://'.length) }
  return { scheme: 'http://', rest: text }
}

/** The stored address: the chosen scheme in front of the whole typed rest, or "" without a rest. */
export function joinHttpUrl(scheme: HttpScheme, rest: string): string {
  return rest === '' ? '' : `${scheme}${rest}`
}

/** Whether the configuration of a type (its dictionary value as text) has a form of the given code. */
export function isConfigType(type: unknown, code: string): boolean {
  return type !== undefined && type !== null && String(type) === code
}

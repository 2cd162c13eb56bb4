// The message topics of a product: the texts keep ${deviceName} and the other placeholders, only
// <key> becomes the product key.

export interface TopicRow {
  function: string
  topicClass: string
  operationPermission: '发布' | '订阅'
  description: string
}

type TopicTemplate = [string, string, TopicRow['operationPermission'], string]

const BASIC: TopicTemplate[] = [
  ['OTA 升级', '/ota/device/inform/<key>/${deviceName}', '发布', '设备上报固件升级信息'],
  ['OTA 升级', '/ota/device/upgrade/<key>/${deviceName}', '订阅', '固件升级信息下行'],
  ['OTA 升级', '/sys/<key>/${deviceName}/thing/ota/progress', '发布', '设备上报固件升级进度'],
  ['OTA 升级', '/sys/<key>/${deviceName}/thing/ota/firmware/get', '发布', '设备主动拉取固件升级信息'],
  ['设备标签', '/sys/<key>/${deviceName}/thing/deviceinfo/update', '发布', '设备上报标签数据'],
  ['设备标签', '/sys/<key>/${deviceName}/thing/deviceinfo/update_reply', '订阅', '云端响应标签上报'],
  ['设备标签', '/sys/<key>/${deviceName}/thing/deviceinfo/delete', '订阅', '设备删除标签信息'],
  ['设备标签', '/sys/<key>/${deviceName}/thing/deviceinfo/delete_reply', '订阅', '云端响应标签删除'],
  ['时钟同步', '/ext/ntp/<key>/${deviceName}/request', '发布', 'NTP 时钟同步请求'],
  ['时钟同步', '/ext/ntp/<key>/${deviceName}/response', '订阅', 'NTP 时钟同步响应'],
  ['设备影子', '/shadow/update/<key>/${deviceName}', '发布', '设备影子发布'],
  ['设备影子', '/shadow/get/<key>/${deviceName}', '订阅', '设备接收影子变更'],
  ['配置更新', '/sys/<key>/${deviceName}/thing/config/push', '订阅', '云端主动下推配置信息'],
  ['配置更新', '/sys/<key>/${deviceName}/thing/config/get', '发布', '设备端查询配置信息'],
  ['配置更新', '/sys/<key>/${deviceName}/thing/config/get_reply', '订阅', '云端响应配置信息'],
  ['广播', '/broadcast/<key>/${identifier}', '订阅', '广播 Topic，identifier 为用户自定义字符串'],
]

const THING_MODEL: TopicTemplate[] = [
  ['属性上报', '/sys/<key>/${deviceName}/thing/event/property/post', '发布', '设备属性上报'],
  ['属性上报', '/sys/<key>/${deviceName}/thing/event/property/post_reply', '订阅', '云端响应属性上报'],
  ['属性设置', '/sys/<key>/${deviceName}/thing/service/property/set', '订阅', '设备属性设置'],
  ['事件上报', '/sys/<key>/${deviceName}/thing/event/${tsl.event.identifier}/post', '发布', '设备事件上报'],
  ['事件上报', '/sys/<key>/${deviceName}/thing/event/${tsl.event.identifier}/post_reply', '订阅', '云端响应事件上报'],
  ['服务调用', '/sys/<key>/${deviceName}/thing/service/${tsl.service.identifier}', '订阅', '设备服务调用'],
  ['服务调用', '/sys/<key>/${deviceName}/thing/service/${tsl.service.identifier}_reply', '发布', '设备端响应服务调用'],
]

function rows(templates: TopicTemplate[], productKey: string | undefined): TopicRow[] {
  if (!productKey) return []
  return templates.map(([fn, topic, permission, description]) => ({
    function: fn,
    topicClass: topic.split('<key>').join(productKey),
    operationPermission: permission,
    description,
  }))
}

export const basicTopics = (productKey: string | undefined) => rows(BASIC, productKey)
export const thingModelTopics = (productKey: string | undefined) => rows(THING_MODEL, productKey)

/** Table span of the 功能 cell: the first row of a run of one function spans the run, the rest vanish. */
export function functionSpan(list: readonly TopicRow[], rowIndex: number): { rowspan: number; colspan: number } {
  const current = list[rowIndex]
  if (!current) return { rowspan: 1, colspan: 1 }
  if (rowIndex > 0 && list[rowIndex - 1]?.function === current.function) return { rowspan: 0, colspan: 0 }
  let span = 1
  while (list[rowIndex + span]?.function === current.function) span += 1
  return { rowspan: span, colspan: 1 }
}

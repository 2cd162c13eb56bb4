// The function list of a product's thing model and the record its dialog starts from.

import { ThingModelApi, ThingModelType } from '@/api/iot/thingmodel'
import type { ThingModelData, ThingModelProperty } from '@/api/iot/thingmodel'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

import { dataTypeText } from './thingModelRules'

export const thingModelList: CrudListDescriptor<ThingModelData> = {
  name: '功能定义',
  api: ThingModelApi,
  permission: 'iot:thing-model',
  filters: [{ field: 'type', label: '功能类型', kind: 'dictSelect', dictType: DICT_TYPE.IOT_THING_MODEL_TYPE, placeholder: '请选择功能类型' }],
  columns: [
    { field: 'type', label: '功能类型', kind: 'dict', dictType: DICT_TYPE.IOT_THING_MODEL_TYPE },
    { field: 'name', label: '功能名称' },
    { field: 'identifier', label: '标识符' },
    { field: 'dataType', label: '数据类型', formatter: (row) => dataTypeText(row.property?.dataType) },
    { field: 'dataDefinition', label: '数据定义', minWidth: 160 },
  ],
  embedded: { field: 'productId' },
  actions: { create: ' 添加功能 ', edit: '编辑', delete: '删除' },
}

export function defaultProperty(): ThingModelProperty {
  return { dataType: 'int', dataSpecs: { dataType: 'int' } }
}

export function initialThingModel(): ThingModelData {
  return { type: ThingModelType.PROPERTY, dataType: 'int', property: defaultProperty(), service: {}, event: {} }
}

const isEmpty = (value: object | null | undefined) => !value || Object.keys(value).length === 0

/** A loaded function gets the default property and empty service and event where it has none. */
export function completeLoaded(data: ThingModelData): void {
  if (isEmpty(data.property)) {
    data.property = defaultProperty()
    data.dataType = 'int'
  }
  if (isEmpty(data.service)) data.service = {}
  if (isEmpty(data.event)) data.event = {}
}

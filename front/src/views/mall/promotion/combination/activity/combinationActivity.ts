// The group-buy list and form: members buy the product's SKUs at the group price once enough join.

import type { CombinationActivityVO, CombinationProductVO } from '@/api/mall/promotion/combination/combinationActivity'
import { CombinationActivityApi } from '@/api/mall/promotion/combination/combinationActivity'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'
import type { ActivityColumn, ActivityKind } from '@/views/mall/promotion/components'
import { dateField, requiredRules } from '@/views/mall/promotion/components/activityForm'
import {
  ACTIVITY_FILTERS, CREATE_TIME_COLUMN, ID_COLUMN, lowestPriceText, NAME_COLUMN, PERIOD_COLUMN, PICTURE_COLUMN, SPU_NAME_COLUMN, STATUS_COLUMN,
  yuanColumn,
} from '@/views/mall/promotion/components/activityList'
import { atLeast, configRule } from '@/views/mall/promotion/components/productRules'

export const COMBINATION_CLOSE_CONFIRM = '确认关闭该拼团活动吗？'

/** The group price column and the group counters, shared with the group-buy picker. */
export const COMBINATION_PRICE_COLUMNS = [
  yuanColumn<CombinationActivityVO>('marketPrice', '原价'),
  { field: 'products', label: '拼团价', minWidth: 100, formatter: (row: CombinationActivityVO) => lowestPriceText(row.products, 'combinationPrice') },
  { field: 'groupCount', label: '开团组数', minWidth: 90 },
  { field: 'groupSuccessCount', label: '成团组数', minWidth: 90 },
  { field: 'recordCount', label: '购买次数', minWidth: 90 },
]

export const combinationList: CrudListDescriptor<CombinationActivityVO> = {
  name: '拼团活动',
  api: CombinationActivityApi,
  permission: 'promotion:combination-activity',
  filters: ACTIVITY_FILTERS,
  columns: [ID_COLUMN, NAME_COLUMN, PERIOD_COLUMN, PICTURE_COLUMN, SPU_NAME_COLUMN, ...COMBINATION_PRICE_COLUMNS, STATUS_COLUMN, CREATE_TIME_COLUMN],
  actions: { delete: false },
  actionsFixed: true,
}

export const COMBINATION_KIND: ActivityKind<CombinationProductVO> = {
  newConfig: (sku, spuId) => ({ spuId, skuId: sku.id!, combinationPrice: 0 }),
  moneyFields: ['combinationPrice'],
}

export const COMBINATION_COLUMNS: ActivityColumn[] = [{ label: '拼团价格(元)', field: 'combinationPrice', precision: 2, step: 0.1, min: 0 }]

export const COMBINATION_RULES = [configRule('combinationPrice', atLeast(0.01), '商品拼团价格不能小于0.01 ！！！')]

export const combinationForm: Omit<CrudFormDescriptor<CombinationActivityVO>, 'api'> = {
  width: '65%',
  labelWidth: '120px',
  initial: () => ({ userSize: 2, totalLimitCount: 0, singleLimitCount: 0, virtualGroup: false, products: [] }),
  fields: [
    { field: 'name', label: '拼团名称', kind: 'input' },
    dateField('startTime', '活动开始时间'),
    dateField('endTime', '活动结束时间'),
    { field: 'userSize', label: '参与人数', kind: 'number', placeholder: '参与人数不能少于两人', props: { min: 2 } },
    { field: 'limitDuration', label: '限制时长', kind: 'number', placeholder: '限制时长(小时)', props: { min: 0 } },
    { field: 'totalLimitCount', label: '总限购数量', kind: 'number', props: { min: 0 } },
    { field: 'singleLimitCount', label: '单次限购数量', kind: 'number', props: { min: 0 } },
    { field: 'virtualGroup', label: '虚拟成团', kind: 'dictRadio', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING, valueType: 'bool' },
    { field: 'spuId', label: '拼团商品', kind: 'input' },
  ],
  rules: requiredRules(['name', 'totalLimitCount', 'singleLimitCount', 'startTime', 'endTime', 'userSize', 'limitDuration', 'virtualGroup']),
}

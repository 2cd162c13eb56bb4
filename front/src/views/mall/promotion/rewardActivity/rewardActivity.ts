// Spend-and-save reward activities: the list, and how an activity travels between the server
// (fen, two times, one list of scope values) and the form (yuan, one range, products or a category).

import { RewardActivityApi } from '@/api/mall/promotion/reward/rewardActivity'
import type { RewardActivityVO, RewardRule } from '@/api/mall/promotion/reward/rewardActivity'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { t } from '@/hooks/web/useI18n'
import { fenToYuan, yuanToFen } from '@/utils'
import { PromotionConditionTypeEnum, PromotionProductScopeEnum } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

/** A tier as the form edits it: money (and, for amount conditions, the threshold) in yuan. */
export interface RewardRuleForm extends Omit<RewardRule, 'limit' | 'discountPrice'> {
  limit?: number
  discountPrice?: number
}

export interface RewardActivityForm extends Omit<RewardActivityVO, 'rules' | 'startTime' | 'endTime' | 'productScopeValues'> {
  /** [startTime, endTime] in milliseconds. */
  startAndEndTime: number[]
  rules?: RewardRuleForm[]
  productSpuIds: number[]
  productCategoryIds?: number
}

export const CLOSE_CONFIRM = '确认关闭该满减活动吗？'
export const CLOSE_SUCCESS = '关闭成功'

/** A new tier: nothing off, no delivery, no points, no coupons. */
export function newRewardRule(): RewardRuleForm {
  return { limit: 0, discountPrice: 0, freeDelivery: false, point: 0 }
}

export function emptyRewardActivity(): RewardActivityForm {
  return {
    id: undefined,
    name: '',
    startAndEndTime: [],
    conditionType: PromotionConditionTypeEnum.PRICE.type,
    productScope: PromotionProductScopeEnum.ALL.type,
    remark: '',
    rules: undefined,
    productSpuIds: [],
    productCategoryIds: undefined,
  }
}

const isAmount = (conditionType: number) => conditionType === PromotionConditionTypeEnum.PRICE.type
const yuan = (fen: number | undefined | null) => Number(fenToYuan(fen ?? 0))

/** Server → form. */
export function rewardToForm(activity: RewardActivityVO): RewardActivityForm {
  const amount = isAmount(activity.conditionType)
  const values = activity.productScopeValues
  const form: RewardActivityForm = {
    ...emptyRewardActivity(),
    ...activity,
    startAndEndTime: activity.startTime !== undefined && activity.endTime !== undefined ? [activity.startTime, activity.endTime] : [],
    rules: (activity.rules ?? []).map((rule) => ({
      ...rule,
      discountPrice: yuan(rule.discountPrice),
      limit: amount ? yuan(rule.limit) : rule.limit,
    })),
    productSpuIds: [],
    productCategoryIds: undefined,
  }
  delete (form as Partial<RewardActivityVO>).productScopeValues
  delete (form as Partial<RewardActivityVO>).startTime
  delete (form as Partial<RewardActivityVO>).endTime
  if (activity.productScope === PromotionProductScopeEnum.SPU.type) form.productSpuIds = Array.isArray(values) ? [...values] : []
  if (activity.productScope === PromotionProductScopeEnum.CATEGORY.type) {
    form.productCategoryIds = Array.isArray(values) ? (values.length === 1 ? values[0] : undefined) : values
  }
  return form
}

function scopeValues(form: RewardActivityForm): number[] {
  if (form.productScope === PromotionProductScopeEnum.SPU.type) return [...form.productSpuIds]
  if (form.productScope === PromotionProductScopeEnum.CATEGORY.type) return form.productCategoryIds !== undefined ? [form.productCategoryIds] : []
  return []
}

/** Form → server; the threshold is converted by the condition chosen when saving. */
export function rewardToWire(form: RewardActivityForm): RewardActivityVO {
  const amount = isAmount(form.conditionType)
  const rest: Partial<RewardActivityForm> = { ...form }
  delete rest.startAndEndTime
  delete rest.productSpuIds
  delete rest.productCategoryIds
  const [startTime, endTime] = form.startAndEndTime
  return {
    ...(rest as Omit<RewardActivityForm, 'rules'>),
    startTime,
    endTime,
    rules: (form.rules ?? []).map((rule) => ({
      ...rule,
      discountPrice: yuanToFen(rule.discountPrice ?? 0),
      limit: amount ? yuanToFen(rule.limit ?? 0) : (rule.limit ?? 0),
    })),
    productScopeValues: scopeValues(form),
  }
}

export const rewardActivityList: CrudListDescriptor<RewardActivityVO> = {
  name: '满减送活动',
  api: RewardActivityApi,
  permission: 'promotion:reward-activity',
  filters: [
    { field: 'name', label: '活动名称', kind: 'input', placeholder: '请输入活动名称' },
    { field: 'status', label: '活动状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择活动状态' },
    { field: 'createTime', label: '活动时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'name', label: '活动名称', minWidth: 140 },
    { field: 'productScope', label: '活动范围', kind: 'dict', dictType: DICT_TYPE.PROMOTION_PRODUCT_SCOPE, minWidth: 100 },
    { field: 'startTime', label: '活动开始时间', kind: 'date' },
    { field: 'endTime', label: '活动结束时间', kind: 'date' },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS, minWidth: 80 },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  actions: { edit: ' 编辑 ', delete: ' 删除 ' },
}

const shownForScope = (scope: number) => (data: Record<string, unknown>) => data.productScope === scope
const required = (message: string, trigger: 'blur' | 'change' = 'blur') => [{ required: true, message, trigger }]

/** The form's fields and rules; the dialog supplies the calls (it has the tiers write their coupons first). */
export const rewardActivityFields: Omit<CrudFormDescriptor<RewardActivityForm>, 'api'> = {
  width: '65%',
  labelWidth: '100px',
  initial: emptyRewardActivity,
  fields: [
    { field: 'name', label: '活动名称', kind: 'input', placeholder: '请输入活动名称' },
    { field: 'startAndEndTime', label: '活动时间', kind: 'input' },
    { field: 'conditionType', label: '条件类型', kind: 'dictRadio', dictType: DICT_TYPE.PROMOTION_CONDITION_TYPE },
    { field: 'rules', label: '优惠设置', kind: 'input' },
    { field: 'productScope', label: '活动范围', kind: 'dictRadio', dictType: DICT_TYPE.PROMOTION_PRODUCT_SCOPE },
    { field: 'productSpuIds', label: '选择商品', kind: 'input', shownWhen: shownForScope(PromotionProductScopeEnum.SPU.type) },
    { field: 'productCategoryIds', label: '分类', kind: 'input', shownWhen: shownForScope(PromotionProductScopeEnum.CATEGORY.type) },
    { field: 'remark', label: '备注', kind: 'textarea', placeholder: '请输入备注' },
  ],
  rules: {
    name: required('活动名称不能为空'),
    startAndEndTime: [{ required: true, type: 'array', min: 2, message: '活动时间不能为空', trigger: 'change' }],
    conditionType: required('条件类型不能为空', 'change'),
    productScope: required('商品范围不能为空', 'change'),
    productSpuIds: [{ required: true, type: 'array', min: 1, message: '商品不能为空', trigger: 'change' }],
    productCategoryIds: required('商品分类不能为空', 'change'),
  },
}

/** Placeholders of the activity time range. */
export function timeRangePlaceholders(): [string, string] {
  return [t('common.startTimeText'), t('common.endTimeText')]
}

// The coupon template list and form: what the table shows, and how a template travels between
// the server (fen, per cent, two times, one list of scope values) and the form (yuan, tenths,
// one range, products or a category).

import { CouponTemplateApi } from '@/api/mall/promotion/coupon/couponTemplate'
import type { CouponTemplateVO } from '@/api/mall/promotion/coupon/couponTemplate'
import type { CrudFormDescriptor, CrudListDescriptor, FormApi } from '@/components/CrudList/types'
import { fenToYuan, yuanToFen } from '@/utils'
import {
  CouponTemplateTakeTypeEnum,
  CouponTemplateValidityTypeEnum,
  PromotionDiscountTypeEnum,
  PromotionProductScopeEnum,
} from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

import {
  discountFormat,
  remainedCountFormat,
  takeLimitCountFormat,
  totalCountFormat,
  validityTypeFormat,
} from '../formatter'

type Amount = number | null | undefined

/** The template as the form edits it: amounts in yuan, the discount in tenths ("8.5 折"). */
export interface CouponTemplateForm extends Omit<CouponTemplateVO, 'discountPrice' | 'discountPercent' | 'discountLimitPrice' | 'usePrice'> {
  discountPrice?: Amount
  discountPercent?: Amount
  discountLimitPrice?: Amount
  usePrice?: Amount
  /** [validStartTime, validEndTime] in milliseconds. */
  validTimes: number[]
  productSpuIds: number[]
  productCategoryIds?: number
}

const UNLIMITED = -1

const present = (value: unknown): value is number | string => value !== undefined && value !== null && value !== ''

const toYuan = (fen: Amount) => (present(fen) ? Number(fenToYuan(fen)) : undefined)
const toFen = (yuan: Amount) => (present(yuan) ? yuanToFen(yuan) : undefined)

export function emptyCouponTemplate(): CouponTemplateForm {
  return {
    id: undefined,
    name: '',
    description: '',
    status: undefined as unknown as number,
    productScope: PromotionProductScopeEnum.ALL.type,
    productScopeValues: [],
    discountType: PromotionDiscountTypeEnum.PRICE.type,
    discountPrice: undefined,
    discountPercent: undefined,
    discountLimitPrice: undefined,
    usePrice: undefined,
    takeType: CouponTemplateTakeTypeEnum.USER.type,
    totalCount: undefined,
    takeLimitCount: undefined,
    validityType: CouponTemplateValidityTypeEnum.DATE.type,
    validTimes: [],
    fixedStartTerm: undefined,
    fixedEndTerm: undefined,
    productSpuIds: [],
    productCategoryIds: undefined,
  }
}

/** Server → form. */
export function couponTemplateToForm(template: CouponTemplateVO): CouponTemplateForm {
  const values = template.productScopeValues ?? []
  const form: CouponTemplateForm = {
    ...emptyCouponTemplate(),
    ...template,
    discountPrice: toYuan(template.discountPrice),
    discountLimitPrice: toYuan(template.discountLimitPrice),
    usePrice: toYuan(template.usePrice),
    discountPercent: present(template.discountPercent) ? Number(template.discountPercent) / 10 : undefined,
    validTimes: present(template.validStartTime) && present(template.validEndTime) ? [template.validStartTime, template.validEndTime] : [],
  }
  if (template.productScope === PromotionProductScopeEnum.SPU.type) form.productSpuIds = [...values]
  if (template.productScope === PromotionProductScopeEnum.CATEGORY.type) form.productCategoryIds = values[0]
  return form
}

/** The scope values sent for the chosen scope: the products, or the category as a one-element list. */
function scopeValues(form: CouponTemplateForm): number[] {
  if (form.productScope === PromotionProductScopeEnum.SPU.type) return [...form.productSpuIds]
  if (form.productScope === PromotionProductScopeEnum.CATEGORY.type) return present(form.productCategoryIds) ? [form.productCategoryIds] : []
  return []
}

/** Form → server. Counts are only chosen for templates members take themselves; the others are unlimited. */
export function couponTemplateToWire(form: CouponTemplateForm): CouponTemplateVO {
  const rest: Partial<CouponTemplateForm> = { ...form }
  delete rest.validTimes
  delete rest.productSpuIds
  delete rest.productCategoryIds
  const validTimes = form.validTimes
  const takenByMember = form.takeType === CouponTemplateTakeTypeEnum.USER.type
  return {
    ...(rest as CouponTemplateForm),
    discountPrice: toFen(form.discountPrice),
    discountLimitPrice: toFen(form.discountLimitPrice),
    usePrice: toFen(form.usePrice),
    discountPercent: present(form.discountPercent) ? Math.round(Number(form.discountPercent) * 10) : undefined,
    validStartTime: validTimes.length === 2 ? validTimes[0] : undefined,
    validEndTime: validTimes.length === 2 ? validTimes[1] : undefined,
    totalCount: takenByMember ? form.totalCount : UNLIMITED,
    takeLimitCount: takenByMember ? form.takeLimitCount : UNLIMITED,
    productScopeValues: scopeValues(form),
  }
}

const formApi: FormApi<CouponTemplateForm> = {
  get: async (id) => couponTemplateToForm(await CouponTemplateApi.get(id)),
  create: (form) => CouponTemplateApi.create(couponTemplateToWire(form)),
  update: (form) => CouponTemplateApi.update(couponTemplateToWire(form)),
}

export function couponStatusConfirmText(action: string, name: string): string {
  return `确认要"${action}""${name}"优惠劵吗?`
}

export function couponDeleteConfirmText(id: number | string): string {
  return `是否确认删除优惠劵编号为"${id}"的数据项?`
}

const text = (format: (row: CouponTemplateVO) => string) => (row: CouponTemplateVO) => format(row)

export const couponTemplateList: CrudListDescriptor<CouponTemplateVO> = {
  name: '优惠劵列表',
  api: CouponTemplateApi,
  permission: 'promotion:coupon-template',
  filters: [
    { field: 'name', label: '优惠券名称', kind: 'input', placeholder: '请输入优惠劵名' },
    { field: 'discountType', label: '优惠类型', kind: 'dictSelect', dictType: DICT_TYPE.PROMOTION_DISCOUNT_TYPE, placeholder: '请选择优惠券类型' },
    { field: 'status', label: '优惠券状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择优惠券状态' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'name', label: '优惠券名称', minWidth: 140 },
    { field: 'productScope', label: '类型', kind: 'dict', dictType: DICT_TYPE.PROMOTION_PRODUCT_SCOPE, minWidth: 80 },
    { field: 'discountType', label: '优惠', minWidth: 100, formatter: text(discountFormat) },
    { field: 'takeType', label: '领取方式', kind: 'dict', dictType: DICT_TYPE.PROMOTION_COUPON_TAKE_TYPE, minWidth: 100 },
    { field: 'validityType', label: '使用时间', minWidth: 180, formatter: text(validityTypeFormat) },
    { field: 'totalCount', label: '发放数量', minWidth: 90, formatter: text(totalCountFormat) },
    { field: 'remainedCount', label: '剩余数量', minWidth: 90, formatter: text(remainedCountFormat) },
    { field: 'takeLimitCount', label: '领取上限', minWidth: 100, formatter: text(takeLimitCountFormat) },
    { field: 'status', label: '状态', kind: 'status' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  actions: { edit: '修改', delete: '删除', deleteConfirm: couponDeleteConfirmText },
  statusSwitch: { reload: false, confirmText: couponStatusConfirmText },
}

const shown = (test: (form: CouponTemplateForm) => boolean) => (data: Record<string, unknown>) => test(data as unknown as CouponTemplateForm)
const isScope = (scope: number) => shown((form) => form.productScope === scope)
const isDiscount = (type: number) => shown((form) => form.discountType === type)
const takenByMember = shown((form) => form.takeType === CouponTemplateTakeTypeEnum.USER.type)
const isValidity = (type: number) => shown((form) => form.validityType === type)
const required = (message: string, trigger: 'blur' | 'change' = 'blur') => [{ required: true, message, trigger }]

export const couponTemplateForm: CrudFormDescriptor<CouponTemplateForm> = {
  api: formApi,
  width: '900',
  labelWidth: '140px',
  initial: emptyCouponTemplate,
  fields: [
    { field: 'name', label: '优惠券名称', kind: 'input', placeholder: '请输入优惠券名称' },
    { field: 'description', label: '优惠券描述', kind: 'textarea', placeholder: '请输入优惠券描述' },
    { field: 'productScope', label: '优惠劵类型', kind: 'dictRadio', dictType: DICT_TYPE.PROMOTION_PRODUCT_SCOPE },
    { field: 'productSpuIds', label: '商品', kind: 'input', shownWhen: isScope(PromotionProductScopeEnum.SPU.type) },
    { field: 'productCategoryIds', label: '分类', kind: 'input', shownWhen: isScope(PromotionProductScopeEnum.CATEGORY.type) },
    { field: 'discountType', label: '优惠类型', kind: 'dictRadio', dictType: DICT_TYPE.PROMOTION_DISCOUNT_TYPE },
    { field: 'discountPrice', label: '优惠券面额', kind: 'number', shownWhen: isDiscount(PromotionDiscountTypeEnum.PRICE.type) },
    { field: 'discountPercent', label: '优惠券折扣', kind: 'number', shownWhen: isDiscount(PromotionDiscountTypeEnum.PERCENT.type) },
    { field: 'discountLimitPrice', label: '最多优惠', kind: 'number', shownWhen: isDiscount(PromotionDiscountTypeEnum.PERCENT.type) },
    { field: 'usePrice', label: '满多少元可以使用', kind: 'number' },
    {
      field: 'takeType',
      label: '领取方式',
      kind: 'radio',
      options: [
        { label: '直接领取', value: CouponTemplateTakeTypeEnum.USER.type },
        { label: '指定发放', value: CouponTemplateTakeTypeEnum.ADMIN.type },
        { label: '新人劵', value: CouponTemplateTakeTypeEnum.REGISTER.type },
      ],
    },
    { field: 'totalCount', label: '发放数量', kind: 'number', shownWhen: takenByMember },
    { field: 'takeLimitCount', label: '每人限领个数', kind: 'number', shownWhen: takenByMember },
    { field: 'validityType', label: '有效期类型', kind: 'dictRadio', dictType: DICT_TYPE.PROMOTION_COUPON_TEMPLATE_VALIDITY_TYPE },
    { field: 'validTimes', label: '固定日期', kind: 'input', shownWhen: isValidity(CouponTemplateValidityTypeEnum.DATE.type) },
    { field: 'fixedStartTerm', label: '领取日期', kind: 'input', shownWhen: isValidity(CouponTemplateValidityTypeEnum.TERM.type) },
  ],
  rules: {
    name: required('优惠券名称不能为空'),
    discountType: required('优惠券类型不能为空', 'change'),
    discountPrice: required('优惠券面额不能为空'),
    discountPercent: required('优惠券折扣不能为空'),
    discountLimitPrice: required('最多优惠不能为空'),
    usePrice: required('满多少元可以使用不能为空'),
    takeType: required('领取方式不能为空', 'change'),
    totalCount: required('发放数量不能为空'),
    takeLimitCount: required('每人限领个数不能为空'),
    validityType: required('有效期类型不能为空', 'change'),
    validTimes: [{ required: true, type: 'array', min: 2, message: '固定日期不能为空', trigger: 'change' }],
    fixedStartTerm: required('开始领取天数不能为空'),
    fixedEndTerm: required('开始领取天数不能为空'),
    productScope: required('商品范围不能为空', 'change'),
    productSpuIds: [{ required: true, type: 'array', min: 1, message: '商品不能为空', trigger: 'change' }],
    productCategoryIds: required('分类不能为空', 'change'),
  },
}

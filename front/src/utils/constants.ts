// Values that console pages test directly, without a dictionary. Members given with a name carry
// the text the pages show.

import { hostSettings } from '@/host/settings'

/** Enabled/disabled of every record with a `COMMON_STATUS` status. */
export const EnableStatus = {
  ENABLE: 0,
  DISABLE: 1,
} as const

export const UserTypeEnum = {
  MEMBER: 1,
  ADMIN: 2,
} as const

/** Kinds of menu entries. */
export const MenuKind = {
  DIR: 1,
  MENU: 2,
  BUTTON: 3,
} as const

export const SystemDataScopeEnum = {
  ALL: 1,
  DEPT_CUSTOM: 2,
  DEPT_ONLY: 3,
  DEPT_AND_CHILD: 4,
  DEPT_SELF: 5,
} as const

export interface SocialPlatformEntry {
  title: string
  type: number
  source: string
  /** Address of the platform's icon (installation setting; empty when not set). */
  readonly img: string
}

/** An installation setting of text type, or the empty text (also when no host answers). */
function textSetting(key: string): string {
  try {
    const value = hostSettings()[key]
    return typeof value === 'string' ? value : ''
  } catch (error) {
    console.warn(`[设置] ${key} 无法读取:`, error instanceof Error ? error.message : error)
    return ''
  }
}

function socialPlatform(title: string, type: number, source: string, iconSetting: string): SocialPlatformEntry {
  return {
    title,
    type,
    source,
    get img() {
      return textSetting(iconSetting)
    },
  }
}

export const SocialPlatform: Record<'DINGTALK' | 'WECHAT_ENTERPRISE', SocialPlatformEntry> = {
  DINGTALK: socialPlatform('钉钉', 20, 'dingtalk', 'socialIconDingtalk'),
  WECHAT_ENTERPRISE: socialPlatform('企业微信', 30, 'wechat_enterprise', 'socialIconWechatEnterprise'),
}

export const InfraJobStatusEnum = {
  INIT: 0,
  NORMAL: 1,
  STOP: 2,
} as const

export const InfraApiErrorLogProcessStatusEnum = {
  INIT: 0,
  DONE: 1,
  IGNORE: 2,
} as const

export const PayChannelEnum = {
  WX_PUB: { code: 'wx_pub', name: '微信 JSAPI 支付' },
  WX_LITE: { code: 'wx_lite', name: '微信小程序支付' },
  WX_APP: { code: 'wx_app', name: '微信 APP 支付' },
  WX_NATIVE: { code: 'wx_native', name: '微信 Native 支付' },
  WX_WAP: { code: 'wx_wap', name: '微信 WAP 网站支付' },
  WX_BAR: { code: 'wx_bar', name: '微信条码支付' },
  ALIPAY_PC: { code: 'alipay_pc', name: '支付宝 PC 网站支付' },
  ALIPAY_WAP: { code: 'alipay_wap', name: '支付宝 WAP 网站支付' },
  ALIPAY_APP: { code: 'alipay_app', name: '支付宝 APP 支付' },
  ALIPAY_QR: { code: 'alipay_qr', name: '支付宝扫码支付' },
  ALIPAY_BAR: { code: 'alipay_bar', name: '支付宝条码支付' },
  WALLET: { code: 'wallet', name: '钱包支付' },
  MOCK: { code: 'mock', name: '模拟支付' },
} as const

export const PayDisplayMode = {
  URL: { mode: 'url' },
  IFRAME: { mode: 'iframe' },
  FORM: { mode: 'form' },
  QR_CODE: { mode: 'qr_code' },
  APP: { mode: 'app' },
} as const

export const PayOrderState = {
  WAITING: { status: 0, name: '未支付' },
  SUCCESS: { status: 10, name: '已支付' },
  CLOSED: { status: 20, name: '未支付' },
} as const

export const ProductSpuStatusEnum = {
  RECYCLE: { status: -1, name: '回收站' },
  DISABLE: { status: 0, name: '下架' },
  ENABLE: { status: 1, name: '上架' },
} as const

export const CouponTemplateValidityTypeEnum = {
  DATE: { type: 1, name: '固定日期可用' },
  TERM: { type: 2, name: '领取之后可用' },
} as const

export const CouponTemplateTakeTypeEnum = {
  USER: { type: 1, name: '直接领取' },
  ADMIN: { type: 2, name: '指定发放' },
  REGISTER: { type: 3, name: '新人券' },
} as const

export const PromotionProductScopeEnum = {
  ALL: { type: 1, name: '通用劵' },
  SPU: { type: 2, name: '商品劵' },
  CATEGORY: { type: 3, name: '品类劵' },
} as const

export const PromotionConditionTypeEnum = {
  PRICE: { type: 10, name: '满 N 元' },
  COUNT: { type: 20, name: '满 N 件' },
} as const

export const PromotionDiscountTypeEnum = {
  PRICE: { type: 1, name: '满减' },
  PERCENT: { type: 2, name: '折扣' },
} as const

export const BrokerageRecordBizKind = {
  ORDER: { type: 1, name: '获得推广佣金' },
  WITHDRAW: { type: 2, name: '提现申请' },
} as const

export const BrokerageWithdrawStatusEnum = {
  AUDITING: { status: 0, name: '审核中' },
  AUDIT_SUCCESS: { status: 10, name: '审核通过' },
  AUDIT_FAIL: { status: 20, name: '审核不通过' },
  WITHDRAW_SUCCESS: { status: 11, name: '提现成功' },
  WITHDRAW_FAIL: { status: 21, name: '提现失败' },
} as const

export const BrokerageWithdrawTypeEnum = {
  WALLET: { type: 1, name: '钱包' },
  BANK: { type: 2, name: '银行卡' },
  WECHAT: { type: 3, name: '微信' },
  ALIPAY: { type: 4, name: '支付宝' },
} as const

export const DeliveryTypeEnum = {
  EXPRESS: { type: 1, name: '快递发货' },
  PICK_UP: { type: 2, name: '到店自提' },
} as const

export const TradeOrderStatusEnum = {
  UNPAID: { status: 0, name: '待支付' },
  UNDELIVERED: { status: 10, name: '待发货' },
  DELIVERED: { status: 20, name: '已发货' },
  COMPLETED: { status: 30, name: '已完成' },
  CANCELED: { status: 40, name: '已取消' },
} as const

export const ErpBizKind = {
  PURCHASE_ORDER: 10,
  PURCHASE_IN: 11,
  PURCHASE_RETURN: 12,
  SALE_ORDER: 20,
  SALE_OUT: 21,
  SALE_RETURN: 22,
} as const

export const BpmModelType = {
  BPMN: 10,
  SIMPLE: 20,
} as const

export const BpmModelFormType = {
  NORMAL: 10,
  CUSTOM: 20,
} as const

export const BpmProcessInstanceStatus = {
  NOT_START: -1,
  RUNNING: 1,
  APPROVE: 2,
  REJECT: 3,
  CANCEL: 4,
} as const

/** The process models' automatic-approval setting. */
export const AutoApprovalType = {
  NONE: 0,
  APPROVE_ALL: 1,
  APPROVE_SEQUENT: 2,
} as const

/** The colour picker's presets. */
export const PREDEFINE_COLORS: readonly string[] = [
  '#ff4500',
  '#ff8c00',
  '#ffd700',
  '#90ee90',
  '#00ced1',
  '#1e90ff',
  '#c71585',
  '#409EFF',
  '#909399',
  '#C0C4CC',
  '#b7390b',
  '#ff7800',
  '#fad400',
  '#5b8c5f',
  '#00babd',
  '#1f73c3',
  '#711f57',
]

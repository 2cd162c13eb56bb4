import type { Route } from '../../../http/types.js';
import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { body, integer, route, type Json } from './http.js';

/**
 * The map service key the trade settings hand to the store form. A key of the room's own stand-in
 * map page; an installation names its own through KESTROVA_TENCENT_LBS_KEY.
 */
export function tencentLbsKey(): string {
  return process.env.KESTROVA_TENCENT_LBS_KEY || 'KESTROVA-ROOM-LBS-KEY';
}

/** The settings of a fresh shop: brokerage on, free shipping from 99 yuan. */
function defaultSettings(): Json {
  return {
    id: 1,
    afterSaleRefundReasons: ['不想要了', '教材版本不对', '商品破损', '发错货'],
    afterSaleReturnReasons: ['七天无理由退货', '商品质量问题', '与描述不符'],
    deliveryExpressFreeEnabled: true,
    deliveryExpressFreePrice: 9900,
    deliveryPickUpEnabled: true,
    brokerageEnabled: true,
    brokerageEnabledCondition: 1,
    brokerageBindMode: 1,
    brokeragePosterUrls: [],
    brokerageFirstPercent: 10,
    brokerageSecondPercent: 5,
    brokerageFrozenDays: 7,
    brokerageWithdrawMinPrice: 1000,
    brokerageWithdrawFeePercent: 1,
    brokerageWithdrawTypes: [1, 2, 3, 4],
  };
}

const settings = new WeakMap<ServerState, Json>();

function texts(value: unknown, label: string): string[] {
  if (!Array.isArray(value) || value.some((v) => typeof v !== 'string')) refuse(CONSOLE_CODES.invalid, `${label}应为文本列表`);
  return value as string[];
}

function percent(value: unknown, label: string): number {
  const n = integer(value, label);
  if (n < 0 || n > 100) refuse(CONSOLE_CODES.invalid, `${label}应在 0 到 100 之间`);
  return n;
}

function nonNegative(value: unknown, label: string): number {
  const n = integer(value, label);
  if (n < 0) refuse(CONSOLE_CODES.invalid, `${label}不能小于 0`);
  return n;
}

/** The settings as the server keeps them: amounts in whole fen, percentages 0–100. */
function checkedSettings(input: Json): Json {
  const withdrawTypes = input.brokerageWithdrawTypes;
  if (!Array.isArray(withdrawTypes) || withdrawTypes.length === 0) refuse(CONSOLE_CODES.invalid, '提现方式不能为空');
  return {
    id: 1,
    afterSaleRefundReasons: texts(input.afterSaleRefundReasons ?? [], '退款理由'),
    afterSaleReturnReasons: texts(input.afterSaleReturnReasons ?? [], '退货理由'),
    deliveryExpressFreeEnabled: input.deliveryExpressFreeEnabled === true,
    deliveryExpressFreePrice: nonNegative(input.deliveryExpressFreePrice, '满额包邮（分）'),
    deliveryPickUpEnabled: input.deliveryPickUpEnabled === true,
    brokerageEnabled: input.brokerageEnabled === true,
    brokerageEnabledCondition: integer(input.brokerageEnabledCondition, '分佣模式'),
    brokerageBindMode: integer(input.brokerageBindMode, '分销关系绑定模式'),
    brokeragePosterUrls: texts(input.brokeragePosterUrls ?? [], '分销海报图'),
    brokerageFirstPercent: percent(input.brokerageFirstPercent, '一级返佣比例'),
    brokerageSecondPercent: percent(input.brokerageSecondPercent, '二级返佣比例'),
    brokerageFrozenDays: nonNegative(input.brokerageFrozenDays, '佣金冻结天数'),
    brokerageWithdrawMinPrice: nonNegative(input.brokerageWithdrawMinPrice, '提现最低金额（分）'),
    brokerageWithdrawFeePercent: percent(input.brokerageWithdrawFeePercent, '提现手续费'),
    brokerageWithdrawTypes: withdrawTypes.map((t) => integer(t, '提现方式')),
  };
}

export function configRoutes(state: ServerState): Route[] {
  return [
    route(state, 'GET', '/trade/config/get', undefined, () => ({ ...(settings.get(state) ?? defaultSettings()), tencentLbsKey: tencentLbsKey() })),
    route(state, 'PUT', '/trade/config/save', 'trade:config:save', (ctx) => {
      settings.set(state, checkedSettings(body(ctx)));
      return true;
    }),
  ];
}

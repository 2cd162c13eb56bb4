// What the statistics read from the other areas' tables at request time. An area that is not
// served (its table missing) contributes nothing, so every figure falls back to its zero.

import type { ServerState } from '../../../server/state.js';
import type { Row } from '../../types.js';
import { AREA_TREE, type AreaNode } from '../systemMessages/areas.js';

export const ORDER_PREFIX = '/trade/order';
export const AFTER_SALE_PREFIX = '/trade/after-sale';
export const SPU_PREFIX = '/product/spu';
export const MEMBER_PREFIX = '/member/user';
export const WALLET_PREFIX = '/pay/wallet';
export const WALLET_TRANSACTION_PREFIX = '/pay/wallet-transaction';
export const WITHDRAW_PREFIX = '/trade/brokerage-withdraw';

/** Order states and after-sale states the figures count (trade_order_status, trade_after_sale_status). */
export const ORDER_UNDELIVERED = 10;
export const DELIVERY_EXPRESS = 1;
export const DELIVERY_PICK_UP = 2;
export const AFTER_SALE_APPLIED = 10;
export const AFTER_SALE_REFUNDED = 50;
/** Withdrawal states (brokerage_withdraw_status): 0 awaiting audit, 11 paid out. */
export const WITHDRAW_AUDITING = 0;
export const WITHDRAW_PAID = 11;
export const WALLET_PAY_CHANNEL = 'wallet';

export interface Sources {
  orders: Row[];
  afterSales: Row[];
  spus: Row[];
  members: Row[];
  wallets: Row[];
  walletTransactions: Row[];
  withdrawals: Row[];
}

export function sourcesOf(state: ServerState): Sources {
  const rows = (prefix: string): Row[] => state.console.table(prefix)?.all() ?? [];
  return {
    orders: rows(ORDER_PREFIX),
    afterSales: rows(AFTER_SALE_PREFIX),
    spus: rows(SPU_PREFIX),
    members: rows(MEMBER_PREFIX),
    wallets: rows(WALLET_PREFIX),
    walletTransactions: rows(WALLET_TRANSACTION_PREFIX),
    withdrawals: rows(WITHDRAW_PREFIX),
  };
}

function holds(node: AreaNode, id: number): boolean {
  return node.id === id || (node.children ?? []).some((child) => holds(child, id));
}

/** The province-level area holding an area id, by its full name; undefined for ids outside the tree. */
export function provinceOf(areaId: unknown): string | undefined {
  const id = Number(areaId);
  if (!Number.isInteger(id)) return undefined;
  const provinces = AREA_TREE.flatMap((country) => country.children ?? []);
  return provinces.find((province) => holds(province, id))?.name;
}

/** The province of a member: the first part of the member's area text ("北京市 北京市 东城区"). */
export function memberProvince(member: Row): string | undefined {
  return provinceOf(member.areaId) ?? (String(member.areaName ?? '').split(' ')[0] || undefined);
}

// The figures of the mall's dashboards, computed from the rows of the other areas' tables.

import type { Row } from '../../types.js';
import { browseRecords, FAVORITES } from './browsing.js';
import {
  AFTER_SALE_APPLIED, AFTER_SALE_REFUNDED, DELIVERY_EXPRESS, DELIVERY_PICK_UP, memberProvince, ORDER_UNDELIVERED, provinceOf,
  type Sources, WALLET_PAY_CHANNEL, WITHDRAW_AUDITING, WITHDRAW_PAID,
} from './sources.js';
import { PROVINCES } from './provinces.js';

/** A time window, both ends included, in epoch milliseconds. */
export interface Window {
  from: number;
  to: number;
}

const within = (time: unknown, w: Window): boolean => {
  const t = Number(time);
  return time !== null && time !== undefined && Number.isFinite(t) && t >= w.from && t <= w.to;
};
const sum = (values: number[]): number => values.reduce((total, v) => total + v, 0);
const distinct = (values: unknown[]): number => new Set(values.map(String)).size;

/** The window of the same length just before `w`. */
export function previousWindow(w: Window): Window {
  const length = w.to - w.from + 1;
  return { from: w.from - length, to: w.from - 1 };
}

export function dayWindow(day: Date): Window {
  const from = new Date(day.getFullYear(), day.getMonth(), day.getDate()).getTime();
  const to = new Date(day.getFullYear(), day.getMonth(), day.getDate() + 1).getTime() - 1;
  return { from, to };
}

export function monthWindow(year: number, month: number): Window {
  return { from: new Date(year, month, 1).getTime(), to: new Date(year, month + 1, 1).getTime() - 1 };
}

/** Each day from the day of `from` to the day of `to`. */
export function daysOf(w: Window): Date[] {
  const days: Date[] = [];
  const start = new Date(w.from);
  for (let day = new Date(start.getFullYear(), start.getMonth(), start.getDate()); day.getTime() <= w.to; day = new Date(day.getFullYear(), day.getMonth(), day.getDate() + 1)) {
    days.push(day);
  }
  return days;
}

const two = (n: number): string => String(n).padStart(2, '0');
export const dateText = (day: Date): string => `${day.getFullYear()}-${two(day.getMonth() + 1)}-${two(day.getDate())}`;
export const monthText = (year: number, month: number): string => `${year}-${two(month + 1)}`;

export function paidOrders(s: Sources, w: Window): Row[] {
  return s.orders.filter((order) => Boolean(order.payStatus) && within(order.payTime, w));
}

function refundedAfterSales(s: Sources, w: Window): Row[] {
  return s.afterSales.filter((sale) => Number(sale.status) === AFTER_SALE_REFUNDED && within(sale.refundTime ?? sale.auditTime ?? sale.createTime, w));
}

function recharges(s: Sources, w: Window): Row[] {
  return s.walletTransactions.filter((t) => Number(t.price) > 0 && String(t.title ?? '').includes('充值') && within(t.createTime, w));
}

export function orderSummary(s: Sources, w: Window) {
  const paid = paidOrders(s, w);
  return { orderPayCount: paid.length, orderPayPrice: sum(paid.map((o) => Number(o.payPrice) || 0)) };
}

/** Amounts of the trade page, all in fen. */
export function tradeAmounts(s: Sources, w: Window) {
  const paid = paidOrders(s, w);
  const orderPayPrice = sum(paid.map((o) => Number(o.payPrice) || 0));
  const walletPayPrice = sum(paid.filter((o) => o.payChannelCode === WALLET_PAY_CHANNEL).map((o) => Number(o.payPrice) || 0));
  const rechargePrice = sum(recharges(s, w).map((t) => Number(t.price)));
  const brokerageSettlementPrice = sum(
    s.withdrawals.filter((x) => Number(x.status) === WITHDRAW_PAID && within(x.auditTime ?? x.createTime, w)).map((x) => Number(x.price) || 0),
  );
  const afterSaleRefundPrice = sum(refundedAfterSales(s, w).map((x) => Number(x.refundPrice) || 0));
  return {
    turnoverPrice: orderPayPrice + rechargePrice,
    orderPayPrice,
    rechargePrice,
    expensePrice: walletPayPrice + brokerageSettlementPrice + afterSaleRefundPrice,
    walletPayPrice,
    brokerageSettlementPrice,
    afterSaleRefundPrice,
  };
}

export function orderCounters(s: Sources) {
  const undelivered = s.orders.filter((o) => Number(o.status) === ORDER_UNDELIVERED);
  return {
    undelivered: undelivered.filter((o) => Number(o.deliveryType) === DELIVERY_EXPRESS).length,
    pickUp: undelivered.filter((o) => Number(o.deliveryType) === DELIVERY_PICK_UP).length,
    afterSaleApply: s.afterSales.filter((x) => Number(x.status) === AFTER_SALE_APPLIED).length,
    auditingWithdraw: s.withdrawals.filter((x) => Number(x.status) === WITHDRAW_AUDITING).length,
  };
}

export function memberCounts(s: Sources, w: Window) {
  return {
    registerUserCount: s.members.filter((m) => within(m.createTime, w)).length,
    visitUserCount: s.members.filter((m) => within(m.loginDate, w)).length,
    rechargeUserCount: distinct(recharges(s, w).map((t) => t.walletId)),
  };
}

export function memberSummary(s: Sources) {
  const wallets = s.wallets.filter((wallet) => wallet.userType === undefined || Number(wallet.userType) === 1);
  return {
    userCount: s.members.length,
    rechargeUserCount: wallets.filter((wallet) => Number(wallet.totalRecharge) > 0).length,
    rechargePrice: sum(wallets.map((wallet) => Number(wallet.totalRecharge) || 0)),
    expensePrice: sum(wallets.map((wallet) => Number(wallet.totalExpense) || 0)),
  };
}

export function memberAnalyse(s: Sources, w: Window) {
  const created = s.orders.filter((o) => within(o.createTime, w));
  const paid = paidOrders(s, w);
  const payUserCount = distinct(paid.map((o) => o.userId));
  const payPrice = sum(paid.map((o) => Number(o.payPrice) || 0));
  return {
    visitUserCount: s.members.filter((m) => within(m.loginDate, w)).length,
    orderUserCount: distinct(created.map((o) => o.userId)),
    payUserCount,
    atv: payUserCount === 0 ? 0 : Math.round(payPrice / payUserCount),
    comparison: { value: memberCounts(s, w), reference: memberCounts(s, previousWindow(w)) },
  };
}

/** Every province-level area with its members and the orders shipped to it. */
export function memberAreas(s: Sources) {
  return PROVINCES.map((areaName) => {
    const orders = s.orders.filter((o) => provinceOf(o.receiverAreaId) === areaName);
    const paid = orders.filter((o) => Boolean(o.payStatus));
    return {
      areaName,
      userCount: s.members.filter((m) => memberProvince(m) === areaName).length,
      orderCreateUserCount: distinct(orders.map((o) => o.userId)),
      orderPayUserCount: distinct(paid.map((o) => o.userId)),
      orderPayPrice: sum(paid.map((o) => Number(o.payPrice) || 0)),
    };
  });
}

/** Members counted by a field; the members without a value form the null group. */
export function countBy(members: Row[], field: string): Array<{ value: number | null; userCount: number }> {
  const counts = new Map<number | null, number>();
  for (const member of members) {
    const raw = member[field];
    const key = raw === null || raw === undefined || raw === '' ? null : Number(raw);
    counts.set(key, (counts.get(key) ?? 0) + 1);
  }
  return [...counts].map(([value, userCount]) => ({ value, userCount }));
}

interface OrderItem {
  spuId: number;
  count: number;
  payPrice: number;
}

const itemsOf = (orders: Row[]): OrderItem[] => orders.flatMap((o) => (o.items as OrderItem[] | undefined) ?? []);

function refundedItems(s: Sources, w: Window): Array<{ spuId: number; count: number; refundPrice: number }> {
  return refundedAfterSales(s, w).map((x) => ({ spuId: Number(x.spuId), count: Number(x.count) || 1, refundPrice: Number(x.refundPrice) || 0 }));
}

/** The product figures of a window, optionally of one product. */
export function productFigures(s: Sources, w: Window, spuId?: number) {
  const mine = <T extends { spuId: number }>(rows: T[]) => (spuId === undefined ? rows : rows.filter((r) => Number(r.spuId) === spuId));
  const views = mine(browseRecords(s.orders).filter((v) => within(v.time, w)));
  const paidItems = mine(itemsOf(paidOrders(s, w)));
  const refunds = mine(refundedItems(s, w));
  return {
    browseCount: views.length,
    browseUserCount: distinct(views.map((v) => v.userId)),
    orderPayCount: sum(paidItems.map((i) => Number(i.count) || 0)),
    orderPayPrice: sum(paidItems.map((i) => Number(i.payPrice) || 0)),
    afterSaleCount: sum(refunds.map((r) => r.count)),
    afterSaleRefundPrice: sum(refunds.map((r) => r.refundPrice)),
  };
}

/** One ranking row per product that is not in the recycle bin. */
export function productRank(s: Sources, w: Window) {
  const createdItems = itemsOf(s.orders.filter((o) => within(o.createTime, w)));
  const paid = paidOrders(s, w);
  return s.spus
    .filter((spu) => Number(spu.status) !== -1)
    .map((spu) => {
      const spuId = spu.id;
      const figures = productFigures(s, w, spuId);
      const ordered = sum(createdItems.filter((i) => Number(i.spuId) === spuId).map((i) => Number(i.count) || 0));
      const payUsers = distinct(paid.filter((o) => itemsOf([o]).some((i) => Number(i.spuId) === spuId)).map((o) => o.userId));
      return {
        id: spuId,
        spuId,
        name: spu.name,
        picUrl: spu.picUrl,
        browseCount: figures.browseCount,
        browseUserCount: figures.browseUserCount,
        // Every ordered piece went through the cart first.
        cartCount: ordered,
        orderCount: ordered,
        orderPayCount: figures.orderPayCount,
        orderPayPrice: figures.orderPayPrice,
        favoriteCount: FAVORITES[spuId] ?? 0,
        browseConvertPercent: figures.browseUserCount === 0 ? 0 : Math.round((payUsers * 100) / figures.browseUserCount),
      };
    });
}

import type { ServerState } from '../../../server/state.js';
import {
  CRM_CONTRACT_DAYS, CRM_DEAL_DAYS, CRM_FOLLOW_UP_DAYS, CRM_SALES_WEEKS, type CrmDealDay, type CrmSalesWeek, type Week,
} from '../../../data/crmStatistics.js';
import { personOf } from './people.js';
import { bucketsOf, daysOf, statisticsRoute, sumYuan, userFilter, type StatisticsQuery } from './statisticsQuery.js';

const RIGHT = 'crm:statistics-customer:query';
const PATH = '/crm/statistics-customer';

type Scope = { days: Date[]; wanted: (userId: number) => boolean };

const weekSum = (days: Date[], week: Week) => days.reduce((sum, day) => sum + week[day.getDay()]!, 0);
const weekYuan = (days: Date[], week: Week) => sumYuan(days.map((day) => week[day.getDay()]!));
const onDays = <T extends { weekday: number }>(days: Date[], rows: readonly T[]) => days.flatMap((day) => rows.filter((r) => r.weekday === day.getDay()).map((row) => ({ row, day })));

/** Average days to a deal, one decimal; 0 without deals. */
function cycleOf(deals: CrmDealDay[]): number {
  if (deals.length === 0) return 0;
  return Math.round((deals.reduce((sum, d) => sum + d.cycle, 0) / deals.length) * 10) / 10;
}

function dealsOf(scope: Scope): CrmDealDay[] {
  return onDays(scope.days, CRM_DEAL_DAYS.filter((d) => scope.wanted(d.userId))).map(({ row }) => row);
}

/** Rows grouped by the query's date interval, every group listed even when nothing happened in it. */
function byDate<T>(query: StatisticsQuery, figures: (days: Date[]) => T) {
  return bucketsOf(query).map(({ time, days }) => ({ time, ...figures(days) }));
}

/** One row per sales person of the query, named. */
function byUser<T>(state: ServerState, scope: Scope, figures: (userId: number) => T) {
  const userIds = [...new Set([...CRM_SALES_WEEKS.map((w) => w.userId), ...CRM_FOLLOW_UP_DAYS.map((f) => f.userId)])].filter(scope.wanted);
  return userIds.map((userId) => ({ ownerUserId: userId, ownerUserName: personOf(state, userId).nickname, ...figures(userId) }));
}

function customerFigures(days: Date[], weeks: CrmSalesWeek[], wanted: (userId: number) => boolean) {
  return {
    customerCreateCount: weeks.reduce((sum, w) => sum + weekSum(days, w.customerCreate), 0),
    customerDealCount: dealsOf({ days, wanted }).length,
  };
}

function followUpFigures(days: Date[], wanted: (userId: number) => boolean) {
  const rows = onDays(days, CRM_FOLLOW_UP_DAYS.filter((f) => wanted(f.userId))).map(({ row }) => row);
  return {
    followUpRecordCount: rows.reduce((sum, f) => sum + f.records, 0),
    followUpCustomerCount: rows.reduce((sum, f) => sum + f.customers, 0),
  };
}

function poolFigures(days: Date[], weeks: CrmSalesWeek[]) {
  return {
    customerPutCount: weeks.reduce((sum, w) => sum + weekSum(days, w.poolPut), 0),
    customerTakeCount: weeks.reduce((sum, w) => sum + weekSum(days, w.poolTake), 0),
  };
}

/** Deals grouped by a field (area or product), each group with its deal count and average cycle. */
function dealsBy(scope: Scope, key: 'areaName' | 'productName') {
  const groups = new Map<string | null, CrmDealDay[]>();
  for (const deal of dealsOf(scope)) groups.set(deal[key], [...(groups.get(deal[key]) ?? []), deal]);
  return [...groups].map(([name, deals]) => ({ [key]: name, customerDealCycle: cycleOf(deals), customerDealCount: deals.length }));
}

/** The customer analysis page's figures, read from the sample sales week. */
export function crmStatisticsCustomerRoutes(state: ServerState) {
  const scopeOf = (query: StatisticsQuery): Scope => ({ days: daysOf(query), wanted: userFilter(state, query) });
  const weeksOf = (wanted: (userId: number) => boolean) => CRM_SALES_WEEKS.filter((w) => wanted(w.userId));
  const one = (userId: number) => (id: number) => id === userId;
  const get = (path: string, handler: (query: StatisticsQuery, scope: Scope) => unknown) =>
    statisticsRoute(state, `${PATH}/${path}`, RIGHT, (query) => handler(query, scopeOf(query)));

  return [
    get('get-customer-summary-by-date', (query, scope) => byDate(query, (days) => customerFigures(days, weeksOf(scope.wanted), scope.wanted))),
    get('get-customer-summary-by-user', (_query, scope) =>
      byUser(state, scope, (userId) => {
        const week = weeksOf(one(userId));
        return {
          ...customerFigures(scope.days, week, one(userId)),
          contractPrice: sumYuan(week.map((w) => weekYuan(scope.days, w.contractPrice))),
          receivablePrice: sumYuan(week.map((w) => weekYuan(scope.days, w.receivablePrice))),
        };
      })),
    get('get-follow-up-summary-by-date', (query, scope) => byDate(query, (days) => followUpFigures(days, scope.wanted))),
    get('get-follow-up-summary-by-user', (_query, scope) => byUser(state, scope, (userId) => followUpFigures(scope.days, one(userId)))),
    get('get-follow-up-summary-by-type', (_query, scope) => {
      const counts = new Map<number, number>();
      for (const { row } of onDays(scope.days, CRM_FOLLOW_UP_DAYS.filter((f) => scope.wanted(f.userId)))) counts.set(row.type, (counts.get(row.type) ?? 0) + row.records);
      return [...counts].sort(([a], [b]) => a - b).map(([followUpType, followUpRecordCount]) => ({ followUpType, followUpRecordCount }));
    }),
    get('get-contract-summary', (_query, scope) =>
      onDays(scope.days, CRM_CONTRACT_DAYS.filter((c) => scope.wanted(c.userId))).map(({ row, day }) => {
        const { userId, creatorUserId, weekday: _weekday, ...contract } = row;
        const signed = new Date(day.getFullYear(), day.getMonth(), day.getDate(), 10).getTime();
        return {
          ...contract, ownerUserId: userId, ownerUserName: personOf(state, userId).nickname,
          creator: creatorUserId, creatorUserName: personOf(state, creatorUserId).nickname, createTime: signed, orderDate: signed,
        };
      })),
    get('get-pool-summary-by-date', (query, scope) => byDate(query, (days) => poolFigures(days, weeksOf(scope.wanted)))),
    get('get-pool-summary-by-user', (_query, scope) => byUser(state, scope, (userId) => poolFigures(scope.days, weeksOf(one(userId))))),
    get('get-customer-deal-cycle-by-date', (query, scope) => byDate(query, (days) => ({ customerDealCycle: cycleOf(dealsOf({ days, wanted: scope.wanted })) }))),
    get('get-customer-deal-cycle-by-user', (_query, scope) =>
      byUser(state, scope, (userId) => {
        const deals = dealsOf({ days: scope.days, wanted: one(userId) });
        return { customerDealCycle: cycleOf(deals), customerDealCount: deals.length };
      })),
    get('get-customer-deal-cycle-by-area', (_query, scope) => dealsBy(scope, 'areaName')),
    get('get-customer-deal-cycle-by-product', (_query, scope) => dealsBy(scope, 'productName')),
  ];
}

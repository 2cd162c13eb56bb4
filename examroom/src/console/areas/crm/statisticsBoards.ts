import type { Route } from '../../../http/types.js';
import type { ServerState } from '../../../server/state.js';
import { PERFORMANCE_CONTRACT_COUNT, PERFORMANCE_CONTRACT_PRICE, PERFORMANCE_RECEIVABLE_PRICE } from '../../../data/crmStatisticsPerformance.js';
import { PORTRAIT_AREAS, PORTRAIT_INDUSTRIES, PORTRAIT_LEVELS, PORTRAIT_SOURCES } from '../../../data/crmStatisticsPortrait.js';
import { RANK_FIGURES } from '../../../data/crmStatisticsRank.js';
import { personOf } from './people.js';
import { statisticsRoute, userFilter } from './statisticsQuery.js';

// The performance, portrait and ranking pages of the CRM statistics, answered from sample figures.

export const PERFORMANCE_RIGHT = 'crm:statistics-performance:query';
export const PORTRAIT_RIGHT = 'crm:statistics-portrait:query';
export const RANK_RIGHT = 'crm:statistics-rank:query';

const two = (n: number) => String(n).padStart(2, '0');

function performanceRoutes(state: ServerState): Route[] {
  const lists = {
    'get-contract-count-performance': PERFORMANCE_CONTRACT_COUNT,
    'get-contract-price-performance': PERFORMANCE_CONTRACT_PRICE,
    'get-receivable-price-performance': PERFORMANCE_RECEIVABLE_PRICE,
  };
  // One row per month of the year the period starts in.
  return Object.entries(lists).map(([path, months]) => statisticsRoute(state, `/crm/statistics-performance/${path}`, PERFORMANCE_RIGHT, (query) => {
    const year = new Date(query.from).getFullYear();
    return months.map(([currentMonthCount, lastMonthCount, lastYearCount], month) => ({
      time: `${year}-${two(month + 1)}`, currentMonthCount, lastMonthCount, lastYearCount,
    }));
  }));
}

function portraitRoutes(state: ServerState): Route[] {
  const lists = {
    'get-customer-area-summary': PORTRAIT_AREAS,
    'get-customer-industry-summary': PORTRAIT_INDUSTRIES,
    'get-customer-level-summary': PORTRAIT_LEVELS,
    'get-customer-source-summary': PORTRAIT_SOURCES,
  };
  return Object.entries(lists).map(([path, rows]) => statisticsRoute(state, `/crm/statistics-portrait/${path}`, PORTRAIT_RIGHT, () => rows));
}

function rankRoutes(state: ServerState): Route[] {
  // The people of the asked department, highest figure first.
  return Object.entries(RANK_FIGURES).map(([path, figures]) => statisticsRoute(state, `/crm/statistics-rank/${path}`, RANK_RIGHT, (query) => {
    const wanted = userFilter(state, query);
    return figures.filter(([userId]) => wanted(userId)).sort((a, b) => b[1] - a[1])
      .map(([userId, count]) => ({ ownerUserId: userId, ...personOf(state, userId), count }));
  }));
}

export function crmStatisticsBoardRoutes(state: ServerState): Route[] {
  return [...performanceRoutes(state), ...portraitRoutes(state), ...rankRoutes(state)];
}

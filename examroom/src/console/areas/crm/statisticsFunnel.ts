import type { Route } from '../../../http/types.js';
import type { ServerState } from '../../../server/state.js';
import { FUNNEL_BY_END_STATUS, FUNNEL_INVERSION, FUNNEL_NEW_BUSINESS, FUNNEL_SUMMARY } from '../../../data/crmStatisticsFunnel.js';
import { Pipeline } from './pipelineRoutes.js';
import { CrmBook, pageOf } from './routes.js';
import { bucketsOf, statisticsRoute, userFilter, type StatisticsQuery } from './statisticsQuery.js';

const PATH = '/crm/statistics-funnel';
export const FUNNEL_RIGHT = 'crm:statistics-funnel:query';

/** The sales funnel page: sample figures, by-date figures dealt to the asked groups of days, and the period's opportunities. */
export function crmStatisticsFunnelRoutes(state: ServerState): Route[] {
  const pipeline = new Pipeline(state, new CrmBook(state));
  const get = (path: string, handler: Parameters<typeof statisticsRoute>[3]) => statisticsRoute(state, `${PATH}/${path}`, FUNNEL_RIGHT, handler);
  // Each date group of the asked period takes the next sample figures in turn.
  const byDate = (figures: object[]) => (query: StatisticsQuery) => bucketsOf(query).map(({ time }, i) => ({ time, ...figures[i % figures.length] }));
  return [
    get('get-funnel-summary', () => ({ ...FUNNEL_SUMMARY })),
    get('get-business-summary-by-end-status', () => FUNNEL_BY_END_STATUS),
    get('get-business-summary-by-date', byDate(FUNNEL_NEW_BUSINESS)),
    get('get-business-inversion-rate-summary-by-date', byDate(FUNNEL_INVERSION)),
    // The opportunities created in the period by the people asked for, newest first.
    get('get-business-page-by-date', (query, ctx) => {
      const wanted = userFilter(state, query);
      const rows = pipeline.businesses().all()
        .filter((b) => wanted(Number(b.ownerUserId)) && Number(b.createTime) >= query.from && Number(b.createTime) <= query.to)
        .sort((a, b) => Number(b.createTime) - Number(a.createTime) || b.id - a.id);
      return pageOf(ctx, rows, pipeline.decorateBusiness);
    }),
  ];
}

import type { ConsoleArea } from '../area.js';
import { CRM_CLUE_TABLE } from './clues.js';
import { crmCustomerImportRoutes } from './customerImport.js';
import { crmCustomerRoutes } from './customerRoutes.js';
import { CRM_CUSTOMER_TABLE, CRM_LIMIT_CONFIG_TABLE, CRM_POOL_CONFIG_TABLE } from './customers.js';
import { crmContractRoutes } from './contractRoutes.js';
import { CRM_CONTRACT_CONFIG_TABLE, CRM_CONTRACT_TABLE } from './contracts.js';
import { CRM_DICTS } from './dicts.js';
import { CRM_MENUS } from './menus.js';
import { CRM_CATEGORY_TABLE, CRM_PRODUCT_TABLE } from './products.js';
import { CRM_BUSINESS_STATUS_TABLE, CRM_BUSINESS_TABLE, CRM_CONTACT_BUSINESS_TABLE, CRM_CONTACT_TABLE, CRM_FOLLOW_UP_TABLE } from './pipeline.js';
import { crmPipelineRoutes } from './pipelineRoutes.js';
import { crmReceivableRoutes } from './receivableRoutes.js';
import { CRM_RECEIVABLE_PLAN_TABLE, CRM_RECEIVABLE_TABLE } from './receivables.js';
import { crmRoutes } from './routes.js';
import { crmStatisticsBoardRoutes } from './statisticsBoards.js';
import { crmStatisticsCustomerRoutes } from './statisticsCustomer.js';
import { crmStatisticsFunnelRoutes } from './statisticsFunnel.js';
import { CRM_OPERATE_LOG_TABLE, CRM_PERMISSION_TABLE } from './team.js';

/** CRM: clues, customers and their teams, contacts, opportunities, follow-ups, the product catalogue. */
export const CRM_AREA: ConsoleArea = {
  name: 'crm',
  menus: CRM_MENUS,
  tables: [CRM_CATEGORY_TABLE, CRM_PRODUCT_TABLE, CRM_CLUE_TABLE, CRM_CUSTOMER_TABLE, CRM_PERMISSION_TABLE, CRM_OPERATE_LOG_TABLE, CRM_POOL_CONFIG_TABLE, CRM_LIMIT_CONFIG_TABLE,
    CRM_CONTACT_TABLE, CRM_BUSINESS_TABLE, CRM_BUSINESS_STATUS_TABLE, CRM_CONTACT_BUSINESS_TABLE, CRM_FOLLOW_UP_TABLE,
    CRM_CONTRACT_TABLE, CRM_CONTRACT_CONFIG_TABLE,
    CRM_RECEIVABLE_TABLE, CRM_RECEIVABLE_PLAN_TABLE].map((t) => () => t),
  routes: (state) => [...crmRoutes(state), ...crmCustomerRoutes(state), ...crmPipelineRoutes(state), ...crmCustomerImportRoutes(state),
    ...crmContractRoutes(state),
    ...crmReceivableRoutes(state),
    ...crmStatisticsCustomerRoutes(state),
    ...crmStatisticsFunnelRoutes(state), ...crmStatisticsBoardRoutes(state)],
  dicts: CRM_DICTS,
};

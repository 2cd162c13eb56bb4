/**
 * The CRM rights of the console's teacher account, a salesperson: the customer pipeline (customers and
 * the pool, clues, contacts, opportunities and their stages, follow-ups, products), the to-do page and a
 * look at the pool and limit rules, which the administrator sets.
 */
export const TEACHER_CRM_RIGHTS: string[] = [
  'crm:customer:query', 'crm:customer:create', 'crm:customer:update', 'crm:customer:delete', 'crm:customer:export',
  'crm:customer:import', 'crm:customer:distribute',
  'crm:customer-pool-config:query', 'crm:customer-limit-config:query',
  'crm:clue:query', 'crm:clue:create', 'crm:clue:update', 'crm:clue:delete', 'crm:clue:export',
  'crm:contact:query', 'crm:contact:create', 'crm:contact:update', 'crm:contact:delete', 'crm:contact:export',
  'crm:contact:create-business', 'crm:contact:delete-business',
  'crm:business:query', 'crm:business:create', 'crm:business:update', 'crm:business:delete', 'crm:business:export',
  'crm:business-status:query', 'crm:business-status:create', 'crm:business-status:update', 'crm:business-status:delete',
  'crm:follow-up-record:query', 'crm:follow-up-record:create', 'crm:follow-up-record:delete',
  'crm:product:query', 'crm:product:create', 'crm:product:update', 'crm:product:delete', 'crm:product:export',
  'crm:product-category:query', 'crm:product-category:create', 'crm:product-category:update', 'crm:product-category:delete',
  'crm:statistics-customer:query', 'crm:statistics-funnel:query', 'crm:statistics-performance:query',
  'crm:statistics-portrait:query', 'crm:statistics-rank:query',
  'crm:contract:query', 'crm:contract:create', 'crm:contract:update', 'crm:contract:delete', 'crm:contract:export',
  'crm:contract-config:query',
  'crm:receivable:query', 'crm:receivable:create', 'crm:receivable:update', 'crm:receivable:delete', 'crm:receivable:export',
  'crm:receivable-plan:query', 'crm:receivable-plan:create', 'crm:receivable-plan:update', 'crm:receivable-plan:delete', 'crm:receivable-plan:export',
];

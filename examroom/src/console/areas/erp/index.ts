import type { ConsoleArea } from '../area.js';
import { documentTable } from './documentTable.js';
import { ERP_DICTS } from './dicts.js';
import { ACCOUNT_TABLE, CATEGORY_TABLE, CUSTOMER_TABLE, PRODUCT_TABLE, SUPPLIER_TABLE, UNIT_TABLE, WAREHOUSE_TABLE } from './masterData.js';
import { DOCUMENT_MEMBERS } from './members.js';
import { ERP_MENUS } from './menus.js';
import { erpRoutes } from './routes.js';
import { STOCK_RECORD_TABLE, STOCK_TABLE } from './stock.js';

/** ERP: master data, stock, stock documents, purchasing, sales, payments and receipts. */
export const ERP_AREA: ConsoleArea = {
  name: 'erp',
  menus: ERP_MENUS,
  tables: [
    ...[PRODUCT_TABLE, CATEGORY_TABLE, UNIT_TABLE, WAREHOUSE_TABLE, ACCOUNT_TABLE, SUPPLIER_TABLE, CUSTOMER_TABLE, STOCK_TABLE, STOCK_RECORD_TABLE].map((t) => () => t),
    ...DOCUMENT_MEMBERS.map((member) => () => documentTable(member)),
  ],
  routes: erpRoutes,
  dicts: ERP_DICTS,
};

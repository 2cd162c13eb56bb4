import { group, page, type ConsoleMenu } from '../../menus/build.js';

// Menu ids 22000–23999.
const ERP = 22000;

const erpPage = (id: number, name: string, path: string, component: string, componentName: string, icon: string, right: string) =>
  page(id, ERP, name, path, component, componentName, icon, `${right}:query`);

export const ERP_MENUS: ConsoleMenu[] = [
  group(ERP, 'ERP 系统', '/erp', 'ep:box', [
    page(22001, ERP, '首页', 'home', 'erp/home/index', 'ErpHome', 'ep:house'),
    erpPage(22010, '产品信息', 'product/product', 'erp/product/product/index', 'ErpProduct', 'ep:goods', 'erp:product'),
    erpPage(22011, '产品分类', 'product/category', 'erp/product/category/index', 'ErpProductCategory', 'ep:menu', 'erp:product-category'),
    erpPage(22012, '产品单位', 'product/unit', 'erp/product/unit/index', 'ErpProductUnit', 'ep:scale-to-original', 'erp:product-unit'),
    erpPage(22020, '仓库信息', 'stock/warehouse', 'erp/stock/warehouse/index', 'ErpWarehouse', 'ep:office-building', 'erp:warehouse'),
    erpPage(22021, '产品库存', 'stock/stock', 'erp/stock/stock/index', 'ErpStock', 'ep:box', 'erp:stock'),
    erpPage(22022, '出入库明细', 'stock/record', 'erp/stock/record/index', 'ErpStockRecord', 'ep:list', 'erp:stock-record'),
    erpPage(22023, '其它入库', 'stock/in', 'erp/stock/in/index', 'ErpStockIn', 'ep:download', 'erp:stock-in'),
    erpPage(22024, '其它出库', 'stock/out', 'erp/stock/out/index', 'ErpStockOut', 'ep:upload', 'erp:stock-out'),
    erpPage(22025, '库存调度', 'stock/move', 'erp/stock/move/index', 'ErpStockMove', 'ep:switch', 'erp:stock-move'),
    erpPage(22026, '库存盘点', 'stock/check', 'erp/stock/check/index', 'ErpStockCheck', 'ep:finished', 'erp:stock-check'),
    erpPage(22030, '结算账户', 'finance/account', 'erp/finance/account/index', 'ErpAccount', 'ep:wallet', 'erp:account'),
    erpPage(22031, '付款单', 'finance/payment', 'erp/finance/payment/index', 'ErpFinancePayment', 'ep:money', 'erp:finance-payment'),
    erpPage(22032, '收款单', 'finance/receipt', 'erp/finance/receipt/index', 'ErpFinanceReceipt', 'ep:coin', 'erp:finance-receipt'),
    erpPage(23001, '供应商信息', 'purchase/supplier', 'erp/purchase/supplier/index', 'ErpSupplier', 'ep:van', 'erp:supplier'),
    erpPage(23002, '采购订单', 'purchase/order', 'erp/purchase/order/index', 'ErpPurchaseOrder', 'ep:document', 'erp:purchase-order'),
    erpPage(23003, '采购入库', 'purchase/in', 'erp/purchase/in/index', 'ErpPurchaseIn', 'ep:sold-out', 'erp:purchase-in'),
    erpPage(23004, '采购退货', 'purchase/return', 'erp/purchase/return/index', 'ErpPurchaseReturn', 'ep:refresh-left', 'erp:purchase-return'),
    erpPage(23010, '客户信息', 'sale/customer', 'erp/sale/customer/index', 'ErpCustomer', 'ep:user', 'erp:customer'),
    erpPage(23011, '销售订单', 'sale/order', 'erp/sale/order/index', 'ErpSaleOrder', 'ep:document-checked', 'erp:sale-order'),
    erpPage(23012, '销售出库', 'sale/out', 'erp/sale/out/index', 'ErpSaleOut', 'ep:sell', 'erp:sale-out'),
    erpPage(23013, '销售退货', 'sale/return', 'erp/sale/return/index', 'ErpSaleReturn', 'ep:refresh-right', 'erp:sale-return'),
  ]),
];

/** The read-only account may look at every ERP list (for the pages' checks of a user without other rights). */
export const ERP_VIEWER_RIGHTS = [
  'product', 'product-category', 'product-unit', 'warehouse', 'stock', 'stock-record', 'stock-in', 'stock-out', 'stock-move',
  'stock-check', 'account', 'finance-payment', 'finance-receipt', 'supplier', 'purchase-order', 'purchase-in', 'purchase-return',
  'customer', 'sale-order', 'sale-out', 'sale-return',
].map((entity) => `erp:${entity}:query`);

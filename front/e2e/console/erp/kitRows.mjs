// The ERP console's list pages for the kit suite (../support/kitSuite.mjs; row fields are described
// at the top of ../kitRows.mjs): master data, the two stock lists and the twelve documents.

import { CONSOLE_LIMITED, consoleCall } from '../support/consoleSession.mjs'

const masterData = [
  {
    name: 'ErpProduct',
    route: '/erp/product/product',
    prefix: '/erp/product',
    exportFile: '产品.xls',
    textFilters: { name: '笔记本' },
    sample: (tag) => ({ name: `套件产品${tag}`, barCode: `KIT${tag}`, categoryId: 2, unitId: 1, status: 0, minPrice: 10 }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
  },
  {
    name: 'ErpProductCategory',
    route: '/erp/product/category',
    prefix: '/erp/product-category',
    paths: { page: '/erp/product-category/list' },
    exportFile: '产品分类.xls',
    textFilters: { name: '设备' },
    dictFilters: { status: { label: '开启', value: '0' } },
    sample: (tag) => ({ name: `套件分类${tag}`, code: `kit_category_${tag}`, parentId: 0, sort: 90, status: 0 }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
  },
  {
    name: 'ErpProductUnit',
    route: '/erp/product/unit',
    prefix: '/erp/product-unit',
    exportFile: '产品单位.xls',
    textFilters: { name: '箱' },
    dictFilters: { status: { label: '开启', value: '0' } },
    sample: (tag) => ({ name: `套件单位${tag}`, status: 0 }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    form: {
      requiredMessages: ['单位名字不能为空'],
      fill: (tag) => ({ name: `新单位${tag}` }),
      editField: 'name',
      duplicate: { field: 'name', text: '台', message: '已经存在该名字的产品单位' },
    },
  },
  {
    name: 'ErpWarehouse',
    route: '/erp/stock/warehouse',
    prefix: '/erp/warehouse',
    exportFile: '仓库.xls',
    textFilters: { name: '库' },
    dictFilters: { status: { label: '开启', value: '0' } },
    sample: (tag) => ({ name: `套件仓库${tag}`, status: 0, sort: 50 }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    form: {
      requiredMessages: ['仓库名称不能为空', '排序不能为空'],
      fill: (tag) => ({ name: `新仓库${tag}`, sort: '7' }),
      editField: 'name',
      duplicate: { field: 'name', text: '信息楼设备总库', message: '已经存在该名字的仓库' },
    },
  },
  {
    name: 'ErpAccount',
    route: '/erp/finance/account',
    prefix: '/erp/account',
    exportFile: 'ERP 结算账户.xls',
    textFilters: { name: '银行', no: '6222', remark: '实训' },
    sample: (tag) => ({ name: `套件账户${tag}`, no: `KIT-${tag}`, status: 0, sort: 50 }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    form: {
      requiredMessages: ['名称不能为空', '排序不能为空'],
      fill: (tag) => ({ name: `新账户${tag}`, sort: '7' }),
      editField: 'name',
      duplicate: { field: 'name', text: '现金', message: '已经存在该名字的结算账户' },
    },
  },
  ...[
    { name: 'ErpSupplier', route: '/erp/purchase/supplier', prefix: '/erp/supplier', exportFile: 'ERP 供应商.xls', rule: '名称不能为空', taken: ['京东企业购', '已经存在该名字的供应商'] },
    { name: 'ErpCustomer', route: '/erp/sale/customer', prefix: '/erp/customer', exportFile: '客户.xls', rule: '客户名称不能为空', taken: ['城南社区学院', '已经存在该名字的客户'] },
  ].map(({ name, route, prefix, exportFile, rule, taken }) => ({
    name,
    route,
    prefix,
    exportFile,
    textFilters: { name: '中心', mobile: '1390000', telephone: '010' },
    sample: (tag) => ({ name: `套件伙伴${tag}`, status: 0, sort: 50 }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    form: {
      requiredMessages: [rule, '排序不能为空'],
      fill: (tag) => ({ name: `新伙伴${tag}`, sort: '7' }),
      editField: 'name',
      duplicate: { field: 'name', text: taken[0], message: taken[1] },
    },
  })),
]

const stockLists = [
  { name: 'ErpStock', route: '/erp/stock/stock', prefix: '/erp/stock', exportFile: '产品库存.xls', textFilters: {} },
  {
    name: 'ErpStockRecord',
    route: '/erp/stock/record',
    prefix: '/erp/stock-record',
    exportFile: '产品库存明细.xls',
    textFilters: { bizNo: 'QTRK' },
    dictFilters: { bizType: { label: '其它入库', value: '10' } },
    dateRangeFilters: ['createTime'],
  },
]

/** A document with one row of the member's kind. */
function documentBody(kind, timeField, tag) {
  const base = { [timeField]: Date.now(), remark: `套件${tag}` }
  const row = { productId: 7, count: 1, productPrice: 39, totalPrice: 39 }
  switch (kind) {
    case 'move':
      return { ...base, items: [{ ...row, fromWarehouseId: 1, toWarehouseId: 2 }] }
    case 'check':
      return { ...base, items: [{ ...row, warehouseId: 1, stockCount: 1, actualCount: 2 }] }
    case 'payment':
    case 'receipt':
      return { ...base, items: [{ bizId: 1, bizType: kind === 'payment' ? 11 : 21, bizNo: 'KIT', totalPrice: 1, paymentPrice: 1, receiptPrice: 1 }] }
    default:
      return { ...base, items: [{ ...row, warehouseId: 1 }] }
  }
}

const documents = [
  ['ErpStockIn', '/erp/stock/in', '/erp/stock-in', '其它入库单.xls', 'inTime', 'stock', { supplierId: 1 }, 'QTRK'],
  ['ErpStockOut', '/erp/stock/out', '/erp/stock-out', '其它出库单.xls', 'outTime', 'stock', { customerId: 1 }, 'QTCK'],
  ['ErpStockMove', '/erp/stock/move', '/erp/stock-move', '库存调度单.xls', 'moveTime', 'move', {}, 'QTDB'],
  ['ErpStockCheck', '/erp/stock/check', '/erp/stock-check', '其它盘点单.xls', 'checkTime', 'check', {}, 'QTPD'],
  ['ErpPurchaseOrder', '/erp/purchase/order', '/erp/purchase-order', '采购订单.xls', 'orderTime', 'stock', { supplierId: 1 }, 'CGDD'],
  ['ErpPurchaseIn', '/erp/purchase/in', '/erp/purchase-in', '采购入库.xls', 'inTime', 'stock', { supplierId: 1 }, 'CGRK'],
  ['ErpPurchaseReturn', '/erp/purchase/return', '/erp/purchase-return', '采购退货.xls', 'returnTime', 'stock', { supplierId: 1 }, 'CGTH'],
  ['ErpSaleOrder', '/erp/sale/order', '/erp/sale-order', '销售订单.xls', 'orderTime', 'stock', { customerId: 1 }, 'XSDD'],
  ['ErpSaleOut', '/erp/sale/out', '/erp/sale-out', '销售出库.xls', 'outTime', 'stock', { customerId: 1 }, 'XSCK'],
  ['ErpSaleReturn', '/erp/sale/return', '/erp/sale-return', '销售退货.xls', 'returnTime', 'stock', { customerId: 1 }, 'XSTH'],
  ['ErpFinancePayment', '/erp/finance/payment', '/erp/finance-payment', '付款单.xls', 'paymentTime', 'payment', { supplierId: 1 }, 'FKD'],
  ['ErpFinanceReceipt', '/erp/finance/receipt', '/erp/finance-receipt', '收款单.xls', 'receiptTime', 'receipt', { customerId: 1 }, 'SKD'],
].map(([name, route, prefix, exportFile, timeField, kind, party, noPrefix], index) => ({
  name,
  route,
  prefix,
  exportFile,
  textFilters: { no: noPrefix, remark: '套件' },
  dictFilters: { status: { label: '未审核', value: '10' } },
  dateRangeFilters: [timeField],
  sample: (tag) => ({ ...documentBody(kind, timeField, tag), ...party }),
  // The server numbers documents: read the number back to find the record by it.
  createRecord: async (room, token, record) => {
    const id = await consoleCall(room, 'POST', `${prefix}/create`, { token, body: record })
    return consoleCall(room, 'GET', `${prefix}/get`, { token, query: { id } })
  },
  findFilter: (record) => ({ field: 'no', text: record.no }),
  noMatch: { field: 'no', text: '没有这个单号' },
  paths: { delete: () => `${prefix}/delete` },
  batchDelete: { path: `${prefix}/delete`, disabledWhenEmpty: true },
  samplesFilter: { no: '', remark: '套件' },
  // One member runs the kit-wide checks on the document list (paging, failures, export errors).
  ...(index === 0 ? { probe: true, seedCount: 21 } : {}),
}))

export const ERP_KIT_ROWS = [...masterData, ...stockLists, ...documents].map((row) => ({
  pageSize: 10,
  exportPath: 'export-excel',
  dictFilters: {},
  dateRangeFilters: [],
  limitedAccount: CONSOLE_LIMITED,
  ...row,
}))

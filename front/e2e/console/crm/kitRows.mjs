// The CRM console's list pages for the kit suite (../support/kitSuite.mjs; row fields are described
// at the top of ../kitRows.mjs).

import { consoleCall } from '../support/consoleSession.mjs'

/** The number the room gives its sample contract 4, ordered eight days before the room's start. */
const SAMPLE_CONTRACT_4_NO = (() => {
  const day = new Date(Date.now() - 8 * 86_400_000)
  return `HT${day.getFullYear()}${String(day.getMonth() + 1).padStart(2, '0')}${String(day.getDate()).padStart(2, '0')}0004`
})()

export const CRM_KIT_ROWS = [
  {
    name: 'CrmCustomer',
    route: '/crm/customer',
    prefix: '/crm/customer',
    pageSize: 10,
    exportPath: 'export-excel',
    exportFile: '客户.xls',
    textFilters: { name: '科技', mobile: '138123' },
    dictFilters: { level: { label: 'A（重点客户）', value: '1' } },
    dateRangeFilters: [],
    // The tabs choose the scene; a reset stays on it.
    fixedQuery: { sceneType: '1' },
    sample: (tag) => ({ name: `套件客户${tag}`, mobile: `1370013${String(tag).slice(-4)}`, ownerUserId: 1 }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    noMatch: { field: 'name', text: '没有这个客户' },
    form: {
      requiredMessages: ['客户名称不能为空'],
      fill: (tag) => ({ name: `新客户${tag}`, telephone: '0571-86005678' }),
      editField: 'name',
    },
  },
  {
    name: 'CrmCustomerPool',
    route: '/crm/customer/pool',
    prefix: '/crm/customer',
    pageSize: 10,
    exportPath: 'export-excel',
    exportFile: '客户公海.xls',
    textFilters: { name: '教育', mobile: '138123' },
    dictFilters: { source: { label: '搜索引擎', value: '2' } },
    dateRangeFilters: [],
    // Always the pool and never a scene, after a reset too.
    fixedQuery: { pool: 'true' },
    deletable: false,
  },
  // The limit tabs: each lists its own kind, after a reset too.
  ...[
    { name: 'CrmCustomerLimitConfig', type: '1' },
    { name: 'CrmCustomerLockLimitConfig', type: '2' },
  ].map(({ name, type }) => ({
    name,
    route: `/crm/customer/limit-config?type=${type}`,
    prefix: '/crm/customer-limit-config',
    pageSize: 10,
    textFilters: {},
    dictFilters: {},
    dateRangeFilters: [],
    fixedQuery: { type },
  })),
  {
    name: 'CrmClue',
    route: '/crm/clue',
    prefix: '/crm/clue',
    pageSize: 10,
    exportFile: '线索.xls',
    textFilters: { name: '科技', mobile: '1391234', telephone: '0571' },
    dictFilters: {},
    dateRangeFilters: [],
    // The list starts, and a reset returns, on unconverted clues of the signed-in user.
    fixedQuery: { sceneType: '1', transformStatus: 'false' },
    sample: (tag) => ({ name: `套件线索${tag}`, mobile: `1380013${String(tag).slice(-4)}`, ownerUserId: 1 }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    noMatch: { field: 'name', text: '没有这条线索' },
    form: {
      requiredMessages: ['线索名称不能为空'],
      fill: (tag) => ({ name: `新线索${tag}`, telephone: '0571-86001234' }),
      editField: 'name',
    },
  },
  {
    name: 'CrmProduct',
    route: '/crm/product',
    prefix: '/crm/product',
    pageSize: 10,
    exportFile: '产品.xls',
    textFilters: { name: '课程' },
    dictFilters: { status: { label: '上架', value: '1' } },
    dateRangeFilters: [],
    sample: (tag) => ({ name: `套件产品${tag}`, no: `KIT-${tag}`, unit: 4, price: 99.5, status: 1, categoryId: 2, ownerUserId: 1 }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    noMatch: { field: 'name', text: '没有这个产品' },
    form: {
      requiredMessages: ['产品名称不能为空', '产品分类ID不能为空', '产品编码不能为空', '价格不能为空', '状态不能为空'],
      fill: (tag) => ({ name: `新产品${tag}`, categoryId: { select: '编程开发' }, no: `NEW-${tag}`, price: '128.5', status: { radio: '上架' } }),
      editField: 'name',
      duplicate: { field: 'no', text: 'KC-JAVA-01', message: '已经存在该编码的产品' },
    },
    probe: true,
    seedCount: 20,
  },
  {
    name: 'CrmProductCategory',
    route: '/crm/product/category',
    prefix: '/crm/product-category',
    paths: { page: '/crm/product-category/list' },
    textFilters: { name: '课程' },
    dictFilters: {},
    dateRangeFilters: [],
    sample: (tag) => ({ name: `套件分类${tag}`, parentId: 0 }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    noMatch: { field: 'name', text: '没有这个分类' },
    form: {
      requiredMessages: ['父级分类不能为空', '名称不能为空'],
      fill: (tag) => ({ parentId: { select: '认证考试' }, name: `新分类${tag}` }),
      editField: 'name',
      duplicate: { field: 'name', text: '培训课程', message: '已经存在该名称的产品分类' },
    },
  },
  {
    name: 'CrmContact',
    route: '/crm/contact',
    prefix: '/crm/contact',
    pageSize: 10,
    exportPath: 'export-excel',
    exportFile: '联系人.xls',
    textFilters: { name: '陈', mobile: '1370001', telephone: '0571', wechat: 'wx', email: 'example' },
    dictFilters: {},
    dateRangeFilters: [],
    // The tabs choose the scene; a reset stays on it.
    fixedQuery: { sceneType: '1' },
    sample: (tag) => ({ name: `套件联系人${tag}`, customerId: 6, ownerUserId: 1 }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    noMatch: { field: 'name', text: '没有这个联系人' },
    form: {
      requiredMessages: ['姓名不能为空', '客户不能为空'],
      fill: (tag) => ({ name: `新联系人${tag}`, customerId: { select: '西溪实验中学' }, post: '教研组长' }),
      editField: 'name',
    },
  },
  {
    name: 'CrmBusiness',
    route: '/crm/business',
    prefix: '/crm/business',
    pageSize: 10,
    exportPath: 'export-excel',
    exportFile: '商机.xls',
    textFilters: { name: '实训' },
    dictFilters: {},
    dateRangeFilters: [],
    fixedQuery: { sceneType: '1' },
    sample: (tag) => ({ name: `套件商机${tag}`, customerId: 6, ownerUserId: 1, statusTypeId: 1, products: [] }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    noMatch: { field: 'name', text: '没有这个商机' },
    form: {
      requiredMessages: ['商机名称不能为空', '客户不能为空', '商机状态组不能为空'],
      fill: (tag) => ({ name: `新商机${tag}`, customerId: { select: '西溪实验中学' }, statusTypeId: { select: '企业培训项目' } }),
      editField: 'name',
    },
  },
  // Contracts: the form's product lines, approval and the row links of drafts have their own tests in contract.test.mjs.
  {
    name: 'CrmContract',
    route: '/crm/contract',
    prefix: '/crm/contract',
    pageSize: 10,
    exportPath: 'export-excel',
    exportFile: '合同.xls',
    textFilters: { no: 'HT', name: '实训' },
    dictFilters: {},
    dateRangeFilters: ['orderDate'],
    fixedQuery: { sceneType: '1' },
    sample: (tag) => ({ name: `套件合同${tag}`, customerId: 6, ownerUserId: 1, orderDate: Date.now(), products: [] }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    noMatch: { field: 'name', text: '没有这个合同' },
    form: {
      requiredMessages: ['合同名称不能为空', '客户不能为空', '下单日期不能为空'],
      fill: (tag) => ({ name: `新合同${tag}`, customerId: { select: '西溪实验中学' }, orderDate: { date: '2026-12-01' } }),
      editField: 'name',
    },
  },
  // The stage groups: the form (stages and end stages) has its own test in business.test.mjs.
  {
    name: 'CrmBusinessStatus',
    route: '/crm/business/status',
    prefix: '/crm/business-status',
    pageSize: 10,
    textFilters: {},
    dictFilters: {},
    dateRangeFilters: [],
  },
  // Receivables: the form's proposals, plans and approval have their own tests in receivable.test.mjs.
  {
    name: 'Receivable',
    route: '/crm/receivable',
    prefix: '/crm/receivable',
    pageSize: 10,
    exportPath: 'export-excel',
    exportFile: '回款.xls',
    textFilters: { no: 'HK' },
    dictFilters: {},
    dateRangeFilters: [],
    fixedQuery: { sceneType: '1' },
    // The administrator's contract awaiting approval (西溪实验中学).
    sample: (tag) => ({ customerId: 6, contractId: 4, price: 100 + (Number(String(tag).slice(-3)) || 0), returnTime: Date.now(), returnType: 5, ownerUserId: 1, remark: `套件回款${tag}` }),
    // The number is the room's: read back after the create.
    createRecord: async (room, token, record) => {
      const id = await consoleCall(room, 'POST', '/crm/receivable/create', { token, body: record })
      const { no } = await consoleCall(room, 'GET', '/crm/receivable/get', { token, query: { id } })
      return { ...record, id, no }
    },
    findFilter: (record) => ({ field: 'no', text: record.no }),
    noMatch: { field: 'no', text: '没有这个回款' },
  },
  // Instalments: each sample on a contract of its own, found by that contract's number.
  {
    name: 'ReceivablePlan',
    route: '/crm/receivable-plan',
    prefix: '/crm/receivable-plan',
    pageSize: 10,
    exportPath: 'export-excel',
    exportFile: '回款计划.xls',
    textFilters: { contractNo: 'HT' },
    dictFilters: {},
    dateRangeFilters: [],
    fixedQuery: { sceneType: '1' },
    sample: (tag) => ({ tag, customerId: 6, price: 300, returnTime: Date.now() + 30 * 86_400_000, remindDays: 3, returnType: 4, ownerUserId: 1, remark: `套件计划${tag}` }),
    createRecord: async (room, token, { tag, ...record }) => {
      const contractId = await consoleCall(room, 'POST', '/crm/contract/create', {
        token, body: { name: `套件计划合同${tag}`, customerId: 6, ownerUserId: 1, orderDate: Date.now(), products: [] },
      })
      const { no: contractNo } = await consoleCall(room, 'GET', '/crm/contract/get', { token, query: { id: contractId } })
      const id = await consoleCall(room, 'POST', '/crm/receivable-plan/create', { token, body: { ...record, contractId } })
      return { ...record, contractId, contractNo, id }
    },
    // The form's plans go to the administrator's sample contract 4, which has no other plan.
    findFilter: (record) => ({ field: 'contractNo', text: record.contractNo ?? SAMPLE_CONTRACT_4_NO }),
    noMatch: { field: 'contractNo', text: 'HT-NONE' },
    form: {
      requiredMessages: ['客户编号不能为空', '合同编号不能为空', '计划回款金额不能为空', '计划回款日期不能为空'],
      fill: (tag) => ({
        customerId: { select: '西溪实验中学' },
        contractId: { select: '西溪中学信息技术实训室合同' },
        price: { text: '880', sent: 880 },
        returnTime: { date: '2026-12-25', sent: new Date(2026, 11, 25).getTime() },
        remark: `新计划${tag}`,
      }),
      editField: 'remark',
    },
  },
]

import { group, hiddenPage, page, type ConsoleMenu } from '../../menus/build.js';

// Menu ids 20000–20999.
const CRM = 20000;
const STATISTICS = 20200;

export const CRM_MENUS: ConsoleMenu[] = [
  group(CRM, 'CRM 系统', '/crm', 'ep:avatar', [
    page(20010, CRM, '线索管理', 'clue', 'crm/clue/index', 'CrmClue', 'ep:pointer', 'crm:clue:query'),
    hiddenPage(20011, CRM, '线索详情', 'clue/detail/:id', 'crm/clue/detail/index', 'CrmClueDetail', 'crm:clue:query'),
    page(20020, CRM, '客户管理', 'customer', 'crm/customer/index', 'CrmCustomer', 'ep:user', 'crm:customer:query'),
    hiddenPage(20022, CRM, '客户详情', 'customer/detail/:id', 'crm/customer/detail/index', 'CrmCustomerDetail', 'crm:customer:query'),
    page(20021, CRM, '公海客户', 'customer/pool', 'crm/customer/pool/index', 'CrmCustomerPool', 'ep:ship', 'crm:customer:query'),
    page(20023, CRM, '客户公海配置', 'customer/pool-config', 'crm/customer/poolConfig/index', 'CrmCustomerPoolConfig', 'ep:setting', 'crm:customer-pool-config:query'),
    page(20024, CRM, '客户限制配置', 'customer/limit-config', 'crm/customer/limitConfig/index', 'CrmCustomerLimitConfig', 'ep:lock', 'crm:customer-limit-config:query'),
    page(20030, CRM, '联系人', 'contact', 'crm/contact/index', 'CrmContact', 'ep:avatar', 'crm:contact:query'),
    hiddenPage(20031, CRM, '联系人详情', 'contact/detail/:id', 'crm/contact/detail/index', 'CrmContactDetail', 'crm:contact:query'),
    page(20040, CRM, '商机管理', 'business', 'crm/business/index', 'CrmBusiness', 'ep:money', 'crm:business:query'),
    hiddenPage(20041, CRM, '商机详情', 'business/detail/:id', 'crm/business/detail/index', 'CrmBusinessDetail', 'crm:business:query'),
    page(20042, CRM, '商机状态', 'business/status', 'crm/business/status/index', 'CrmBusinessStatus', 'ep:list', 'crm:business-status:query'),
    page(20100, CRM, '合同管理', 'contract', 'crm/contract/index', 'CrmContract', 'ep:document', 'crm:contract:query'),
    hiddenPage(20101, CRM, '合同详情', 'contract/detail/:id', 'crm/contract/detail/index', 'CrmContractDetail', 'crm:contract:query'),
    page(20102, CRM, '合同配置', 'contract-config', 'crm/contract/config/index', 'CrmContractConfig', 'ep:setting', 'crm:contract-config:query'),
    // Kept alive: the counts and lists refresh whenever the page is shown again.
    { ...page(20050, CRM, '待办事项', 'backlog', 'crm/backlog/index', 'CrmBacklog', 'ep:bell', 'crm:customer:query'), keepAlive: true },
    // Kept alive: the list reloads when shown again after a product was edited on its detail page.
    { ...page(20070, CRM, '产品管理', 'product', 'crm/product/index', 'CrmProduct', 'ep:goods', 'crm:product:query'), keepAlive: true },
    hiddenPage(20071, CRM, '产品详情', 'product/detail/:id', 'crm/product/detail/index', 'CrmProductDetail', 'crm:product:query'),
    page(20072, CRM, '产品分类', 'product/category', 'crm/product/category/index', 'CrmProductCategory', 'ep:menu', 'crm:product-category:query'),
    page(20150, CRM, '回款', 'receivable', 'crm/receivable/index', 'Receivable', 'ep:wallet', 'crm:receivable:query'),
    hiddenPage(20151, CRM, '回款详情', 'receivable/detail/:id', 'crm/receivable/detail/index', 'CrmReceivableDetail', 'crm:receivable:query'),
    page(20152, CRM, '回款计划', 'receivable-plan', 'crm/receivable/plan/index', 'ReceivablePlan', 'ep:calendar', 'crm:receivable-plan:query'),
    hiddenPage(20153, CRM, '回款计划详情', 'receivable-plan/detail/:id', 'crm/receivable/plan/detail/index', 'CrmReceivablePlanDetail', 'crm:receivable-plan:query'),
    group(STATISTICS, '数据统计', 'statistics', 'ep:data-analysis', [
      page(20201, STATISTICS, '客户分析', 'customer', 'crm/statistics/customer/index', 'CrmStatisticsCustomer', 'ep:user-filled', 'crm:statistics-customer:query'),
      page(20210, STATISTICS, '销售漏斗', 'funnel', 'crm/statistics/funnel/index', 'CrmStatisticsFunnel', 'ep:filter', 'crm:statistics-funnel:query'),
      page(20211, STATISTICS, '员工业绩', 'performance', 'crm/statistics/performance/index', 'CrmStatisticsPerformance', 'ep:histogram', 'crm:statistics-performance:query'),
      page(20212, STATISTICS, '客户画像', 'portrait', 'crm/statistics/portrait/index', 'CrmStatisticsPortrait', 'ep:picture', 'crm:statistics-portrait:query'),
      page(20213, STATISTICS, '排行榜', 'rank', 'crm/statistics/rank/index', 'CrmStatisticsRank', 'ep:trophy', 'crm:statistics-rank:query'),
    ], CRM),
  ]),
];

import { group, hiddenPage, page, type ConsoleMenu } from '../../menus/build.js';

// Menu ids 20000–20999.
const CRM = 20000;

export const CRM_MENUS: ConsoleMenu[] = [
  group(CRM, 'CRM 系统', '/crm', 'ep:avatar', [
    page(20010, CRM, '线索管理', 'clue', 'crm/clue/index', 'CrmClue', 'ep:pointer', 'crm:clue:query'),
    hiddenPage(20011, CRM, '线索详情', 'clue/detail/:id', 'crm/clue/detail/index', 'CrmClueDetail', 'crm:clue:query'),
    page(20020, CRM, '客户管理', 'customer', 'crm/customer/index', 'CrmCustomer', 'ep:user', 'crm:customer:query'),
    hiddenPage(20022, CRM, '客户详情', 'customer/detail/:id', 'crm/customer/detail/index', 'CrmCustomerDetail', 'crm:customer:query'),
    page(20021, CRM, '公海客户', 'customer/pool', 'crm/customer/pool/index', 'CrmCustomerPool', 'ep:ship', 'crm:customer:query'),
    page(20023, CRM, '客户公海配置', 'customer/pool-config', 'crm/customer/poolConfig/index', 'CrmCustomerPoolConfig', 'ep:setting', 'crm:customer-pool-config:query'),
    page(20024, CRM, '客户限制配置', 'customer/limit-config', 'crm/customer/limitConfig/index', 'CrmCustomerLimitConfig', 'ep:lock', 'crm:customer-limit-config:query'),
    // Kept alive: the list reloads when shown again after a product was edited on its detail page.
    { ...page(20070, CRM, '产品管理', 'product', 'crm/product/index', 'CrmProduct', 'ep:goods', 'crm:product:query'), keepAlive: true },
    hiddenPage(20071, CRM, '产品详情', 'product/detail/:id', 'crm/product/detail/index', 'CrmProductDetail', 'crm:product:query'),
    page(20072, CRM, '产品分类', 'product/category', 'crm/product/category/index', 'CrmProductCategory', 'ep:menu', 'crm:product-category:query'),
  ]),
];

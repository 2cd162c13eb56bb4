// The CRM console's list pages for the kit suite (../support/kitSuite.mjs; row fields are described
// at the top of ../kitRows.mjs).

export const CRM_KIT_ROWS = [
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
]

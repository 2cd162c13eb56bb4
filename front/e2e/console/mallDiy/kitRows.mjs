// The storefront decoration lists for the kit suite (../support/kitSuite.mjs; row fields are
// described at the top of ../kitRows.mjs).

export const MALL_DIY_KIT_ROWS = [
  {
    name: 'DiyTemplate',
    route: '/mall/promotion/diy/template',
    prefix: '/promotion/diy-template',
    pageSize: 10,
    textFilters: { name: '开学' },
    dictFilters: {},
    dateRangeFilters: ['createTime'],
    sample: (tag) => ({ name: `套件模板${tag}`, remark: '套件', previewPicUrls: [] }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    noMatch: { field: 'name', text: '没有这个模板' },
    form: {
      requiredMessages: ['模板名称不能为空'],
      fill: (tag) => ({ name: `新模板${tag}`, remark: `备注${tag}` }),
      editField: 'name',
    },
    seedCount: 20,
    probe: true,
  },
  {
    name: 'DiyPage',
    route: '/mall/promotion/diy/page',
    prefix: '/promotion/diy-page',
    pageSize: 10,
    textFilters: { name: '新生' },
    dictFilters: {},
    dateRangeFilters: ['createTime'],
    sample: (tag) => ({ name: `套件页面${tag}`, remark: '套件', previewPicUrls: [] }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    noMatch: { field: 'name', text: '没有这个页面' },
    form: {
      requiredMessages: ['页面名称不能为空'],
      fill: (tag) => ({ name: `新页面${tag}`, remark: `备注${tag}` }),
      editField: 'name',
    },
  },
]

// The mall's delivery and brokerage list pages for the kit suite (../support/kitSuite.mjs; row
// fields are described at the top of ../kitRows.mjs).

/** A freight template the suite creates: one charge row for the whole country, prices in fen. */
const template = (name) => ({
  name, chargeMode: 1, sort: 0,
  charges: [{ areaIds: [1], startCount: 1, startPrice: 500, extraCount: 1, extraPrice: 100 }],
  frees: [],
})

export const MALL_DELIVERY_KIT_ROWS = [
  {
    name: 'DeliveryExpress',
    route: '/mall/trade/delivery/express',
    prefix: '/trade/delivery/express',
    pageSize: 10,
    exportPath: 'export-excel',
    exportFile: '快递公司.xls',
    textFilters: { code: 'SF', name: '快递' },
    dictFilters: {},
    dateRangeFilters: [],
    sample: (tag) => ({ code: `KIT${tag}`, name: `套件快递${tag}`, logo: '/static/express/kit.png', sort: 50, status: 0 }),
    findFilter: (record) => ({ field: 'code', text: record.code }),
    noMatch: { field: 'name', text: '没有这个快递' },
    form: {
      requiredMessages: ['快递编码不能为空', '分类名称不能为空', '分类图片不能为空'],
      fill: (tag) => ({ code: `NEW${tag}`, name: `新快递${tag}`, logo: { picture: 'express.png' } }),
      editField: 'name',
      duplicate: { field: 'code', text: 'SF', message: '已经存在该编码的快递公司' },
    },
    seedCount: 12,
    probe: true,
  },
  {
    name: 'DeliveryExpressTemplate',
    route: '/mall/trade/delivery/express-template',
    prefix: '/trade/delivery/express-template',
    pageSize: 10,
    textFilters: { name: '教材' },
    dictFilters: { chargeMode: { label: '按重量', value: '2' } },
    dateRangeFilters: [],
    sample: (tag) => template(`套件模板${tag}`),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    noMatch: { field: 'name', text: '没有这个模板' },
    form: {
      requiredMessages: ['模板名称不能为空'],
      fill: (tag) => ({ name: `新模板${tag}` }),
      editField: 'name',
      duplicate: { field: 'name', text: '证书与资料快递', message: '已经存在该名称的运费模板' },
    },
  },
  {
    name: 'DeliveryPickUpStore',
    route: '/mall/trade/delivery/pick-up-store',
    prefix: '/trade/delivery/pick-up-store',
    pageSize: 10,
    textFilters: { name: '校区', phone: '139123' },
    dictFilters: { status: { label: '开启', value: '0' } },
    dateRangeFilters: ['createTime'],
    sample: (tag) => ({
      name: `套件门店${tag}`, logo: '/static/store/kit.png', phone: '13912340000', introduction: '', areaId: 110108,
      detailAddress: '学院路 37 号', openingTime: '09:00:00', closingTime: '18:00:00', latitude: 39.9, longitude: 116.3, status: 0,
    }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    noMatch: { field: 'name', text: '没有这个门店' },
  },
  {
    deletable: false,
    name: 'TradeBrokerageRecord',
    route: '/mall/trade/brokerage/brokerage-record',
    prefix: '/trade/brokerage-record',
    pageSize: 10,
    textFilters: { userId: '101' },
    dictFilters: { bizType: { label: '获得推广佣金', value: '1' }, status: { label: '已结算', value: '1' } },
    dateRangeFilters: ['createTime'],
    noMatch: { field: 'userId', text: '99999' },
    probe: true,
  },
  {
    deletable: false,
    name: 'BrokerageWithdraw',
    route: '/mall/trade/brokerage/brokerage-withdraw',
    prefix: '/trade/brokerage-withdraw',
    pageSize: 10,
    textFilters: { userId: '101', accountNo: '622' },
    dictFilters: {
      type: { label: '银行卡', value: '2' }, bankName: { label: '工商银行', value: '0' }, status: { label: '审核中', value: '0' },
    },
    dateRangeFilters: ['createTime'],
    noMatch: { field: 'accountNo', text: '没有这个账号' },
  },
]
